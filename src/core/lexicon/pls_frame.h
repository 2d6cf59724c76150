#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace lexorama::lexicon {

struct PlsSource;

/// What a PLS file holds outside its entries. The reader makes one for every file that is not
/// in the program's own layout; a table keeps it (RecordTable::frame) and the writer puts it
/// back around the entries. Every part is markup ready to write (CR LF line ends, indented).
struct PlsFrame {
    /// The XML declaration to write instead of the writer's own; empty for the writer's own.
    std::string declaration;
    /// Nodes between the declaration and the root element (DOCTYPE, comments, ...), one a line.
    std::string prolog;
    /// True when the root is the writer's own (it is written afresh, with today's date comment).
    bool ownRoot = true;
    /// A foreign root's start tag as it stood in the file, and its name for the end tag.
    std::string rootStartTag;
    std::string rootName;
    /// The root's children before the first lexeme element (meta, metadata, comments, ...).
    std::string head;
    /// The root's children after the last entry.
    std::string tail;
    /// Nodes after the root element.
    std::string epilog;

    /// Another program's file as it was read, so that saving keeps its layout byte for byte
    /// outside the entries that changed; null for a file in the program's own layout and for a
    /// file that was not UTF-8.
    std::shared_ptr<const PlsSource> source;
    /// The bookmark of the record that the source's first entry gave, in the table that holds
    /// the frame; the records of the following entries have the following bookmarks.
    std::uint32_t sourceFirstBookmark = 0;

    /// Whether both frames write the same markup around the entries (the source aside).
    bool sameOutside(const PlsFrame &other) const
    {
        return declaration == other.declaration && prolog == other.prolog && ownRoot == other.ownRoot
            && rootStartTag == other.rootStartTag && rootName == other.rootName && head == other.head
            && tail == other.tail && epilog == other.epilog;
    }
};

} // namespace lexorama::lexicon
