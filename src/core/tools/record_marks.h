#pragma once

#include <cstddef>

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::tools {

/// The commands on a grid's marked records. Each works on the records the table presents, so
/// with a filter in force hidden records are neither marked nor deleted.
namespace RecordMarks {

/// Marks every record shown and goes to the first.
void selectAll(lexicon::RecordTable &table);
/// Deletes every marked record shown, then clears the marks; returns how many were deleted.
/// No question is asked.
std::size_t deleteSelected(lexicon::RecordTable &table);
/// How many records shown are not marked.
std::size_t unselectedCount(const lexicon::RecordTable &table);
/// Deletes every record shown that is not marked, clears the marks and goes to the first record;
/// returns how many were deleted.
std::size_t deleteUnselected(lexicon::RecordTable &table);

} // namespace RecordMarks

} // namespace lexorama::tools
