/*
 * Reads or replaces one attribute of a start tag held as text by closing the tag into an empty
 * element and parsing it with pugixml. value parses normally, so entities in the result are
 * resolved. withValue parses in place with minimal parsing, so the attribute's value pointer lands
 * inside the tag's own bytes; the new escaped value is spliced in at that offset and every other
 * character of the tag is kept as written.
 */
#include "exchange/start_tag_attributes.h"

#include "lexicon/xml_escape.h"

#include <cstring>
#include <pugixml.hpp>

namespace lexorama::exchange {

namespace {

// The tag as an empty element, which a parser reads on its own.
std::string asEmptyElement(std::string_view startTag)
{
    std::string element(startTag);
    // A tag already ending in "/>" is kept as it is; "<lexicon a=\"1\">" becomes "<lexicon
    // a=\"1\"/>", which parses as a whole document.
    if (!element.ends_with("/>") && element.ends_with('>')) {
        element.pop_back();
        element += "/>";
    }
    return element;
}

} // namespace

std::optional<std::string> StartTagAttributes::value(std::string_view startTag, std::string_view name)
{
    const std::string element = asEmptyElement(startTag);
    pugi::xml_document doc;
    if (!doc.load_buffer(element.data(), element.size(), pugi::parse_default, pugi::encoding_utf8))
        return std::nullopt;
    const pugi::xml_attribute attribute = doc.document_element().attribute(std::string(name).c_str());
    if (!attribute)
        return std::nullopt;
    return std::string(attribute.value());
}

std::string StartTagAttributes::withValue(std::string_view startTag, std::string_view name, std::string_view value)
{
    // Parsed in place without resolving anything, so the value's bytes are the tag's own.
    std::string element = asEmptyElement(startTag);
    pugi::xml_document doc;
    if (!doc.load_buffer_inplace(element.data(), element.size(), pugi::parse_minimal, pugi::encoding_utf8))
        return std::string(startTag);
    const pugi::xml_attribute attribute = doc.document_element().attribute(std::string(name).c_str());
    const char *inTag = attribute.value();
    // The offset is only meaningful for a pointer into element's own buffer, so a missing
    // attribute or a pointer anywhere else leaves the tag unchanged.
    if (!attribute || inTag < element.data() || inTag >= element.data() + element.size())
        return std::string(startTag);
    // The offset holds in startTag too, because asEmptyElement changes only the tag's last
    // characters. Nothing is unescaped under parse_minimal, and in-place parsing ends the value at
    // its closing quote, so strlen(inTag) is the raw value's length and the tail copied below
    // starts at that quote.
    const auto offset = static_cast<std::size_t>(inTag - element.data());
    std::string tag(startTag.substr(0, offset));
    lexicon::appendEscapedAttribute(tag, value);
    tag += startTag.substr(offset + std::strlen(inTag));
    return tag;
}

} // namespace lexorama::exchange
