#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace lexorama::lexicon {

/// What went wrong in the XML parser's words, in Russian.
const char *describeXmlError(pugi::xml_parse_status status);

/// "ERROR: <name>: строка L, позиция C: <what>" for a byte offset in text (the file as UTF-8, so
/// characters count as in the file's own encoding; a byte-order mark is no character).
std::string xmlErrorAt(const std::string &name, std::string_view text, std::size_t offset, const std::string &what);

} // namespace lexorama::lexicon
