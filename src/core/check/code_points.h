#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::check {

/// The vowels written in upper case to mark the stress.
constexpr std::u32string_view kStressedVowels = U"АЕЁИОУЫЭЮЯ";

/// One character of a UTF-8 text: its code point and its bytes.
struct CodePoint {
    char32_t value = 0;
    std::size_t offset = 0;
    std::size_t length = 0;
};

/// The character that starts at a byte offset of a text.
CodePoint codePointAt(std::string_view text, std::size_t offset);

/// The characters of a text in order; a byte that is not UTF-8 comes as U+FFFD of length 1.
std::vector<CodePoint> codePoints(std::string_view text);

/// Calls visit with each character of a text in order, as codePoints gives them, without
/// keeping them.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit visit)
{
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = codePointAt(text, i);
        visit(c);
        i += c.length;
    }
}

/// The number of characters in the first bytes of a text: a byte offset as a count of characters.
std::size_t characterCount(std::string_view text);

/// The text with each invisible or blank-like character written as U+XXXX, for messages.
std::string visibleText(std::string_view text);

/// "U+00A0".
std::string codePointName(char32_t c);

} // namespace lexorama::check
