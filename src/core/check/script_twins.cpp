#include "check/script_twins.h"

#include "common/resources.h"

#include <map>
#include <sstream>
#include <string>

namespace lexorama::check {

namespace {

std::map<std::string, std::string, std::less<>> readTwins()
{
    std::map<std::string, std::string, std::less<>> twins;
    std::istringstream table{std::string(resources::find("check/mixed_scripts.txt").value_or(""))};
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::string latin, cyrillic;
        if (line.starts_with('#') || !(words >> latin >> cyrillic))
            continue;
        twins.emplace(latin, cyrillic);
        twins.emplace(cyrillic, latin);
    }
    return twins;
}

} // namespace

std::optional<std::string_view> scriptTwinOf(std::string_view letter)
{
    static const std::map<std::string, std::string, std::less<>> twins = readTwins();
    const auto it = twins.find(letter);
    return it == twins.end() ? std::nullopt : std::optional<std::string_view>(it->second);
}

} // namespace lexorama::check
