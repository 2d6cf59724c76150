#pragma once

#include "exchange/export_format.h"

#include <string>

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::exchange {

/// Writes a table to a side file: the records the table shows, in the order it shows them,
/// each line ending in CR LF. LIST and DIC take the grapheme and phoneme fields, TXT and the
/// duplicates file every field in table order; null fields give empty text. TXT and the
/// duplicates file quote a cell that needs it (see CsvCell), so that they read back into the same
/// values; LIST and DIC write values unchanged, an "=", a quotation mark or a line break included. The cursor does not move.
class TableExport {
public:
    /// The file's bytes.
    static std::string bytes(const lexicon::RecordTable &table, ExportFormat format);
    /// Replaces the file at path in one step (see AtomicFile): empty on success, otherwise the
    /// system's message, and whatever the file held before is left as it was.
    static std::string writeFile(const lexicon::RecordTable &table, ExportFormat format, const std::string &path);
};

} // namespace lexorama::exchange
