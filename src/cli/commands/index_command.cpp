#include "cli/commands/command.h"

#include <ostream>

namespace lexorama::cli {

int indexBuildCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);
int indexDumpCommand(const std::vector<std::string> &, std::ostream &, std::ostream &);

/// index build ... | index dump ...: the dictionary index, built from PLS dictionaries or read
/// back from its file.
int indexCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
    if (!args.empty() && args[0] == "build")
        return indexBuildCommand(rest, out, err);
    if (!args.empty() && args[0] == "dump")
        return indexDumpCommand(rest, out, err);
    err << "Usage: lexorama-cli index build -o FILE.ind [--list LIST.lst | DICT.pls...]\n"
           "       lexorama-cli index dump FILE.ind\n";
    return BadUsage;
}

} // namespace lexorama::cli
