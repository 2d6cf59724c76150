#pragma once

#include "check/finding.h"

#include <functional>
#include <vector>

namespace lexorama::lexicon {
class Record;
class RecordTable;
}

namespace lexorama::check {

/// Applies the fixes of findings to the records they name. The findings must come from a check
/// of the records as they are: within one field, fixes apply from the last to the first, and a
/// fix that overlaps one already applied is left for the next check.
class FindingFixes {
public:
    using Pick = std::function<bool(const Finding &)>;

    /// The fixes among findings of one record, applied to it; those that were.
    static std::vector<const Finding *> applyToRecord(lexicon::Record &record, const std::vector<const Finding *> &findings);

    /// Every record with a picked fix, replaced in the table by its mended version
    /// (RecordTable::replaceRecord, so a journal sees each change: wrap the call in one undo
    /// step). Returns the findings whose fixes were applied, by record.
    static std::vector<const Finding *> apply(lexicon::RecordTable &table, const std::vector<Finding> &findings,
                                              const Pick &pick);

    /// Picks: one finding; every finding of one code; every safe fix.
    static Pick only(const Finding &finding);
    static Pick ofCode(std::string code);
    static Pick safe();
};

} // namespace lexorama::check
