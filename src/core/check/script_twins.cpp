/*
 * Maps each letter from a resource table to its look-alike in the other script, in both
 * directions, built once on the first call.
 */
#include "check/script_twins.h"

#include "check/symbol_pairs.h"

#include <map>
#include <string>

namespace lexorama::check {

namespace {

std::map<std::string, std::string, std::less<>> readTwins()
{
    std::map<std::string, std::string, std::less<>> twins;
    for (const auto &[latin, cyrillic] : symbolPairs("check/mixed_scripts.txt")) {
        // If a letter appears twice, emplace keeps its first pairing.
        twins.emplace(latin, cyrillic);
        twins.emplace(cyrillic, latin);
    }
    return twins;
}

} // namespace

std::optional<std::string_view> scriptTwinOf(std::string_view letter)
{
    // std::less<> lets find take the string_view without building a string.
    static const std::map<std::string, std::string, std::less<>> twins = readTwins();
    const auto it = twins.find(letter);
    return it == twins.end() ? std::nullopt : std::optional<std::string_view>(it->second);
}

} // namespace lexorama::check
