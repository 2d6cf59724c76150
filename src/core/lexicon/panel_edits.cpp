/*
 * Ties the panel's typed values to the lexicon record they came from: filled takes the owner's
 * bookmark and clears the typed flag, typed sets it, and store writes back only what pending
 * finds.
 */
#include "lexicon/panel_edits.h"

#include "lexicon/edit_panel_sync.h"

namespace lexorama::lexicon {

PanelEdits::PanelEdits(const RecordTable &panel, RecordTable &lexicon)
    : panel_(panel), lexicon_(lexicon)
{
}

void PanelEdits::filled()
{
    owner_ = lexicon_.state() == TableState::Insert ? std::nullopt : lexicon_.bookmark();
    typed_ = false;
}

bool PanelEdits::pending() const
{
    if (!typed_ || !owner_)
        return false;
    // An owner that no longer has a row leaves nothing pending.
    const std::optional<std::size_t> row = lexicon_.rowOf(*owner_);
    return row && !(panel_.current() == lexicon_.recordAt(*row));
}

bool PanelEdits::onOwner() const
{
    return owner_ && lexicon_.state() != TableState::Insert && lexicon_.bookmark() == owner_;
}

void PanelEdits::store()
{
    if (!pending())
        return;
    EditPanelSync::store(panel_, lexicon_, *owner_);
    typed_ = false;
}

} // namespace lexorama::lexicon
