/*
 * Finds where tags and elements end by scanning the text: tagEnd skips quoted attribute values,
 * elementEnd walks from tag to tag keeping a nesting count, and the blank-run helpers trim
 * whitespace around a span.
 */
#include "lexicon/xml_extent.h"

namespace lexorama::lexicon {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The offset just past closing, searched from from; npos when it does not occur.
std::size_t pastNext(std::string_view text, std::size_t from, std::string_view closing)
{
    const std::size_t at = text.find(closing, from);
    return at == std::string_view::npos ? XmlExtent::npos : at + closing.size();
}

} // namespace

std::size_t XmlExtent::tagEnd(std::string_view text, std::size_t lessThan)
{
    char quote = 0;
    for (std::size_t i = lessThan + 1; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes only the same quote closes, so a ">" in an attribute value does not end
        // the tag.
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return npos;
}

std::size_t XmlExtent::elementEnd(std::string_view text, std::size_t lessThan)
{
    std::size_t depth = 0;
    std::size_t at = lessThan;
    while (at != npos && at < text.size()) {
        const std::string_view rest = text.substr(at);
        std::size_t next = npos;
        if (rest.starts_with("<!--")) {
            next = pastNext(text, at + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            next = pastNext(text, at + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            next = pastNext(text, at + 2, "?>");
        } else {
            next = tagEnd(text, at);
            if (next == npos)
                return npos;
            if (rest.starts_with("</"))
                --depth;
            else if (text[next - 2] != '/')
                ++depth;
            // Example: "<a><b/></a>" from 0 reaches depth 1, stays at 1 over "<b/>", and returns
            // 11 when "</a>" brings it back to 0; "<a/>" returns 4 at once.
            if (depth == 0)
                return next;
        }
        // Text between tags is skipped by jumping to the next "<"; an unclosed comment or section
        // gives npos and ends the loop.
        at = next == npos ? npos : text.find('<', next);
    }
    return npos;
}

std::size_t XmlExtent::blankRunStart(std::string_view text, std::size_t end, std::size_t floor)
{
    while (end > floor && isBlank(text[end - 1]))
        --end;
    return end;
}

std::size_t XmlExtent::blankRunEnd(std::string_view text, std::size_t begin)
{
    while (begin < text.size() && isBlank(text[begin]))
        ++begin;
    return begin;
}

} // namespace lexorama::lexicon
