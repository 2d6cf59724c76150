/*
 * Implements the import command. It parses the options and reads the whole CSV file. When OUT
 * already exists, it opens OUT so the new records are appended. It then decodes the input with the
 * given or detected encoding, runs the CSV import over the mapped columns, saves OUT and prints
 * the returned counts. The input is read before OUT is touched, and OUT is saved only after the
 * import has run.
 */
#include "cli/commands/command.h"
#include "cli/commands/stream_feedback.h"
#include "common/utf8.h"
#include "exchange/csv_import.h"
#include "exchange/text_encoding.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/record_table.h"
#include "lexicon/whole_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

namespace lexorama::cli {

namespace {

constexpr std::string_view kUsage =
    "Usage: lexorama-cli import FILE.csv --map COLUMN=FIELD[,...] [--first-row N] [--separator C]\n"
    "         [--encoding utf-8|utf-16le|utf-16be|cp1251] -o OUT.pls\n";

struct ImportOptions {
    std::string input;
    std::string output;
    // Indexed by column minus one; each entry holds the lexicon field for that column, or nothing
    // for an unmapped column.
    std::vector<std::optional<std::size_t>> fieldOfColumn;
    std::size_t firstRow = 1;
    std::string separator = ";";
    std::optional<exchange::TextEncoding> encoding;
};

// Accepts only plain decimal digits with a value of at least 1: "0", "", "3x", "-1", "+1" and
// numbers too large for size_t all give nullopt.
std::optional<std::size_t> positiveNumber(std::string_view text)
{
    std::size_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n == 0)
        return std::nullopt;
    return n;
}

// "2=grapheme,4=phoneme": columns counted from 1, fields named as the lexicon names them.
bool parseMap(std::string_view map, std::vector<std::optional<std::size_t>> &fieldOfColumn)
{
    while (!map.empty()) {
        const std::string_view item = map.substr(0, map.find(','));
        // Drops the item and its comma, with min stopping at the end after the last item. For
        // "2=grapheme,4=phoneme" the vector grows to 4, column 2 goes to index 1, column 4 to
        // index 3, and columns 1 and 3 stay unmapped.
        map.remove_prefix(std::min(map.size(), item.size() + 1));
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            return false;
        const auto column = positiveNumber(item.substr(0, equals));
        const auto field = lexicon::lexiconLayout().indexOf(item.substr(equals + 1));
        if (!column || !field)
            return false;
        // A later mapping of the same column replaces the earlier one, and repeated --map options
        // add to the same vector.
        if (fieldOfColumn.size() < *column)
            fieldOfColumn.resize(*column);
        fieldOfColumn[*column - 1] = field;
    }
    // An empty map string fails only when no earlier --map has filled the vector.
    return !fieldOfColumn.empty();
}

bool oneCharacter(std::string_view text)
{
    if (text.empty() || utf8::findInvalid(text) != std::string_view::npos)
        return false;
    // Counts bytes that are not UTF-8 continuation bytes, so valid text passes when it holds one
    // code point: ";" and "é" pass, "ab" does not.
    return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }) == 1;
}

bool parseOption(const std::vector<std::string> &args, std::size_t &i, ImportOptions &o)
{
    const std::string &name = args[i];
    // Every option here takes a value, and i is advanced past it even for an unknown name, which
    // then fails.
    if (i + 1 >= args.size())
        return false;
    const std::string &value = args[++i];
    if (name == "--map")
        return parseMap(value, o.fieldOfColumn);
    if (name == "-o") {
        o.output = value;
        return !value.empty();
    }
    if (name == "--first-row") {
        const auto n = positiveNumber(value);
        o.firstRow = n.value_or(0);
        return n.has_value();
    }
    if (name == "--separator") {
        o.separator = value;
        return oneCharacter(value);
    }
    if (name == "--encoding") {
        o.encoding = exchange::encodingByName(value);
        return o.encoding.has_value();
    }
    return false;
}

std::optional<ImportOptions> parse(const std::vector<std::string> &args)
{
    ImportOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Anything starting with "-" is taken as an option, so an input path cannot start with
        // "-"; a second plain argument fails.
        if (args[i].starts_with("-")) {
            if (!parseOption(args, i, o))
                return std::nullopt;
        } else if (o.input.empty()) {
            o.input = args[i];
        } else {
            return std::nullopt;
        }
    }
    if (o.input.empty() || o.output.empty() || o.fieldOfColumn.empty())
        return std::nullopt;
    return o;
}

bool startsWithByteOrderMark(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    char mark[3] = {};
    // A file that cannot be opened or is shorter than three bytes counts as having no mark.
    return file.read(mark, 3) && std::string_view(mark, 3) == "\xEF\xBB\xBF";
}

} // namespace

/// import FILE.csv --map COLUMN=FIELD[,...] [--first-row N] [--separator C] [--encoding E] -o OUT.pls:
/// appends the mapped columns of a delimited text file to OUT (made when it does not exist) as
/// the import dialog does, and prints the counts as the status bar shows them.
int importCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const auto options = parse(args);
    if (!options) {
        err << kUsage;
        return BadUsage;
    }
    const lexicon::WholeFile input = lexicon::WholeFile::read(options->input);
    if (!input.ok()) {
        err << "ERROR: " << options->input << ": " << input.reason() << '\n';
        return BadInput;
    }
    StreamFeedback feedback(err);
    lexicon::RecordTable table(lexicon::lexiconLayout());
    std::error_code ec;
    // An error while checking leaves appending false, so OUT is then treated as a new file.
    const bool appending = std::filesystem::exists(options->output, ec);
    // If an existing OUT cannot be read, the command stops without writing it.
    if (appending && !lexicon::OpenFilePLS(table, options->output, feedback))
        return BadInput;
    const exchange::TextEncoding encoding = options->encoding.value_or(exchange::detectEncoding(input.bytes()));
    const exchange::DecodedText decoded = exchange::decodeText(input.bytes(), encoding);
    const exchange::ImportCounts counts = exchange::CsvImport(options->fieldOfColumn, options->firstRow)
                                              .run(table, decoded.text(), options->separator, feedback);
    // A new OUT is written with the mark, and an existing one keeps whether it had one;
    // SaveFilePLS takes a no-mark flag, hence the negation.
    const bool byteOrderMark = !appending || startsWithByteOrderMark(options->output);
    if (!lexicon::SaveFilePLS(table, options->output, !byteOrderMark, feedback))
        return BadInput;
    out << exchange::importStatusText(counts) << '\n';
    return Success;
}

} // namespace lexorama::cli
