#pragma once

#include <string>
#include <string_view>

namespace lexorama::lexicon {

/// Appends text as XML character data in the PLS writer's form: "<", ">" and "&" as entities,
/// a line feed as a CR LF line break, every other character below 32 as a hexadecimal
/// character reference (so a carriage return or tab reads back as itself).
void appendEscapedText(std::string &out, std::string_view text);

/// The number of bytes appendEscapedText appends for text.
std::size_t escapedTextSize(std::string_view text);

/// Appends an attribute value for a double-quoted attribute: "&", "<" and '"' as entities and
/// characters below 32 as character references, so that the value reads back unchanged.
void appendEscapedAttribute(std::string &out, std::string_view value);

/// Appends markup text that is written as it stands (comments, processing instructions, CDATA),
/// with each line feed as a CR LF line break.
void appendWithLineBreaks(std::string &out, std::string_view text);

} // namespace lexorama::lexicon
