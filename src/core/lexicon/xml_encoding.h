#pragma once

#include <string>

namespace lexorama::lexicon {

/// Brings an XML file's bytes to UTF-8, so that the XML parser always reads UTF-8 and error
/// offsets count in the same text the parser saw. UTF-16 and UTF-32 are told by their byte-order
/// mark or by how the first "<" is written (their mark is dropped); other text is converted from
/// the encoding its declaration names (windows-1251, KOI8-R, ISO-8859-1, ...). UTF-8 is left as
/// it is, byte-order mark included. Returns an error text for an encoding that is not known or
/// bytes that are not valid in it; bytes is then unchanged.
std::string convertToUtf8(std::string &bytes);

} // namespace lexorama::lexicon
