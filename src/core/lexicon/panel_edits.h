#pragma once

#include "lexicon/record_table.h"

#include <optional>

namespace lexorama::lexicon {

/// What the user has typed into the edit panel and not stored yet: the lexicon record the panel
/// was filled from, and whether the user has changed the panel since. Panel and lexicon share
/// one layout.
class PanelEdits {
public:
    PanelEdits(const RecordTable &panel, RecordTable &lexicon);

    /// The panel now shows the lexicon's current record (a record still being inserted has no
    /// place yet and is no one's) and holds nothing of the user's own.
    void filled();
    /// The user changed a value in the panel.
    void typed() { typed_ = true; }
    /// Typed values that differ from the record they came from, while that record is in view.
    bool pending() const;
    /// The lexicon's cursor stands on the record the panel was filled from.
    bool onOwner() const;
    /// Writes pending values into the record they came from.
    void store();
    std::optional<Bookmark> owner() const { return owner_; }

private:
    const RecordTable &panel_;
    RecordTable &lexicon_;
    std::optional<Bookmark> owner_;
    bool typed_ = false;
};

} // namespace lexorama::lexicon
