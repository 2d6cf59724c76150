#pragma once

#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_reader.h"

#include <array>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace lexorama::lexicon {

struct PlsFrame;

/// Turns a parsed PLS document into records: the entries' field values by the reading rules,
/// and, for what the fields cannot hold, the entries' markup (as each record's extra part) and
/// the file's frame, so that writing the records gives the file back.
class PlsTreeReader {
public:
    using Values = std::array<std::optional<std::string_view>, LexiconFieldCount>;
    /// Gives the root's start tag as it stood in the file; asked only for a foreign root.
    using RootStartTag = std::function<std::string()>;

    /// buffer is the text the document was parsed from in place.
    PlsTreeReader(std::string_view buffer, PlsReader::Result &result) : buffer_(buffer), result_(result) {}

    /// False when a value is not valid UTF-8 (see badOffset).
    bool read(const pugi::xml_document &doc, const RootStartTag &rootStartTag);
    /// Offset in the buffer of the first byte that is not valid UTF-8, when read() failed.
    std::size_t badOffset() const { return badOffset_; }

private:
    void readOutside(const pugi::xml_document &doc, const pugi::xml_node &root, PlsFrame &frame);
    bool readEntries(const pugi::xml_node &root, PlsFrame &frame);
    bool readEntry(const pugi::xml_node &entry, const std::string &leading);
    bool readMarkedEntry(const pugi::xml_node &entry, const std::string &leading);
    bool validUtf8(const Values &values);

    std::string_view buffer_;
    PlsReader::Result &result_;
    std::size_t badOffset_ = 0;
};

} // namespace lexorama::lexicon
