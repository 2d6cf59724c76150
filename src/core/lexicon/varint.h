#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexorama::lexicon::varint {

// Unsigned numbers in 7-bit groups, low group first, the high bit set on every byte but the last.

inline std::size_t read(std::string_view in, std::size_t &pos)
{
    std::size_t n = 0;
    int shift = 0;
    for (;;) {
        const auto b = static_cast<unsigned char>(in[pos++]);
        n |= static_cast<std::size_t>(b & 0x7F) << shift;
        if (!(b & 0x80))
            return n;
        shift += 7;
    }
}

inline std::size_t size(std::size_t n)
{
    std::size_t bytes = 1;
    for (; n >= 0x80; n >>= 7)
        ++bytes;
    return bytes;
}

inline char *write(char *out, std::size_t n)
{
    while (n >= 0x80) {
        *out++ = static_cast<char>((n & 0x7F) | 0x80);
        n >>= 7;
    }
    *out++ = static_cast<char>(n);
    return out;
}

inline void append(std::string &out, std::size_t n)
{
    char bytes[10];
    out.append(bytes, static_cast<std::size_t>(write(bytes, n) - bytes));
}

} // namespace lexorama::lexicon::varint
