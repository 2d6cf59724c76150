#include "cli/commands/command.h"
#include "cli/commands/parallel_lines.h"
#include "cli/commands/word_forms_source.h"
#include "common/utf8.h"
#include "phonetics/hard_consonant_list.h"
#include "phonetics/rule_error.h"
#include "phonetics/rule_list.h"
#include "phonetics/russian_letters.h"
#include "phonetics/transcriber.h"
#include "wordforms/stressed_text.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace lexorama::cli {

namespace {

/// Lines of piped input one thread transcribes at a time.
constexpr std::size_t kBatchLines = 2048;

constexpr std::string_view kUsage = "Usage: lexorama-cli transcribe [--bulk] [--auto-stress [--dictionary FILE.zlib]] "
                                    "[--rules FILE] [--fixes FILE] [--hard-consonants FILE] [--parallel] [WORD...]\n";

std::optional<std::string> readFile(const std::string &path, std::ostream &err)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "Unable to open file \"" << path << "\"\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<phonetics::RuleList> readRuleFile(const std::string &path, std::ostream &err)
{
    const auto text = readFile(path, err);
    return text ? std::optional(phonetics::RuleList::fromText(*text)) : std::nullopt;
}

std::shared_ptr<const phonetics::HardConsonantList> readHardConsonants(const std::string &path, std::ostream &err)
{
    const auto text = readFile(path, err);
    if (!text)
        return nullptr;
    std::string error;
    auto list = phonetics::HardConsonantList::fromText(*text, error);
    if (!list) {
        err << path << ": " << error << '\n';
        return nullptr;
    }
    return std::make_shared<const phonetics::HardConsonantList>(std::move(*list));
}

// Whether a word begins with a capital consonant: one the dictionary lacks is read as a name,
// stressed like the listed names that end as it does.
bool readAsName(const std::string &word)
{
    const char32_t first = phonetics::russian::letterAt(word, 0);
    return phonetics::russian::isUpper(first) && phonetics::russian::isConsonant(first);
}

// The text with the dictionary's stress in every word it is sure of; a warning for each word
// left unstressed or read as a name.
std::string autoStressed(const wordforms::StressGuide &guide, const std::string &text, std::string &warnings)
{
    wordforms::StressedText stressed = wordforms::stressSureWords(guide, text);
    for (const wordforms::WordStress &w : stressed.words) {
        if (w.answer.kind == wordforms::StressKind::Homograph) {
            warnings += "warning: homograph left unstressed: " + w.word + " (";
            for (std::size_t i = 0; i < w.answer.spellings.size(); ++i)
                warnings += (i ? "|" : "") + w.answer.spellings[i];
            warnings += ")\n";
        } else if (w.answer.kind == wordforms::StressKind::Unknown) {
            warnings += (readAsName(w.word) ? "warning: not in the word-form dictionary, read as a name: "
                                            : "warning: not in the word-form dictionary, left unstressed: ")
                + w.word + '\n';
        }
    }
    return std::move(stressed.text);
}

} // namespace

/// transcribe [--bulk] [--auto-stress] [--rules FILE] [--fixes FILE] [--hard-consonants FILE]
/// [--parallel] [WORD...]: one transcription per word or per line of standard input (Phoneme;
/// CreateCurrentPhoneme with --bulk); with --auto-stress the words the word-form dictionary is
/// sure of get its stress first. --hard-consonants gives the loanword decision list read before
/// the rule table (a user's table is otherwise read alone); with --parallel piped lines are
/// transcribed on every processor.
int transcribeCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    bool bulk = false;
    bool autoStress = false;
    bool parallel = false;
    std::optional<std::string> rulesFile, fixesFile, dictionaryFile, hardConsonantsFile;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--bulk") {
            bulk = true;
        } else if (args[i] == "--auto-stress") {
            autoStress = true;
        } else if (args[i] == "--parallel") {
            parallel = true;
        } else if (args[i] == "--rules" || args[i] == "--fixes" || args[i] == "--dictionary" ||
                   args[i] == "--hard-consonants") {
            if (i + 1 >= args.size()) {
                err << kUsage;
                return BadUsage;
            }
            (args[i] == "--rules"              ? rulesFile
             : args[i] == "--fixes"            ? fixesFile
             : args[i] == "--hard-consonants" ? hardConsonantsFile
                                               : dictionaryFile) = args[i + 1];
            ++i;
        } else if (args[i].starts_with("--")) {
            err << kUsage;
            return BadUsage;
        } else {
            words.push_back(args[i]);
        }
    }
    phonetics::Transcriber transcriber;
    if (rulesFile) {
        auto lines = readRuleFile(*rulesFile, err);
        if (!lines)
            return BadInput;
        transcriber.applyUserRules(std::move(*lines));
    }
    if (fixesFile) {
        auto lines = readRuleFile(*fixesFile, err);
        if (!lines)
            return BadInput;
        transcriber.applyUserFixes(std::move(*lines));
    }
    if (hardConsonantsFile) {
        auto list = readHardConsonants(*hardConsonantsFile, err);
        if (!list)
            return BadInput;
        transcriber.useHardConsonants(std::move(list));
    }
    if (dictionaryFile && !autoStress) {
        err << kUsage;
        return BadUsage;
    }
    std::string dictionaryBytes;
    std::unique_ptr<wordforms::WordFormsModule> wordForms;
    std::optional<wordforms::StressGuide> guide; // without rules: the threads share it
    if (autoStress) {
        wordForms = openWordForms(dictionaryFile, dictionaryBytes, err);
        if (!wordForms)
            return BadInput;
        if (!wordForms->dictionaryProblem().empty())
            err << wordForms->dictionaryProblem() << '\n';
        guide.emplace(wordForms->stressIndex(), nullptr, &wordforms::NamesList::builtIn());
    }
    auto transcribe = [bulk, &guide](const phonetics::Transcriber &t, const std::string &word, std::string &text,
                                     std::string &warnings) {
        if (utf8::findInvalid(word) != std::string::npos)
            warnings += "warning: the text is not valid UTF-8: " + word + '\n';
        const std::string stressed = guide ? autoStressed(*guide, word, warnings) : std::string();
        const std::string_view input = guide ? stressed : word;
        t.appendPhoneme(input, bulk, text);
        text += '\n';
    };
    try {
        if (!words.empty()) {
            for (const std::string &word : words) {
                std::string text, warnings;
                transcribe(transcriber, word, text, warnings);
                err << warnings;
                out << text;
            }
        } else {
            // Words typed at a terminal are answered one by one; piped ones in batches, on
            // every processor with --parallel, each thread with its own copy of the compiled
            // rules. (On one thread the same words take less processor time: the threads
            // contend for the processors' shared caches and cores.)
            const bool typed = isatty(STDIN_FILENO) == 1;
            const std::size_t threads = typed || !parallel ? 1 : std::max(1u, std::thread::hardware_concurrency());
            std::vector<phonetics::Transcriber> copies;
            for (std::size_t t = 1; t < threads; ++t)
                copies.push_back(transcriber.workerCopy());
            forEachLineInParallel(std::cin, out, err, threads, typed ? 1 : kBatchLines, [&](std::size_t t) -> LineWork {
                const phonetics::Transcriber &mine = t == 0 ? transcriber : copies[t - 1];
                return [&mine, &transcribe](const std::string &line, std::string &text, std::string &warnings) {
                    transcribe(mine, line, text, warnings);
                };
            });
        }
    } catch (const phonetics::RuleError &e) {
        err << e.what() << '\n';
        return BadInput;
    }
    return Success;
}

} // namespace lexorama::cli
