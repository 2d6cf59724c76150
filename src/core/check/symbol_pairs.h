#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorama::check {

/// The pairs of a built-in two-column table (resources/check/): one pair a line, blank-separated,
/// "#" lines are comments.
std::vector<std::pair<std::string, std::string>> symbolPairs(std::string_view resourceName);

} // namespace lexorama::check
