#include "cli/commands/command.h"
#include "cli/commands/parallel_lines.h"
#include "common/utf8.h"
#include "phonetics/rule_error.h"
#include "phonetics/rule_list.h"
#include "phonetics/transcriber.h"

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

constexpr std::string_view kUsage = "Usage: lexorama-cli transcribe [--bulk] [--rules FILE] [--fixes FILE] [WORD...]\n";

std::optional<phonetics::RuleList> readRuleFile(const std::string &path, std::ostream &err)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "Unable to open file \"" << path << "\"\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return phonetics::RuleList::fromText(text.str());
}

} // namespace

/// transcribe [--bulk] [--rules FILE] [--fixes FILE] [WORD...]: one transcription per word or
/// per line of standard input (Phoneme; CreateCurrentPhoneme with --bulk).
int transcribeCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    bool bulk = false;
    std::optional<std::string> rulesFile, fixesFile;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--bulk") {
            bulk = true;
        } else if (args[i] == "--rules" || args[i] == "--fixes") {
            if (i + 1 >= args.size()) {
                err << kUsage;
                return BadUsage;
            }
            (args[i] == "--rules" ? rulesFile : fixesFile) = args[i + 1];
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
    auto transcribe = [bulk](const phonetics::Transcriber &t, const std::string &word, std::string &text,
                             std::string &warnings) {
        if (utf8::findInvalid(word) != std::string::npos)
            warnings += "warning: the text is not valid UTF-8: " + word + '\n';
        text += bulk ? t.CreateCurrentPhoneme(word) : t.Phoneme(word);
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
            // Words typed at a terminal are answered one by one; piped ones in batches on
            // every processor, each thread with its own copy of the compiled rules.
            const bool typed = isatty(STDIN_FILENO) == 1;
            const std::size_t threads = typed ? 1 : std::max(1u, std::thread::hardware_concurrency());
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
