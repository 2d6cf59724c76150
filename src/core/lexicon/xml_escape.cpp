/*
 * Escapes text for the XML writer: character data, attribute values and markup written as it
 * stands, each appended to an output string; escapedTextSize must count exactly what
 * appendEscapedText appends.
 */
#include "lexicon/xml_escape.h"

namespace lexorama::lexicon {

namespace {

void appendHexReference(std::string &out, unsigned char c)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "&#x";
    // One hex digit below 16, two otherwise: 9 becomes "&#x9;", 31 becomes "&#x1F;".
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
            // A carriage return lands here as "&#xD;", since a literal one would be folded into a
            // line break on reading.
            if (c < 32)
                appendHexReference(out, c);
            else
                out += ch;
        }
    }
}

std::size_t escapedTextSize(std::string_view text)
{
    std::size_t size = text.size();
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Each case adds the bytes beyond the one already counted: "&lt;" is 4 bytes for 1, so 3
        // more; a line feed becomes two bytes, so 1 more.
        if (c == '<' || c == '>')
            size += 3;
        else if (c == '&')
            size += 4;
        else if (c == '\n')
            size += 1;
        else if (c < 32)
            size += c < 16 ? 4 : 5; // "&#xN;" or "&#xNN;"
    }
    return size;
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
            // In an attribute a line feed or tab also becomes a reference, since a parser turns a
            // literal one into a space.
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
