#include "cli/commands/command.h"
#include "phonetics/abbreviation_reader.h"

#include <iostream>

namespace lexorama::cli {

/// alias [WORD...]: the alias reading of each abbreviation («МГУ» эм-гэ-у, «ГУМ» гум), one a
/// line, from the arguments or else from the lines of standard input; a word that is no
/// abbreviation gives an empty line and a warning.
int aliasCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    for (const std::string &arg : args) {
        if (arg.starts_with("--")) {
            err << "Usage: lexorama-cli alias [WORD...]\n";
            return BadUsage;
        }
    }
    const auto answer = [&](const std::string &word) {
        const auto alias = phonetics::AbbreviationReader::builtIn().alias(word);
        if (!alias && !word.empty())
            err << "warning: not an abbreviation: " << word << '\n';
        out << alias.value_or("") << '\n';
    };
    if (!args.empty()) {
        for (const std::string &word : args)
            answer(word);
        return Success;
    }
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        answer(line);
    }
    return Success;
}

} // namespace lexorama::cli
