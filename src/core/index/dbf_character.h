#pragma once

#include <string_view>

namespace lexorama::index {

/// A dBASE character value as read or compared: blanks pad it on the right, so they are dropped.
inline std::string_view withoutTrailingBlanks(std::string_view stored)
{
    const auto end = stored.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : stored.substr(0, end + 1);
}

} // namespace lexorama::index
