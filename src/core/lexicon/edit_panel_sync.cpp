/*
 * Copies one record between the edit panel's table and the lexicon table by field name:
 * showCurrent fills the panel, and add, save and store write the panel back, each making its
 * target record editable before copyByName and posting it after.
 */
#include "lexicon/edit_panel_sync.h"

#include "lexicon/copy_by_name.h"
#include "lexicon/record_table.h"

namespace lexorama::lexicon::EditPanelSync {

void showCurrent(const RecordTable &lexicon, RecordTable &panel)
{
    panel.edit();
    copyByName(lexicon, panel);
}

void add(RecordTable &panel, RecordTable &lexicon)
{
    AfterScrollPause pause(lexicon);
    panel.checkBrowseMode();
    if (lexicon.state() == TableState::Edit)
        lexicon.cancel();
    if (lexicon.state() != TableState::Insert)
        lexicon.append();
    copyByName(panel, lexicon);
    lexicon.post();
}

void save(RecordTable &panel, RecordTable &lexicon)
{
    AfterScrollPause pause(lexicon);
    panel.checkBrowseMode();
    if (!lexicon.isEditing()) {
        // A lexicon of one record therefore gains a second record instead of having its only
        // record overwritten.
        if (lexicon.recordCount() >= 2)
            lexicon.edit();
        else
            lexicon.append();
    }
    copyByName(panel, lexicon);
    lexicon.post();
}

void store(const RecordTable &panel, RecordTable &lexicon, Bookmark owner)
{
    const std::optional<std::size_t> row = lexicon.rowOf(owner);
    if (!row)
        return;
    // The copy and post run in a separate one-record table built on the lexicon's layout, and only
    // its result replaces the owner's row.
    RecordTable stored(lexicon.layout());
    stored.appendRecord(lexicon.recordAt(*row));
    stored.edit();
    copyByName(panel, stored);
    stored.post();
    lexicon.replaceRecord(owner, stored.recordAt(0));
}

} // namespace lexorama::lexicon::EditPanelSync
