/*
 * Detects which of four encodings a delimited text file is in and turns its bytes into UTF-8.
 * detectEncoding looks for a byte-order mark, then checks UTF-8 validity, and falls back to
 * Windows-1251. decodeText drops a mark of the chosen encoding and converts the rest. It returns a
 * view over the input when the bytes are already valid UTF-8, and owned text otherwise.
 * encodingByName maps a name to an encoding without regard to case.
 */
#include "exchange/text_encoding.h"

#include "common/text_case.h"
#include "common/utf8.h"
#include "wordforms/cp1251.h"

#include <utility>

namespace lexorama::exchange {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

DecodedText decodeUtf8(std::string_view bytes)
{
    // Valid input is returned as a view, not copied, so the caller's bytes must outlive the
    // result.
    if (utf8::findInvalid(bytes) == std::string_view::npos)
        return DecodedText(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (;;) {
        const std::size_t bad = utf8::findInvalid(bytes);
        if (bad == std::string_view::npos) {
            out += bytes;
            return DecodedText(std::move(out));
        }
        out += bytes.substr(0, bad);
        utf8::append(out, kReplacement);
        // Each invalid position costs one byte and gives one U+FFFD; scanning resumes at the next
        // byte.
        bytes.remove_prefix(bad + 1);
    }
}

std::string decodeUtf16(std::string_view bytes, bool bigEndian)
{
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        // Bytes 0x04 0x3E give U+043E big-endian, but U+3E04 little-endian.
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    // Integer division drops an odd last byte.
    const std::size_t units = bytes.size() / 2;
    std::string out;
    // One two-byte unit gives at most three UTF-8 bytes, hence room for one and a half times the
    // input.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char32_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // A surrogate pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                utf8::append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        // A surrogate left unpaired, high or low, becomes U+FFFD.
        utf8::append(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
    }
    return out;
}

std::string_view withoutMark(std::string_view bytes, std::string_view mark)
{
    return bytes.starts_with(mark) ? bytes.substr(mark.size()) : bytes;
}

} // namespace

TextEncoding detectEncoding(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Mark))
        return TextEncoding::Utf8;
    if (bytes.starts_with(kUtf16LEMark))
        return TextEncoding::Utf16LE;
    if (bytes.starts_with(kUtf16BEMark))
        return TextEncoding::Utf16BE;
    // Without a mark, plain 7-bit text is valid UTF-8 and is read as UTF-8.
    return utf8::findInvalid(bytes) == std::string_view::npos ? TextEncoding::Utf8 : TextEncoding::Cp1251;
}

DecodedText decodeText(std::string_view bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        break;
    case TextEncoding::Utf16LE:
        return DecodedText(decodeUtf16(withoutMark(bytes, kUtf16LEMark), false));
    case TextEncoding::Utf16BE:
        return DecodedText(decodeUtf16(withoutMark(bytes, kUtf16BEMark), true));
    case TextEncoding::Cp1251:
        return DecodedText(wordforms::cp1251::toUtf8(bytes));
    }
    // UTF-8 reaches this line through the break above, so its mark is dropped here as well.
    return decodeUtf8(withoutMark(bytes, kUtf8Mark));
}

std::optional<TextEncoding> encodingByName(std::string_view name)
{
    static constexpr std::pair<std::string_view, TextEncoding> kNames[] = {
        {"utf-8", TextEncoding::Utf8},
        {"utf-16le", TextEncoding::Utf16LE},
        {"utf-16be", TextEncoding::Utf16BE},
        {"cp1251", TextEncoding::Cp1251},
    };
    const std::string lower = toLower(name);
    for (const auto &[known, encoding] : kNames)
        if (lower == known)
            return encoding;
    return std::nullopt;
}

} // namespace lexorama::exchange
