/*
 * Parses the arguments and opens the PLS lexicon. It loads the word-forms dictionary with its
 * stress guide and the rule transcriber unless they are switched off, and builds one LexiconCheck
 * from the parts present. With --fix it applies the safe fixes over up to four passes and saves
 * the result to the output file. It then checks the table once more and writes the findings as TSV
 * or JSON; the exit code is BadInput when any finding is an error.
 */
#include "check/engine_profile.h"
#include "check/finding_fixes.h"
#include "check/lexicon_check.h"
#include "cli/commands/command.h"
#include "cli/commands/escaped_value.h"
#include "cli/commands/stream_feedback.h"
#include "cli/commands/word_forms_source.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/record_table.h"
#include "phonetics/transcriber.h"
#include "wordforms/stress_guide.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>

namespace lexorama::cli {

namespace {

// Printed on err whenever parsing fails or no lexicon is named.
constexpr const char *kUsage =
    "Usage: lexorama-cli check LEXICON.pls [--engine NAME] [--format tsv|json] [--no-rules] [--no-dictionary]\n"
    "                          [--dictionary FILE.zlib] [--fix -o OUT.pls]\n";

struct CheckArguments {
    std::string lexicon;
    // Left empty when no engine profile is used, so the checker gets a null engine.
    std::optional<std::string> engine;
    std::string format = "tsv";
    bool rules = true;
    bool dictionary = true;
    std::optional<std::string> dictionaryFile;
    // fix and output go together: parse rejects either one without the other.
    bool fix = false;
    std::optional<std::string> output;
};

std::optional<CheckArguments> parse(const std::vector<std::string> &args)
{
    CheckArguments a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // An option that takes a value matches only when another argument follows. For example, a
        // trailing "--engine" falls through to the starts_with("-") branch and fails the parse.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--engine" && hasValue)
            a.engine = args[++i];
        else if (arg == "--format" && hasValue)
            a.format = args[++i];
        else if (arg == "--dictionary" && hasValue)
            a.dictionaryFile = args[++i];
        else if (arg == "-o" && hasValue)
            a.output = args[++i];
        else if (arg == "--no-rules")
            a.rules = false;
        else if (arg == "--no-dictionary")
            a.dictionary = false;
        else if (arg == "--fix")
            a.fix = true;
        else if (arg.starts_with("-") || !a.lexicon.empty())
            return std::nullopt;
        else
            a.lexicon = arg;
    }
    // For example, "a.pls --fix" sets fix without output and is rejected; "a.pls -o out.pls"
    // without --fix is rejected too.
    if (a.lexicon.empty() || (a.format != "tsv" && a.format != "json") || a.fix != a.output.has_value())
        return std::nullopt;
    return a;
}

void writeJsonString(std::ostream &out, std::string_view text)
{
    out << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out << '\\' << c;
        else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out << escaped;
        } else
            out << c;
    }
    out << '"';
}

std::string fixText(const check::Finding &finding, const lexicon::RecordTable &table)
{
    // Gives empty text when the finding has no fix or no field, or when it has record 0. Records
    // are counted from 1, so record 3 reads recordAt(2).
    if (!finding.fix || !finding.field || finding.record == 0)
        return {};
    return check::describeFix(*finding.fix, table.recordAt(finding.record - 1).text(*finding.field));
}

void writeTsv(std::ostream &out, const std::vector<check::Finding> &findings, const lexicon::RecordTable &table)
{
    for (const check::Finding &f : findings) {
        // Columns are code, severity, record, field, position, message and fix; only the message
        // and the fix text are escaped.
        out << f.code << '\t' << check::severityName(f.severity) << '\t' << f.record << '\t'
            << check::fieldName(f.field) << '\t' << f.position << '\t';
        writeEscaped(out, f.message);
        out << '\t';
        writeEscaped(out, fixText(f, table));
        out << '\n';
    }
}

