#pragma once

#include "lexicon/record_table.h"

namespace lexorama::lexicon {

/// The contract between the edit panel's one-record table and the lexicon table. The panel
/// reaches the lexicon only through add and save; moving through the lexicon overwrites the panel.
namespace EditPanelSync {

/// Panel sync (the lexicon's after-scroll handler): the lexicon's current record into the panel,
/// which is left in edit state.
void showCurrent(const RecordTable &lexicon, RecordTable &panel);

/// Add: the panel's record becomes a new record at the end of the lexicon. A record the lexicon
/// is still inserting is that new record; an edit begun in the lexicon is given up.
void add(RecordTable &panel, RecordTable &lexicon);

/// Save: the panel's record goes into the record the lexicon is editing or inserting; else it
/// replaces the lexicon's current record when the lexicon holds two or more records, and with
/// none or one it is appended.
void save(RecordTable &panel, RecordTable &lexicon);

/// Store: the panel's record replaces the lexicon record the panel was filled from (owner),
/// wherever the lexicon's cursor stands; nothing happens when that record is not in view.
void store(const RecordTable &panel, RecordTable &lexicon, Bookmark owner);

} // namespace EditPanelSync

} // namespace lexorama::lexicon
