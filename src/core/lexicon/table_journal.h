#pragma once

#include "lexicon/record_change.h"

#include <vector>

namespace lexorama::lexicon {

/// Hears every change of a table's stored records (an undo history). Each call carries what one
/// operation of the table changed, every record's version from before.
class TableJournal {
public:
    virtual ~TableJournal() = default;
    virtual void recorded(std::vector<RecordChange> changes) = 0;
    /// Every record is gone and bookmarks start again: nothing before can be put back.
    virtual void emptied() = 0;
};

} // namespace lexorama::lexicon
