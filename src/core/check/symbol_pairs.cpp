/*
 * Reads a resource table of pairs, one pair a line, split on whitespace. Lines starting with '#'
 * and lines with fewer than two words are skipped, words after the second are ignored, and a
 * missing resource gives no pairs.
 */
#include "check/symbol_pairs.h"

#include "common/resources.h"

#include <sstream>

namespace lexorama::check {

std::vector<std::pair<std::string, std::string>> symbolPairs(std::string_view resourceName)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream table{std::string(resources::find(resourceName).value_or(""))};
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::string first, second;
        if (!line.starts_with('#') && words >> first >> second)
            pairs.emplace_back(std::move(first), std::move(second));
    }
    return pairs;
}

} // namespace lexorama::check
