#include "lexicon/xml_escape.h"

namespace lexorama::lexicon {

namespace {

void appendHexReference(std::string &out, unsigned char c)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "&#x";
    if (c >= 16)
        out += digits[c >> 4];
    out += digits[c & 15];
    out += ';';
}

} // namespace

void appendEscapedText(std::string &out, std::string_view text)
{
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '\n': out += "\r\n"; break;
        default:
            if (c < 32)
                appendHexReference(out, c);
            else
                out += ch;
        }
    }
}

void appendEscapedAttribute(std::string &out, std::string_view value)
{
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '<': out += "&lt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (c < 32)
                appendHexReference(out, c);
            else
                out += ch;
        }
    }
}

void appendWithLineBreaks(std::string &out, std::string_view text)
{
    for (const char ch : text) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
}

} // namespace lexorama::lexicon
