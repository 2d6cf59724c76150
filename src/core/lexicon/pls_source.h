#pragma once

#include "lexicon/entry_style.h"
#include "lexicon/pls_frame.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::lexicon {

/// Another program's PLS file as it was read: one copy of its bytes and where each entry stands
/// in them, so that saving it again can copy what did not change byte for byte (declaration,
/// byte-order mark, line ends, indentation, entities as written) and lay out new entries as the
/// file lays out its own.
///
/// The bytes are cut into pieces: what stands before the entries, one piece per entry (the white
/// space and the nodes without content since the entry before, then the entry itself), and what
/// follows the last entry. An entry's piece moves with it when the records are written in
/// another order and goes with it when its record is deleted.
struct PlsSource {
    struct Entry {
        std::uint32_t begin = 0; ///< The "<" of the entry's start tag.
        std::uint32_t end = 0;   ///< Just past its end tag.
    };

    std::string bytes;
    std::vector<Entry> entries;
    /// Where the first entry's piece begins: everything before it stands before the entries.
    std::size_t entriesBegin = 0;
    /// Where entries added after the last one go: everything after stays at the end.
    std::size_t entriesEnd = 0;
    /// Where the root's start tag begins.
    std::size_t root = 0;
    /// False when the root is an empty-element tag, which cannot take entries.
    bool takesEntries = true;
    /// How the file lays out its entries, for the ones written anew.
    EntryStyle style;
    /// The frame the reader made of the file: a table whose frame has changed since (a root
    /// attribute rewritten) no longer matches the bytes outside the entries.
    PlsFrame outside;

    /// Where entry k's piece begins.
    std::size_t pieceBegin(std::size_t k) const { return k == 0 ? entriesBegin : entries[k - 1].end; }
    std::string_view piece(std::size_t k) const
    {
        return std::string_view(bytes).substr(pieceBegin(k), entries[k].end - pieceBegin(k));
    }

    /// Made from a file's bytes and the offsets the reader found: each entry's start tag, the
    /// first "lexeme" child of the root (none when the root has none), the root's start tag.
    /// Null when the file is too large to be measured in 32-bit offsets.
    static std::shared_ptr<const PlsSource> make(std::string bytes, const std::vector<std::size_t> &entryBegins,
                                                 std::optional<std::size_t> firstLexeme, std::size_t root,
                                                 const PlsFrame &outside);
};

} // namespace lexorama::lexicon
