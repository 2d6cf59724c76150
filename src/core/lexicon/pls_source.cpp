/*
 * Builds the record of a file that was read, which later saving copies from. make uses XmlExtent
 * to find each entry's extent, fixes where the run of entries begins and where new entries go, and
 * derives the white space that new entries should copy. All of this happens before the bytes are
 * moved into the new object. The style comes from the last entry, or, for a file without entries,
 * from the white space after the root's start tag. The result is null when the file needs offsets
 * wider than 32 bits or when an element's end cannot be found.
 */
#include "lexicon/pls_source.h"

#include "lexicon/xml_extent.h"

#include <limits>

namespace lexorama::lexicon {

namespace {

constexpr std::string_view kDefaultIndent = "  ";

// The file's first line end; LF for a file on one line (its texts' line breaks need one).
std::string lineEndOf(std::string_view bytes)
{
    const std::size_t at = bytes.find_first_of("\r\n");
    if (at == std::string_view::npos)
        return "\n";
    // A CR that is not followed by LF is a line end of its own: "a\rb" gives "\r", while "a\r\nb"
    // gives "\r\n".
    if (bytes[at] == '\r')
        return bytes.substr(at, 2) == "\r\n" ? "\r\n" : "\r";
    return "\n";
}

// What follows the last line break of blank text (all of it when it holds none).
std::string_view lastLineIndent(std::string_view blank)
{
    const std::size_t lineBreak = blank.find_last_of("\r\n");
    return lineBreak == std::string_view::npos ? blank : blank.substr(lineBreak + 1);
}

// The style of entries like the given one: the white space before it, before its first child
// and before its end tag.
EntryStyle styleOfEntry(std::string_view bytes, const PlsSource::Entry &entry, std::size_t floor)
{
    EntryStyle style;
    style.lineEnd = lineEndOf(bytes);
    // The blank run is searched back from the entry's "<" but not past floor, the start of its
    // piece, so white space before the previous entry's end is never taken.
    style.before = bytes.substr(XmlExtent::blankRunStart(bytes, entry.begin, floor),
                                entry.begin - XmlExtent::blankRunStart(bytes, entry.begin, floor));
    const std::size_t startTagEnd = XmlExtent::tagEnd(bytes, entry.begin);
    style.childIndent = bytes.substr(startTagEnd, XmlExtent::blankRunEnd(bytes, startTagEnd) - startTagEnd);
    const std::size_t endTag = bytes.rfind("</", entry.end);
    // This is bounded by the end of the start tag, so an entry whose end tag directly follows its
    // last child gets an empty end indent.
    const std::size_t endBlank = XmlExtent::blankRunStart(bytes, endTag, startTagEnd);
    style.endIndent = bytes.substr(endBlank, endTag - endBlank);
    style.after = style.afterStart = style.childEnd = std::string();
    return style;
}

// The style for a file without entries: one level below the root's first child, or two blanks.
EntryStyle styleWithoutEntries(std::string_view bytes, std::size_t root)
{
    EntryStyle style;
    style.lineEnd = lineEndOf(bytes);
    style.after = style.afterStart = style.childEnd = std::string();
    // A file on one line gets new entries with no white space around them.
    if (bytes.find_first_of("\r\n") == std::string_view::npos) {
        style.before = style.childIndent = style.endIndent = std::string();
        return style;
    }
    const std::size_t startTagEnd = XmlExtent::tagEnd(bytes, root);
    const std::string_view firstBlank =
        bytes.substr(startTagEnd, XmlExtent::blankRunEnd(bytes, startTagEnd) - startTagEnd);
    // Example: a root start tag followed by "\r\n  " gives an indent of two blanks, so before is
    // "\r\n  ", childIndent is "\r\n    " and endIndent is "\r\n  ". A blank without a line break,
    // or with nothing after its last one, falls back to kDefaultIndent.
    std::string indent(lastLineIndent(firstBlank));
    if (indent.empty() || firstBlank.find_first_of("\r\n") == std::string_view::npos)
        indent = kDefaultIndent;
    style.before = style.lineEnd + indent;
    style.childIndent = style.before + indent;
    style.endIndent = style.before;
    return style;
}

} // namespace

std::shared_ptr<const PlsSource> PlsSource::make(std::string bytes, const std::vector<std::size_t> &entryBegins,
                                                 std::optional<std::size_t> firstLexeme, std::size_t root,
                                                 const PlsFrame &outside)
{
    // Entry offsets are stored as 32-bit values, so a larger file gets no source.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        return nullptr;
    auto source = std::make_shared<PlsSource>();
    source->entries.reserve(entryBegins.size());
    for (const std::size_t begin : entryBegins) {
        const std::size_t end = XmlExtent::elementEnd(bytes, begin);
        if (end == XmlExtent::npos)
            return nullptr;
        source->entries.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)});
    }
    const std::size_t rootEnd = XmlExtent::elementEnd(bytes, root);
    if (rootEnd == XmlExtent::npos)
        return nullptr;
    if (source->entries.empty()) {
        // rootEnd is just past the root's closing ">", so for an empty-element tag such as
        // <lexicon/> the byte two before it is the "/".
        source->takesEntries = bytes[rootEnd - 2] != '/';
        const std::size_t rootEndTag = source->takesEntries ? bytes.rfind("</", rootEnd) : rootEnd;
        source->entriesBegin = source->entriesEnd = XmlExtent::blankRunStart(bytes, rootEndTag);
        source->style = styleWithoutEntries(bytes, root);
    } else {
        // The first entry's piece starts at the blank before the root's first lexeme element when
        // there is one, so content-less nodes between that element and the first entry travel with
        // that entry.
        source->entriesBegin = XmlExtent::blankRunStart(bytes, firstLexeme.value_or(entryBegins.front()));
        source->entriesEnd = source->entries.back().end;
        source->style = styleOfEntry(bytes, source->entries.back(), source->pieceBegin(source->entries.size() - 1));
    }
    source->root = root;
    source->outside = outside;
    source->outside.source.reset();
    // The bytes are moved last because every step above reads them.
    source->bytes = std::move(bytes);
    return source;
}

} // namespace lexorama::lexicon
