#pragma once

#include <string>
#include <string_view>

namespace lexorama::lexicon {

/// An XML file's bytes brought to UTF-8, so that the XML parser always reads UTF-8 and error
/// offsets count in the same text the parser saw.
struct Utf8Text {
    /// False when the bytes are UTF-8 already (byte-order mark or not): text stays empty.
    bool converted = false;
    std::string text;
    /// An encoding that is not known, or bytes that are not valid in it.
    std::string error;
};

/// UTF-16 and UTF-32 are told by their byte-order mark or by how the first "<" is written (their
/// mark is dropped); other text is converted from the encoding its declaration names
/// (windows-1251, KOI8-R, ISO-8859-1, ...).
Utf8Text convertToUtf8(std::string_view bytes);

} // namespace lexorama::lexicon
