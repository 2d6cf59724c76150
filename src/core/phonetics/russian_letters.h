#pragma once

#include <cstddef>
#include <string_view>

namespace lexorama::phonetics::russian {

/// Whether a code point is a letter of the Russian alphabet, either case.
constexpr bool isLetter(char32_t c)
{
    return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
}

constexpr bool isUpper(char32_t c)
{
    return (c >= U'А' && c <= U'Я') || c == U'Ё';
}

constexpr char32_t lower(char32_t c)
{
    if (c == U'Ё')
        return U'ё';
    return c >= U'А' && c <= U'Я' ? c + 0x20 : c;
}

constexpr char32_t upper(char32_t c)
{
    if (c == U'ё')
        return U'Ё';
    return c >= U'а' && c <= U'я' ? c - 0x20 : c;
}

/// Whether a letter (either case) is a vowel.
constexpr bool isVowel(char32_t c)
{
    return std::u32string_view(U"аеёиоуыэюя").find(lower(c)) != std::u32string_view::npos;
}

/// Whether a letter is an upper-case vowel: in typed text, a stress mark or a capital.
constexpr bool isUpperVowel(char32_t c)
{
    return isUpper(c) && isVowel(c);
}

/// Whether a text holds an upper-case vowel: in typed text, a typed stress.
constexpr bool hasUpperVowel(std::u32string_view text)
{
    for (const char32_t c : text)
        if (isUpperVowel(c))
            return true;
    return false;
}

/// Whether a letter (either case) is a consonant that has a soft twin before е: б в г д з к л
/// м н п р с т ф х.
constexpr bool isPairedConsonant(char32_t c)
{
    return std::u32string_view(U"бвгдзклмнпрстфх").find(lower(c)) != std::u32string_view::npos;
}

/// Whether a letter (either case) is a consonant (ь and ъ are not).
constexpr bool isConsonant(char32_t c)
{
    return isLetter(c) && !isVowel(c) && lower(c) != U'ь' && lower(c) != U'ъ';
}

/// The Russian letter whose two UTF-8 bytes start at byte i of text, or 0 for anything else.
constexpr char32_t letterAt(std::string_view text, std::size_t i)
{
    if (i + 1 >= text.size())
        return 0;
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    const char32_t c = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
    return (lead == 0xD0 || lead == 0xD1) && (next & 0xC0) == 0x80 && isLetter(c) ? c : 0;
}

} // namespace lexorama::phonetics::russian
