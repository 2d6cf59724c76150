#pragma once

#include "lexicon/record.h"

#include <cstdint>

namespace lexorama::lexicon {

/// Identifies a record for as long as it exists; records get ascending bookmarks as they are
/// created, so bookmark order is creation order.
using Bookmark = std::uint32_t;

/// One record's change as a table reports it and an undo history keeps it: the version of the
/// record that the table does not hold now (its record, whether it exists, whether it is marked,
/// where it stood in the present order). Putting a change into the table keeps the version it
/// replaces in its place, so the same change serves undo and redo in turn.
struct RecordChange {
    /// What the change did when it was made; names it in the history.
    enum class Kind : std::uint8_t { Added, Changed, Deleted };
    static constexpr std::uint32_t kNotShown = 0xFFFFFFFFu;

    Record record; // empty when this version does not exist
    Bookmark bookmark = 0;
    std::uint32_t row = kNotShown; // its row in the present order of this version's time
    std::uint32_t viewEpoch = 0;   // the present order's epoch when row was taken
    bool exists = false;
    bool marked = false;
    Kind kind = Kind::Changed;

    /// The change of a record that did not exist before.
    static RecordChange added(Bookmark bookmark)
    {
        RecordChange change;
        change.bookmark = bookmark;
        change.kind = Kind::Added;
        return change;
    }
};

} // namespace lexorama::lexicon
