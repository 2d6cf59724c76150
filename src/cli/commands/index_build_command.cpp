#include "cli/commands/command.h"
#include "cli/commands/stream_feedback.h"
#include "index/dictionary_list_file.h"
#include "index/index_builder.h"
#include "index/index_file.h"

#include <optional>
#include <ostream>

namespace lexorama::cli {

namespace {

constexpr std::string_view kUsage = "Usage: lexorama-cli index build -o FILE.ind [--list LIST.lst | DICT.pls...]\n";

struct BuildOptions {
    std::string output;
    std::optional<std::string> list;
    std::vector<std::string> dictionaries;
};

std::optional<BuildOptions> parse(const std::vector<std::string> &args)
{
    BuildOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        const bool valueFollows = i + 1 < args.size();
        if (arg == "-o" && valueFollows && options.output.empty())
            options.output = args[++i];
        else if (arg == "--list" && valueFollows && !options.list)
            options.list = args[++i];
        else if (!arg.starts_with("-"))
            options.dictionaries.push_back(arg);
        else
            return std::nullopt;
    }
    if (options.output.empty() || options.list.has_value() == !options.dictionaries.empty())
        return std::nullopt;
    return options;
}

} // namespace

/// index build -o FILE.ind [--list LIST.lst | DICT.pls...]: indexes the dictionaries in list
/// order and saves the index. Problems with single files go to the error stream as the window
/// shows them, and the build goes on; the final status text goes to the output.
int indexBuildCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const auto options = parse(args);
    if (!options) {
        err << kUsage;
        return BadUsage;
    }
    std::vector<std::string> paths = options->dictionaries;
    if (options->list) {
        index::DictionaryListFile::ReadResult list = index::DictionaryListFile::read(*options->list);
        if (!list.ok()) {
            err << list.error << '\n';
            return BadInput;
        }
        paths = std::move(list.paths);
    }
    StreamFeedback feedback(err);
    const index::IndexBuilder::Result result = index::IndexBuilder::build(paths, feedback);
    if (result.files == 0) {
        err << "ERROR: Ни один словарь не прочитан; индекс не сохранён.\n";
        return BadInput;
    }
    if (const std::string error = index::IndexFile::save(result.index.table(), options->output); !error.empty()) {
        err << "ERROR: " << error << '\n';
        return BadInput;
    }
    out << index::IndexBuilder::finishedStatus(result) << '\n';
    return Success;
}

} // namespace lexorama::cli
