#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lexorama::resources {

/// The bytes of a built-in data file, by its path under resources/ ("phonetics/rules.txt").
std::optional<std::string_view> find(std::string_view name);

/// The same for a file the program cannot do without: throws std::runtime_error when missing.
inline std::string_view required(std::string_view name)
{
    const auto data = find(name);
    if (!data)
        throw std::runtime_error("built-in data missing: " + std::string(name));
    return *data;
}

} // namespace lexorama::resources
