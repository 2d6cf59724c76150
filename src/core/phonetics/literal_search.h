#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace lexorama::phonetics {

/// string_view::find, quicker on the short texts and short literals of transcription: it
/// looks for the second byte (of a Cyrillic letter the one that tells it apart) with memchr.
inline std::size_t findLiteral(std::string_view text, std::string_view literal, std::size_t from = 0)
{
    if (literal.size() < 2)
        return text.find(literal, from);
    if (from + literal.size() > text.size())
        return std::string_view::npos;
    const char *const begin = text.data();
    const char *const last = begin + text.size() - literal.size() + 2; // past the last second byte to try
    for (const char *p = begin + from + 1; p < last;) {
        const auto *hit = static_cast<const char *>(std::memchr(p, literal[1], static_cast<std::size_t>(last - p)));
        if (!hit)
            break;
        if (hit[-1] == literal[0] && std::equal(literal.begin() + 2, literal.end(), hit + 1))
            return static_cast<std::size_t>(hit - 1 - begin);
        p = hit + 1;
    }
    return std::string_view::npos;
}

} // namespace lexorama::phonetics
