#pragma once

#include <optional>
#include <string_view>

namespace lexorama::check {

/// The letter of the other script (Latin or Cyrillic) that looks the same as this one: "о" for
/// Latin "o", "p" for Cyrillic "р" (resources/check/mixed_scripts.txt); empty when none does.
std::optional<std::string_view> scriptTwinOf(std::string_view letter);

} // namespace lexorama::check
