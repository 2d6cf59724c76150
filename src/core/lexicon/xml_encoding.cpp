/*
 * Brings XML bytes to UTF-8 through ICU. convertToUtf8 first matches the opening bytes against a
 * table of Unicode marks and "<" spellings, and otherwise falls back to the encoding the XML
 * declaration names; both paths end in one ICU pass from that encoding to UTF-8. UTF-8 input comes
 * back unconverted, with empty text.
 */
#include "lexicon/xml_encoding.h"

#include "common/text_case.h"

#include <regex>
#include <string_view>
#include <unicode/ucnv.h>

namespace lexorama::lexicon {

namespace {

struct UnicodeForm {
    const char *converter; // null: UTF-8, nothing to convert
    std::string_view start; // the byte-order mark, or the first "<" in that form
    // Bytes dropped before conversion: the mark's length, or 0 when the matched "<" belongs to the
    // text.
    std::size_t markSize;
};

// Marks before the bare "<" forms, and UTF-32 before UTF-16, since their starts overlap.
constexpr UnicodeForm kUnicodeForms[] = {
    {nullptr, std::string_view("\xEF\xBB\xBF", 3), 0},
    {"UTF-32BE", std::string_view("\0\0\xFE\xFF", 4), 4},
    {"UTF-32LE", std::string_view("\xFF\xFE\0\0", 4), 4},
    {"UTF-16BE", std::string_view("\xFE\xFF", 2), 2},
    {"UTF-16LE", std::string_view("\xFF\xFE", 2), 2},
    {"UTF-32BE", std::string_view("\0\0\0<", 4), 0},
    {"UTF-32LE", std::string_view("<\0\0\0", 4), 0},
    {"UTF-16BE", std::string_view("\0<", 2), 0},
    {"UTF-16LE", std::string_view("<\0", 2), 0},
};

// The first matching row wins, so table order decides; for example FF FE 00 00 is taken as
// UTF-32LE, never as UTF-16LE.
const UnicodeForm *unicodeForm(std::string_view bytes)
{
    for (const UnicodeForm &form : kUnicodeForms)
        if (bytes.starts_with(form.start))
            return &form;
    return nullptr;
}

std::string declaredEncoding(std::string_view bytes)
{
    if (!bytes.starts_with("<?xml"))
        return {};
    const std::size_t end = bytes.find("?>");
    if (end == std::string_view::npos)
        return {};
    // Matches e.g. encoding="windows-1251" and captures windows-1251; a name with other characters
    // gives no match.
    static const std::regex encoding(R"(encoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])");
    std::smatch m;
    const std::string declaration(bytes.substr(0, end));
    if (!std::regex_search(declaration, m, encoding))
        return {};
    return m[1].str();
}

bool isUnicodeName(const std::string &name)
{
    const std::string n = toLower(name);
    return n == "utf-8" || n == "utf8" || n.starts_with("utf-16") || n.starts_with("utf-32")
        || n == "ucs-2" || n == "iso-10646-ucs-2";
}

Utf8Text convert(std::string_view bytes, std::size_t skip, const std::string &name)
{
    Utf8Text result;
    UErrorCode status = U_ZERO_ERROR;
    UConverter *from = ucnv_open(name.c_str(), &status);
    if (U_FAILURE(status)) {
        result.error = "неподдерживаемая кодировка " + name;
        return result;
    }
    // Invalid input stops the conversion with a failing status instead of being replaced, which
    // produces the error below.
    ucnv_setToUCallBack(from, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    UConverter *to = ucnv_open("UTF-8", &status);
    // Room for three UTF-8 bytes per input byte plus a little more: a single-byte encoding's
    // characters take at most three bytes each in UTF-8.
    std::string out(bytes.size() * 3 + 16, '\0');
    char *target = out.data();
    const char *source = bytes.data() + skip;
    ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, bytes.data() + bytes.size(),
                   nullptr, nullptr, nullptr, nullptr, true, true, &status);
    ucnv_close(from);
    ucnv_close(to);
    if (U_FAILURE(status)) {
        result.error = "текст не соответствует кодировке " + name;
        return result;
    }
    // target has advanced past the last byte written, so this trims the buffer to the converted
    // text.
    out.resize(static_cast<std::size_t>(target - out.data()));
    result.converted = true;
    result.text = std::move(out);
    return result;
}

} // namespace

Utf8Text convertToUtf8(std::string_view bytes)
{
    if (const UnicodeForm *form = unicodeForm(bytes))
        return form->converter ? convert(bytes, form->markSize, form->converter) : Utf8Text();
    const std::string name = declaredEncoding(bytes);
    if (name.empty() || isUnicodeName(name))
        return {};
    return convert(bytes, 0, name);
}

} // namespace lexorama::lexicon
