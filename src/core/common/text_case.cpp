#include "common/text_case.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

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

} // namespace

std::string foldCase(std::string_view text)
{
    return toUtf8(fromUtf8(text).foldCase());
}

std::string toLower(std::string_view text)
{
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
