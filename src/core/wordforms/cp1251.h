#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexorama::wordforms::cp1251 {

/// ё and Ё in Windows-1251.
constexpr unsigned char kYo = 0xB8;
constexpr unsigned char kCapitalYo = 0xA8;

/// Whether a Windows-1251 byte is a lower-case vowel: а е ё и о у ы э ю я.
constexpr bool isLowerVowel(unsigned char c)
{
    switch (c) {
    case 0xE0: case 0xE5: case kYo: case 0xE8: case 0xEE: case 0xF3: case 0xFB: case 0xFD: case 0xFE: case 0xFF:
        return true;
    default:
        return false;
    }
}

/// Windows-1251 bytes as UTF-8 (the one unassigned byte 0x98 becomes U+FFFD).
std::string toUtf8(std::string_view cp1251);

/// UTF-8 as Windows-1251; a character without a Windows-1251 form (or a broken sequence)
/// becomes "?".
std::string fromUtf8(std::string_view utf8);

/// UTF-8 as Windows-1251, or nothing when some character has no Windows-1251 form.
std::optional<std::string> fromUtf8Exact(std::string_view utf8);

} // namespace lexorama::wordforms::cp1251
