/*
 * Loads a saved index file, checks that it has at least three fields, and prints each row not
 * marked deleted as grapheme, phoneme and lexname, escaped and TAB-separated, on out; usage and
 * load errors go to err as BadUsage or BadInput.
 */
#include "cli/commands/command.h"
#include "cli/commands/escaped_value.h"
#include "index/dictionary_index_table.h"
#include "index/index_file.h"

#include <ostream>

namespace lexorama::cli {

/// index dump FILE.ind: one line per row of a saved dictionary index, in row order: grapheme,
/// phoneme and lexname, TAB-separated.
int indexDumpCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    // A single argument starting with "-" counts as bad usage, so a mistyped option is never
    // opened as a file.
    if (args.size() != 1 || args[0].starts_with("-")) {
        err << "Usage: lexorama-cli index dump FILE.ind\n";
        return BadUsage;
    }
    const index::Dbf7Table::ReadResult loaded = index::IndexFile::load(args[0]);
    if (!loaded.ok()) {
        err << "ERROR: " << loaded.error << '\n';
        return BadInput;
    }
    const index::Dbf7Table &table = *loaded.table;
    // Each printed row reads three columns, so a table with fewer fields is refused instead of
    // read.
    if (table.fields().size() < 3) {
        err << "ERROR: " << args[0] << ": not a dictionary index (" << table.fields().size() << " fields)\n";
        return BadInput;
    }
    for (std::uint32_t row = 0; row < table.recordCount(); ++row) {
        // Deleted rows are skipped, so the output can have fewer lines than recordCount.
        if (table.isDeleted(row))
            continue;
        for (const std::size_t column : {index::kGrapheme, index::kPhoneme, index::kLexname}) {
            if (column != index::kGrapheme)
                out << '\t';
            writeEscaped(out, table.value(row, column));
        }
        out << '\n';
    }
    return Success;
}

} // namespace lexorama::cli
