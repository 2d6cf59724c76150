#include "cli/commands/command.h"
#include "cli/commands/stream_feedback.h"
#include "cli/commands/word_forms_source.h"
#include "wordforms/stress_guide.h"
#include "wordforms/stressed_text.h"

#include <iostream>
#include <optional>
#include <string>

namespace lexorama::cli {

namespace {

constexpr std::string_view kUsage =
    "Usage: lexorama-cli stress [--dictionary FILE.zlib] [--rules FILE] [WORD...]\n";

struct StressOptions {
    std::optional<std::string> dictionary;
    std::optional<std::string> rules;
    std::vector<std::string> words;
};

std::optional<StressOptions> parse(const std::vector<std::string> &args)
{
    StressOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if ((arg == "--dictionary" || arg == "--rules") && i + 1 < args.size())
            (arg == "--rules" ? options.rules : options.dictionary) = args[++i];
        else if (arg.starts_with("--"))
            return std::nullopt;
        else
            options.words.push_back(arg);
    }
    return options;
}

// Sure: the stressed spelling; homograph: every spelling, "|" between them; unknown: the word,
// or the rules' guess, followed by "?"; a word that needs no stress as it is.
std::string shown(const wordforms::StressAnswer &answer, std::string_view word)
{
    switch (answer.kind) {
    case wordforms::StressKind::NeedsNone:
        return std::string(word);
    case wordforms::StressKind::Unknown:
        return answer.guess.value_or(std::string(word)) + '?';
    default: {
        std::string out;
        for (const std::string &spelling : answer.spellings)
            out += (out.empty() ? "" : "|") + spelling;
        return out;
    }
    }
}

// Every word of a line shown as above; what lies between words stays.
std::string stressLine(const wordforms::StressGuide &guide, std::string_view line)
{
    std::string out;
    for (const wordforms::TextPiece &piece : wordforms::wordsAndGaps(line))
        out += piece.word ? shown(guide.stress(piece.text), piece.text) : std::string(piece.text);
    return out;
}

} // namespace

/// stress [--dictionary FILE.zlib] [--rules FILE] [WORD...]: the stress of each word (or of the
/// words of each line of standard input) from the word-form dictionary.
int stressCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const auto options = parse(args);
    if (!options) {
        err << kUsage;
        return BadUsage;
    }
    std::string bytes;
    const auto module = openWordForms(options->dictionary, bytes, err);
    if (!module)
        return BadInput;
    StreamFeedback feedback(err);
    if (options->rules && !module->applyUserRules(*options->rules, feedback))
        return BadInput;
    if (!module->dictionaryProblem().empty())
        err << module->dictionaryProblem() << '\n';
    const wordforms::StressGuide guide = module->stressGuide();
    if (!options->words.empty()) {
        for (const std::string &word : options->words)
            out << stressLine(guide, word) << '\n';
        return Success;
    }
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        out << stressLine(guide, line) << '\n';
    }
    return Success;
}

} // namespace lexorama::cli