void writeJson(std::ostream &out, const std::vector<check::Finding> &findings, const lexicon::RecordTable &table)
{
    out << "[";
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const check::Finding &f = findings[i];
        // Each element after the first is preceded by ",\n ", and the first by "\n ". code and
        // severity are written without escaping.
        out << (i ? ",\n " : "\n ") << "{\"code\": \"" << f.code << "\", \"severity\": \""
            << check::severityName(f.severity) << "\", \"record\": " << f.record << ", \"field\": ";
        writeJsonString(out, check::fieldName(f.field));
        out << ", \"position\": " << f.position << ", \"message\": ";
        writeJsonString(out, f.message);
        out << ", \"fix\": ";
        if (f.fix)
            writeJsonString(out, fixText(f, table));
        else
            out << "null";
        // "safe" is true only when a fix exists and is marked safe.
        out << ", \"safe\": " << (f.fix && f.fix->safe ? "true" : "false") << "}";
    }
    out << (findings.empty() ? "]\n" : "\n]\n");
}

// The safe fixes, applied and checked again until none is left (a fix may wait for another
// one in the same place); each is listed on err.
void applySafeFixes(lexicon::RecordTable &table, const check::LexiconCheck &checker, std::ostream &err)
{
    // There are at most four passes; a pass that applies nothing ends the loop early.
    for (int pass = 0; pass < 4; ++pass) {
        const std::vector<check::Finding> findings = checker.run(table);
        std::vector<std::string> described; // before the records change
        for (const check::Finding &f : findings)
            described.push_back(fixText(f, table));
        const std::vector<const check::Finding *> applied =
            check::FindingFixes::apply(table, findings, check::FindingFixes::safe());
        for (const check::Finding *f : applied)
            err << "исправлено: запись " << f->record << ", " << check::fieldName(f->field) << ", знак " << f->position
                << ": " << described[static_cast<std::size_t>(f - findings.data())] << " (" << f->code << ")\n";
        if (applied.empty())
            return;
    }
}

bool startsWithByteOrderMark(const std::string &path)
{
    // A missing or shorter file leaves the zero bytes in place, so the result is false.
    char bytes[3] = {};
    std::ifstream(path, std::ios::binary).read(bytes, 3);
    // Compares against the three bytes of the UTF-8 byte order mark.
    return std::string_view(bytes, 3) == "\xEF\xBB\xBF";
}

} // namespace

/// check LEXICON.pls: the lexicon check, one finding a line (TSV) or as JSON; exit code 1 when a
/// finding is an error. --fix writes the safe fixes to -o OUT.pls and lists them on err.
int checkCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const std::optional<CheckArguments> a = parse(args);
    if (!a) {
        err << kUsage;
        return BadUsage;
    }
    std::optional<check::EngineProfile> engine;
    if (a->engine) {
        engine = check::EngineProfile::named(*a->engine);
        if (!engine) {
            err << "unknown engine: " << *a->engine << " (";
            // The names are separated by commas, and ")" closes the list after the one equal to
            // the last name.
            for (const std::string &name : check::EngineProfile::names())
                err << name << (name == check::EngineProfile::names().back() ? ")\n" : ", ");
            return BadUsage;
        }
    }
    lexicon::RecordTable table(lexicon::lexiconLayout());
    StreamFeedback feedback(err);
    // A lexicon that cannot be opened gives BadInput before any check runs.
    if (!lexicon::OpenFilePLS(table, a->lexicon, feedback))
        return BadInput;
    // dictionaryBytes is declared before wordForms, so it is destroyed after it.
    std::string dictionaryBytes;
    std::unique_ptr<wordforms::WordFormsModule> wordForms;
    std::optional<wordforms::StressGuide> guide;
    if (a->dictionary) {
        wordForms = openWordForms(a->dictionaryFile, dictionaryBytes, err);
        if (!wordForms)
            return BadInput;
        guide.emplace(wordForms->stressIndex(), nullptr);
    }
    std::optional<phonetics::Transcriber> rules;
    if (a->rules)
        rules.emplace();
    // Each part left out by the options reaches the checker as a null pointer.
    const check::LexiconCheck checker({engine ? &*engine : nullptr, rules ? &*rules : nullptr, guide ? &*guide : nullptr});
    if (a->fix) {
        applySafeFixes(table, checker, err);
        // The third argument is true when the input file does not begin with a UTF-8 byte order
        // mark.
        if (!lexicon::SaveFilePLS(table, *a->output, !startsWithByteOrderMark(a->lexicon), feedback))
            return BadInput;
    }
    // The report is built from the table after any fixes, so it matches what was saved.
    const std::vector<check::Finding> findings = checker.run(table);
    if (a->format == "json")
        writeJson(out, findings, table);
    else
        writeTsv(out, findings, table);
    return check::hasErrors(findings) ? BadInput : Success;
}

} // namespace lexorama::cli
