#include "tools/record_marks.h"

#include "lexicon/record_table.h"

namespace lexorama::tools::RecordMarks {

using lexicon::Bookmark;
using lexicon::DisplayPause;
using lexicon::RecordTable;

void selectAll(RecordTable &table)
{
    DisplayPause pause(table);
    table.clearMarks();
    table.markAll();
    table.first();
}

std::size_t deleteSelected(RecordTable &table)
{
    const std::vector<Bookmark> marked = table.marks();
    if (marked.empty())
        return 0;
    table.deleteRecords(marked);
    table.clearMarks();
    return marked.size();
}

std::size_t unselectedCount(const RecordTable &table)
{
    std::size_t count = 0;
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        count += table.isMarked(table.bookmarkAt(row)) ? 0 : 1;
    return count;
}

std::size_t deleteUnselected(RecordTable &table)
{
    std::vector<Bookmark> unmarked;
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        if (!table.isMarked(table.bookmarkAt(row)))
            unmarked.push_back(table.bookmarkAt(row));
    table.deleteRecords(unmarked);
    table.clearMarks();
    table.first();
    return unmarked.size();
}

} // namespace lexorama::tools::RecordMarks
