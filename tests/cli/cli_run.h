#pragma once

#include "cli/commands/command.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace lexorama::cli {

/// What a lexorama-cli run printed and returned.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

inline CliRun runCliCaptured(const std::vector<std::string> &args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = runCli(args, out, err);
    return {code, out.str(), err.str()};
}

/// The same with this text as standard input.
inline CliRun runCliWithStdin(const std::string &input, const std::vector<std::string> &args)
{
    std::istringstream in(input);
    std::streambuf *saved = std::cin.rdbuf(in.rdbuf());
    CliRun run = runCliCaptured(args);
    std::cin.rdbuf(saved);
    return run;
}

} // namespace lexorama::cli
