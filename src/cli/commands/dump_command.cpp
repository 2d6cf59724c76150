#include "cli/commands/command.h"
#include "cli/commands/escaped_value.h"
#include "cli/commands/stream_feedback.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_frame.h"
#include "lexicon/record_table.h"

#include <ostream>

namespace lexorama::cli {

namespace {

// What the nine fields do not show, one kind a line.
std::string describeHidden(const lexicon::PlsReader::Result &result)
{
    std::string text;
    if (result.frame && !result.frame->ownRoot) {
        text += "foreign root: ";
        bool blank = false; // runs of white space, line breaks included, as one blank
        for (const char c : result.frame->rootStartTag) {
            const bool space = c == ' ' || c == '\r' || c == '\n' || c == '\t';
            if (!space)
                text += c;
            else if (!blank)
                text += ' ';
            blank = space;
        }
        text += '\n';
    }
    for (const auto &[kind, count] : result.hidden.kinds())
        text += kind + ": " + std::to_string(count) + "\n";
    return text;
}

} // namespace

/// dump FILE.pls: one line per record, the nine fields TAB-separated, null as \N; on the error
/// stream, what the fields do not show (kept when the file is saved), counted by kind.
int dumpCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (args.size() != 1) {
        err << "Usage: lexorama-cli dump FILE.pls\n";
        return BadUsage;
    }
    lexicon::RecordTable table(lexicon::lexiconLayout());
    StreamFeedback feedback(err);
    lexicon::PlsReader::Result result = lexicon::PlsReader::readFile(args[0]);
    if (!result.ok()) {
        feedback.failure(result.error);
        return BadInput;
    }
    const std::string hidden = describeHidden(result);
    lexicon::appendPls(table, std::move(result), feedback);
    err << hidden;
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const lexicon::Record &record = table.recordAt(row);
        for (std::size_t f = 0; f < record.fieldCount(); ++f) {
            if (f > 0)
                out << '\t';
            if (const auto value = record.value(f))
                writeEscaped(out, *value);
            else
                out << "\\N";
        }
        out << '\n';
    }
    return Success;
}

} // namespace lexorama::cli
