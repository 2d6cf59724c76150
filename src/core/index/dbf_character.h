#pragma once

#include <string_view>

namespace lexorama::index {

/// A dBASE character value as read or compared: blanks pad it on the right, so they are dropped.
inline std::string_view withoutTrailingBlanks(std::string_view stored)
{
    std::size_t end = stored.size();
    // Eight blanks at a time: a value is usually far shorter than its field.
    constexpr std::string_view eightBlanks = "        ";
    while (end >= 8 && stored.substr(end - 8, 8) == eightBlanks)
        end -= 8;
    while (end > 0 && stored[end - 1] == ' ')
        --end;
    return stored.substr(0, end);
}

} // namespace lexorama::index
