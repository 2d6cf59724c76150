#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama {
class Feedback;
}

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::exchange {

/// What an import appended: rows, and cell values their field rejected (a text that is no whole
/// number for an integer field).
struct ImportCounts {
    std::size_t imported = 0;
    std::size_t errors = 0;
    bool cancelled = false;
};

/// Appends one record per row of delimited text to a table, from a chosen first row on. Columns
/// are mapped to fields; a field without a column stays null, an empty cell stores an empty text
/// (an integer field stays null), a value longer than its field's width is kept whole (widths
/// limit typing, never stored values), and where several columns go to one field the rightmost wins. Existing records are
/// never touched; afterwards the last row is the current one.
class CsvImport {
public:
    /// fieldOfColumn[c]: the field the (0-based) column c goes to, if any. firstRow counts from 1.
    CsvImport(std::vector<std::optional<std::size_t>> fieldOfColumn, std::size_t firstRow);

    /// Reads text with the given separator; reports progress through feedback, which stops the
    /// import between rows by returning false (the rows appended so far stay).
    ImportCounts run(lexicon::RecordTable &table, std::string_view text, std::string_view separator,
                     Feedback &feedback) const;

private:
    std::vector<std::optional<std::size_t>> fieldOfColumn_;
    std::size_t firstRow_;
};

/// The status bar's report of an import: "Импортировано: N. Ошибок: M".
std::string importStatusText(const ImportCounts &counts);

} // namespace lexorama::exchange
