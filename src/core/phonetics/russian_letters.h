#pragma once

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

} // namespace lexorama::phonetics::russian
