/*
 * Implements the forms command on the word-form module opened by openWordForms. With --dump it
 * prints every line of the word-form dictionary. Otherwise it declines one word into a fresh
 * record table and prints each record's grapheme, with its phoneme when --ipa is given. Options
 * are parsed and checked before the module is opened, and user rules, when given, are applied
 * before the declension runs.
 */
#include "cli/commands/command.h"
#include "cli/commands/stream_feedback.h"
#include "cli/commands/word_forms_source.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "phonetics/transcriber.h"
#include "wordforms/sclonenie_command.h"
#include "wordforms/word_forms_module.h"

#include <memory>
#include <optional>
#include <ostream>
#include <utility>

namespace lexorama::cli {

namespace {

constexpr std::string_view kUsage =
    "Usage: lexorama-cli forms [--ipa] [--dictionary FILE.zlib] [--rules FILE] WORD\n"
    "       lexorama-cli forms --dump [--dictionary FILE.zlib]\n";

struct FormsOptions {
    bool ipa = false;
    bool dump = false;
    std::optional<std::string> dictionary;
    std::optional<std::string> rules;
    std::optional<std::string> word;
};

// Flags may repeat, with the last value of --dictionary or --rules winning; only one word is
// allowed, so a second plain argument fails. Exactly one of --dump and WORD must be given, so both
// or neither fail, and --dump also refuses --ipa and --rules, which only the declension uses.
std::optional<FormsOptions> parse(const std::vector<std::string> &args)
{
    FormsOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--ipa")
            options.ipa = true;
        else if (arg == "--dump")
            options.dump = true;
        else if ((arg == "--dictionary" || arg == "--rules") && i + 1 < args.size())
            (arg == "--rules" ? options.rules : options.dictionary) = args[++i];
        else if (!arg.starts_with("--") && !options.word)
            options.word = arg;
        else
            return std::nullopt;
    }
    if (options.dump == options.word.has_value() || (options.dump && (options.ipa || options.rules)))
        return std::nullopt;
    return options;
}

// The status text goes to the error stream too, as the window shows it in its status bar.
class CommandFeedback : public StreamFeedback {
public:
    using StreamFeedback::StreamFeedback;
    // Empty status texts are dropped; any other text goes through message to the error stream.
    void status(const std::string &text) override
    {
        if (!text.empty())
            message(text);
    }
};

int dump(wordforms::WordFormsModule &module, std::ostream &out, std::ostream &err)
{
    const wordforms::SclonForms &forms = module.dictionary();
    if (!module.dictionaryProblem().empty()) {
        err << module.dictionaryProblem() << '\n';
        return BadInput;
    }
    for (std::size_t line = 0; line < forms.lineCount(); ++line)
        out << forms.lineUtf8(line) << '\n';
    return Success;
}

int declension(wordforms::WordFormsModule &module, const FormsOptions &options, std::ostream &out,
               std::ostream &err)
{
    CommandFeedback feedback(err);
    // A rules file that fails to apply stops the command before anything is declined.
    if (options.rules && !module.applyUserRules(*options.rules, feedback))
        return BadInput;
    // The built-in transcription tables are compiled only when transcriptions are asked for.
    std::optional<phonetics::Transcriber> transcriber;
    wordforms::PhonemeFunction phoneme;
    if (options.ipa) {
        transcriber.emplace();
        // The lambda holds a reference to the optional; phoneme is declared after transcriber, so
        // it is destroyed first and cannot call into a destroyed transcriber.
        phoneme = [&transcriber](std::string_view word) { return transcriber->Phoneme(word); };
    }
    lexicon::RecordTable table(lexicon::lexiconLayout());
    // A result of zero from the declension command ends the command with BadInput and no output.
    if (wordforms::SclonenieCommand(module, table, *options.word, phoneme, feedback) == 0)
        return BadInput;
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        // A null field prints as an empty string, so every record still gives exactly one line.
        out << table.recordAt(row).value(lexicon::Grapheme).value_or("");
        if (options.ipa)
            out << '\t' << table.recordAt(row).value(lexicon::PhonemeField).value_or("");
        out << '\n';
    }
    return Success;
}

} // namespace

/// forms [--ipa] WORD: the records the declension command appends for WORD; forms --dump: the
/// whole word-form dictionary as UTF-8 lines.
int formsCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const auto options = parse(args);
    if (!options) {
        err << kUsage;
        return BadUsage;
    }
    // bytes is passed to openWordForms and, being declared before module, is destroyed after it.
    std::string bytes;
    const auto module = openWordForms(options->dictionary, bytes, err);
    if (!module)
        return BadInput;
    return options->dump ? dump(*module, out, err) : declension(*module, *options, out, err);
}

} // namespace lexorama::cli
