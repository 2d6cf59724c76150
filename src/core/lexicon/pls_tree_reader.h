#pragma once

#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_reader.h"

#include <array>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::lexicon {

struct PlsFrame;

/// How PLS text is parsed: texts, comments, processing instructions, declaration and DOCTYPE
/// kept; a first text stored in its element (fewer nodes for a large file).
inline constexpr unsigned kPlsParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol
    | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single | pugi::parse_declaration
    | pugi::parse_doctype | pugi::parse_wconv_attribute | pugi::parse_embed_pcdata;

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
    /// Reads the entries among a fragment's top nodes, as they would read among the root's
    /// children after the first lexeme element.
    bool readFragment(const pugi::xml_document &fragment);

    /// Where read() found things in the buffer: each entry's start tag, the root's first lexeme
    /// element (when there is one) and the root element.
    const std::vector<std::size_t> &entryOffsets() const { return entryOffsets_; }
    std::optional<std::size_t> firstLexemeOffset() const { return firstLexemeOffset_; }
    std::size_t rootOffset() const { return rootOffset_; }
    /// The text of the date comment of the program's own root, as parsed.
    std::string_view dateComment() const { return dateComment_; }

private:
    void readOutside(const pugi::xml_document &doc, const pugi::xml_node &root, PlsFrame &frame);
    bool readEntries(const pugi::xml_node &root, PlsFrame &frame);
    bool readEntrySiblings(pugi::xml_node node, std::string &tail);
    std::size_t offsetOf(const pugi::xml_node &element) const;
    bool readEntry(const pugi::xml_node &entry, const std::string &leading);
    bool readMarkedEntry(const pugi::xml_node &entry, const std::string &leading);
    bool validUtf8(const Values &values);

    std::string_view buffer_;
    PlsReader::Result &result_;
    std::size_t badOffset_ = 0;
    std::vector<std::size_t> entryOffsets_;
    std::optional<std::size_t> firstLexemeOffset_;
    std::size_t rootOffset_ = 0;
    std::string_view dateComment_;
};

} // namespace lexorama::lexicon
