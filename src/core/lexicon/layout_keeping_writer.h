#pragma once

#include <optional>
#include <string>

namespace lexorama::lexicon {

class RecordTable;

/// Writes a table read from another program's file in that file's own layout: what stands
/// outside the entries, and every entry whose record did not change, come out byte for byte as
/// read; a changed entry is edited in its own bytes (EntryPatch), or, when its markup changed
/// too, written anew from that markup in the file's layout; a record added since is laid out as
/// the file lays out its entries; a deleted record's entry goes, with the white space and
/// the nodes without content before it. Records are written in the order the table gives them,
/// as the PLS writer writes them (an entry keeps what stood before it when it moves).
class LayoutKeepingWriter {
public:
    /// The file's bytes with the records the table shows, in its present order, or with every
    /// record it holds in the order they were added (allStored). Nothing when the table keeps
    /// no source, or when what it holds can no longer be written in the source's bytes (its frame
    /// changed in more than the root's start tag, a record added to a root without end tag): the
    /// PLS writer then writes the file in the program's own layout.
    static std::optional<std::string> write(const RecordTable &table, bool allStored);
};

} // namespace lexorama::lexicon
