#include "cli/commands/command.h"
#include "cli/commands/escaped_value.h"
#include "cli/commands/stream_feedback.h"
#include "index/dictionary_index.h"
#include "index/duplicate_verifier.h"
#include "index/index_file.h"
#include "index/verification_marks.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/record_table.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <utility>

namespace lexorama::cli {

namespace {

constexpr std::string_view kUsage = "Usage: lexorama-cli verify LEXICON.pls --index FILE.ind\n";

struct VerifyOptions {
    std::string lexicon;
    std::string index;
};

std::optional<VerifyOptions> parse(const std::vector<std::string> &args)
{
    std::optional<std::string> lexicon;
    std::optional<std::string> index;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--index" && i + 1 < args.size() && !index)
            index = args[++i];
        else if (!args[i].starts_with("--") && !lexicon)
            lexicon = args[i];
        else
            return std::nullopt;
    }
    if (!lexicon || !index)
        return std::nullopt;
    return VerifyOptions{*lexicon, *index};
}

void writeRow(std::ostream &out, std::initializer_list<std::string_view> values)
{
    bool first = true;
    for (const std::string_view value : values) {
        if (!std::exchange(first, false))
            out << '\t';
        writeEscaped(out, value);
    }
    out << '\n';
}

} // namespace

/// verify LEXICON.pls --index FILE.ind: compares the lexicon with a saved dictionary index, as
/// F9 does with the lexicon's file name as the open dictionary; prints the duplicates
/// (grapheme, phoneme, lexname), an empty line, then each record the verification marked
/// (grapheme, tag, the dictionary it matched last), TAB-separated, a line each.
int verifyCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const std::optional<VerifyOptions> options = parse(args);
    if (!options) {
        err << kUsage;
        return BadUsage;
    }
    index::Dbf7Table::ReadResult loaded = index::IndexFile::load(options->index);
    if (!loaded.ok()) {
        err << loaded.error << '\n';
        return BadInput;
    }
    index::DictionaryIndex dictionaryIndex;
    dictionaryIndex.open(std::move(*loaded.table));

    lexicon::RecordTable table(lexicon::lexiconLayout());
    StreamFeedback feedback(err);
    if (!lexicon::OpenFilePLS(table, options->lexicon, feedback))
        return BadInput;
    lexicon::RecordTable duplicates(index::duplicatesLayout());
    const std::string currentDictionary = std::filesystem::path(options->lexicon).filename().string();
    index::VerificationMarks marks;
    index::verifyDictionaries(table, dictionaryIndex, currentDictionary, duplicates, marks, feedback);

    for (std::size_t row = 0; row < duplicates.recordCount(); ++row) {
        const lexicon::Record &duplicate = duplicates.recordAt(row);
        writeRow(out, {duplicate.text(0), duplicate.text(1), duplicate.text(2)});
    }
    out << '\n';
    // A lexicon file holds no tag: a record with one was marked now.
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const lexicon::Record &record = table.recordAt(row);
        if (!record.isNull(lexicon::Tag))
            writeRow(out, {record.text(lexicon::Grapheme), record.text(lexicon::Tag),
                           marks.dictionaryOf(table, table.bookmarkAt(row))});
    }
    return Success;
}

} // namespace lexorama::cli
