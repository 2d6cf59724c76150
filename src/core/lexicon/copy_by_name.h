#pragma once

namespace lexorama::lexicon {

class RecordTable;

/// Copies the current record of source into the current record of destination, field by field
/// under the same name: a field without a namesake is skipped; a text going into an integer
/// field is read as a number, any other value is copied as it stands, whatever the widths (a
/// width limits typing, never a stored value). A null stays null. The destination must be in edit or insert state.
void copyByName(const RecordTable &source, RecordTable &destination);

} // namespace lexorama::lexicon
