#include "check/code_points.h"

#include "check/invisible_character.h"

#include <unicode/utf8.h>

#include <cstdio>

namespace lexorama::check {

CodePoint codePointAt(std::string_view text, std::size_t offset)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(text.data());
    auto i = static_cast<std::int32_t>(offset);
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(bytes, i, static_cast<std::int32_t>(text.size()), c);
    return {static_cast<char32_t>(c), offset, static_cast<std::size_t>(i) - offset};
}

std::vector<CodePoint> codePoints(std::string_view text)
{
    std::vector<CodePoint> out;
    forEachCodePoint(text, [&out](const CodePoint &c) { out.push_back(c); });
    return out;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string codePointName(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::string visibleText(std::string_view text)
{
    std::string out;
    for (const CodePoint &c : codePoints(text)) {
        if (c.value < 0x20 || c.value == 0xA0 || invisibleCharacter(c.value))
            out += codePointName(c.value);
        else
            out += text.substr(c.offset, c.length);
    }
    return out;
}

} // namespace lexorama::check
