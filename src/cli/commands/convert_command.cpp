/*
 * Implements the convert command, which parses the arguments and reads the input PLS into a record
 * table. It then writes the table in one of three ways: back as PLS in the program's own layout,
 * as one of the table exports chosen by the output's extension, or, with --standard, through the
 * standard PLS export. All option checks run before any file is read, so a usage error never
 * touches the files. Messages from reading and writing reach the error stream through
 * StreamFeedback.
 */
#include "check/engine_profile.h"
#include "cli/commands/command.h"
#include "cli/commands/stream_feedback.h"
#include "common/text_case.h"
#include "exchange/export_format.h"
#include "exchange/standard_pls_export.h"
#include "exchange/table_export.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/record_table.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>

namespace lexorama::cli {

namespace {

constexpr const char *kUsage = "Usage: lexorama-cli convert IN.pls OUT.pls|OUT.lst|OUT.dic|OUT.txt [--no-bom]\n"
                               "       lexorama-cli convert IN.pls OUT.pls --standard [--alphabet ipa|x-sampa] [--engine NAME]\n";

// Compares the extension case-insensitively, so OUT.PLS counts; a path with no extension gives an
// empty string and is not PLS.
bool isPls(const std::string &path)
{
    return toLower(std::filesystem::path(path).extension().string()) == ".pls";
}

struct ConvertOptions {
    std::vector<std::string> files;
    bool noBom = false;
    bool standard = false;
    std::optional<std::string> alphabet;
    std::optional<std::string> engine;
};

// Flags may sit anywhere, and any other argument not starting with "--" is a file. The parse fails
// on an unknown "--" flag, on --alphabet or --engine with no value after it, and on a file count
// other than two.
std::optional<ConvertOptions> parseOptions(const std::vector<std::string> &args)
{
    ConvertOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--no-bom")
            options.noBom = true;
        else if (args[i] == "--standard")
            options.standard = true;
        else if (args[i] == "--alphabet" && i + 1 < args.size())
            options.alphabet = args[++i];
        else if (args[i] == "--engine" && i + 1 < args.size())
            options.engine = args[++i];
        else if (args[i].starts_with("--"))
            return std::nullopt;
        else
            options.files.push_back(args[i]);
    }
    if (options.files.size() != 2)
        return std::nullopt;
    return options;
}

// The standard PLS export: what it had to leave out or write in IPA is listed, and makes the
// exit code BadInput although the file is written.
int convertToStandard(const ConvertOptions &options, std::ostream &err)
{
    // Without --alphabet the alphabet defaults to ipa.
    const std::optional<exchange::PlsAlphabet> alphabet = exchange::plsAlphabetNamed(options.alphabet.value_or("ipa"));
    if (!alphabet) {
        err << "unknown alphabet: " << *options.alphabet << " (ipa or x-sampa)\n" << kUsage;
        return BadUsage;
    }
    if (!isPls(options.files[1]) || options.noBom) {
        err << "--standard writes OUT.pls, always without byte-order mark\n" << kUsage;
        return BadUsage;
    }
    std::optional<check::EngineProfile> engine;
    if (options.engine) {
        engine = check::EngineProfile::named(*options.engine);
        if (!engine) {
            err << "unknown engine: " << *options.engine << '\n' << kUsage;
            return BadUsage;
        }
        const std::string_view asked = exchange::plsAlphabetName(*alphabet);
        // Only engines whose notation is IPA are checked against their alphabet list; for other
        // engines this check is skipped.
        if (engine->notation == check::EngineProfile::Notation::Ipa
            && std::find(engine->alphabets.begin(), engine->alphabets.end(), asked) == engine->alphabets.end()) {
            err << engine->title << " does not take alphabet " << asked << '\n' << kUsage;
            return BadUsage;
        }
    }
    lexicon::RecordTable table(lexicon::lexiconLayout());
    StreamFeedback feedback(err);
    if (!lexicon::OpenFilePLS(table, options.files[0], feedback))
        return BadInput;
    // The engine, if given, is passed as a pointer into the local optional, which stays valid for
    // the whole call; without an engine, null is passed.
    const exchange::StandardPlsResult result =
        exchange::StandardPlsExport::writeFile(table, *alphabet, options.files[1], engine ? &*engine : nullptr);
    if (engine && !engine->remark.empty())
        err << engine->remark << '\n';
    // Changes are reported but do not affect the exit code; only problems and a failed write do.
    for (const std::string &change : result.changes)
        err << "изменено: " << change << '\n';
    for (const std::string &problem : result.problems)
        err << problem << '\n';
    if (!result.ok()) {
        err << result.error << '\n';
        return BadInput;
    }
    return result.problems.empty() ? Success : BadInput;
}

} // namespace

/// convert IN.pls OUT [--no-bom]: reads IN and writes it in the program's own layout, as PLS or,
/// by OUT's extension, as the LIST, DIC or TXT export (--no-bom is for PLS only). With
/// --standard it writes the standard PLS other engines read, in IPA or X-SAMPA.
int convertCommand(const std::vector<std::string> &args, std::ostream &, std::ostream &err)
{
    const std::optional<ConvertOptions> options = parseOptions(args);
    // --alphabet and --engine only apply with --standard, so giving either without it is a usage
    // error.
    if (!options || ((options->alphabet || options->engine) && !options->standard)) {
        err << kUsage;
        return BadUsage;
    }
    if (options->standard)
        return convertToStandard(*options, err);
    const std::vector<std::string> &files = options->files;
    const bool noBom = options->noBom;
    const std::optional<exchange::ExportFormat> format = exchange::exportFormatOfFileName(files[1]);
    // A recognised export extension selects the table export; otherwise only .pls is accepted, so
    // out.csv is rejected here before the input is read.
    if (!format && !isPls(files[1])) {
        err << "OUT must end in .pls, .lst, .dic or .txt: " << files[1] << '\n' << kUsage;
        return BadUsage;
    }
    // The byte-order-mark choice exists only for PLS, so --no-bom is refused with an export
    // format.
    if (format && noBom) {
        err << "--no-bom applies to .pls output only\n" << kUsage;
        return BadUsage;
    }
    lexicon::RecordTable table(lexicon::lexiconLayout());
    StreamFeedback feedback(err);
    if (!lexicon::OpenFilePLS(table, files[0], feedback))
        return BadInput;
    if (!format) {
        // Only this PLS path converts the layout; the table exports below get the table as it was
        // read.
        lexicon::writeInOwnLayout(table);
        return lexicon::SaveFilePLS(table, files[1], noBom, feedback) ? Success : BadInput;
    }
    // An empty error string means the export succeeded.
    const std::string error = exchange::TableExport::writeFile(table, *format, files[1]);
    if (!error.empty()) {
        err << error << '\n';
        return BadInput;
    }
    return Success;
}

} // namespace lexorama::cli
