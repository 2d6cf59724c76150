#include "common/text_case.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cctype>
#include <optional>

namespace lexorama {

namespace {

icu::UnicodeString fromUtf8(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString &u)
{
    std::string out;
    u.toUTF8String(out);
    return out;
}

const icu::Locale &russian()
{
    static const icu::Locale locale("ru");
    return locale;
}

// Lower case of a text of Russian and ASCII letters only, the common case, without the round trip
// through UTF-16; empty for any other text. Folding and lowering agree on these letters.
std::optional<std::string> russianLowerCase(std::string_view text)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto b = static_cast<unsigned char>(out[i]);
        if (b < 0x80) {
            out[i] = static_cast<char>(std::tolower(b));
            continue;
        }
        if (i + 1 >= out.size() || (b != 0xD0 && b != 0xD1))
            return std::nullopt;
        auto &next = reinterpret_cast<unsigned char &>(out[++i]);
        const bool basic = b == 0xD0 ? next == 0x81 || (next >= 0x90 && next <= 0xBF) // Ё, А..п
                                     : next >= 0x80 && next <= 0x9F;                  // р..я, ѐ..џ
        if (!basic)
            return std::nullopt;
        if (b == 0xD0 && next >= 0x90 && next <= 0x9F) // А..П
            next += 0x20;
        else if (b == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р..Я
            out[i - 1] = static_cast<char>(0xD1);
            next -= 0x20;
        } else if (b == 0xD0 && next == 0x81) { // Ё
            out[i - 1] = static_cast<char>(0xD1);
            next = 0x91;
        }
    }
    return out;
}

} // namespace

std::string foldCase(std::string_view text)
{
    if (std::optional<std::string> lowered = russianLowerCase(text))
        return std::move(*lowered);
    return toUtf8(fromUtf8(text).foldCase());
}

std::string toLower(std::string_view text)
{
    if (std::optional<std::string> lowered = russianLowerCase(text))
        return std::move(*lowered);
    return toUtf8(fromUtf8(text).toLower(russian()));
}

std::string toUpper(std::string_view text)
{
    return toUtf8(fromUtf8(text).toUpper(russian()));
}

std::string capitalizeFirst(std::string_view text)
{
    if (text.empty())
        return std::string();
    int32_t length = 0;
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t *>(text.data()), length, static_cast<int32_t>(text.size()), c);
    if (c < 0) // not UTF-8 at its start: nothing to capitalise
        return std::string(text);
    icu::UnicodeString first(c);
    // The lone character as one whole string: no word-break iterator to build per call.
    first.toTitle(nullptr, russian(),
                  U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE | U_TITLECASE_NO_BREAK_ADJUSTMENT);
    return toUtf8(first).append(text.substr(static_cast<std::size_t>(length)));
}

} // namespace lexorama
