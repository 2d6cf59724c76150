#pragma once

#include "index/char_key_index.h"
#include "index/dbf7_table.h"
#include "index/full_texts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexorama::index {

/// The dictionary index of the voice: the dBASE table of (grapheme, phoneme, lexname) rows, one
/// per lexeme of the active dictionaries, with its ordered index "IndexDic" on grapheme.
///
/// Comparisons are exact and cannot be fooled by the field widths: a word, transcription or
/// dictionary name longer than its field is compared in full when the index was built in this
/// run or loaded from a file that keeps the full texts (in the table's trailer, see
/// FullTextsBlock), and cut to the field's width like the stored value otherwise (a file of an
/// older version). Trailing blanks do not count, as dBASE drops them.
class DictionaryIndex {
public:
    DictionaryIndex();
    ~DictionaryIndex();
    DictionaryIndex(DictionaryIndex &&) noexcept;
    DictionaryIndex &operator=(DictionaryIndex &&) noexcept;

    bool isOpen() const { return table_ != nullptr; }
    /// Takes the rows of a built or loaded table and orders them by word ("IndexDic"). The full
    /// texts of a built index go into the table's trailer, so that a saved index keeps them; a
    /// loaded table gives back those its trailer holds. The table must have the dictionary
    /// index's fields (see dictionaryIndexLayoutError).
    void open(Dbf7Table table, FullTexts full = {});
    /// Drops the table and its index; the index is closed afterwards.
    void close();

    /// The table, its trailer holding the full texts as they are now; isOpen() must hold.
    const Dbf7Table &table() const;
    std::uint32_t rowCount() const;

    /// Rows whose word equals word as a whole, in index order (table order within one word).
    std::vector<std::uint32_t> lookup(std::string_view word) const;
    /// The rows of many words: those of the i-th word are rows[starts[i]] to rows[starts[i + 1]].
    struct WordRows {
        std::vector<std::uint32_t> rows;
        std::vector<std::size_t> starts;
        std::span<const std::uint32_t> of(std::size_t word) const
        {
            return std::span<const std::uint32_t>(rows).subspan(starts[word], starts[word + 1] - starts[word]);
        }
    };
    /// lookup() of each word, much faster than one lookup per word for a large batch.
    WordRows lookupMany(std::span<const std::string_view> words) const;

    /// The transcription of the first row for word in index order, if the index holds the word.
    std::optional<std::string> phonemeOf(std::string_view word) const;

    /// The row's values: the full texts when known, the stored ones otherwise.
    std::string_view grapheme(std::uint32_t row) const;
    std::string_view phoneme(std::uint32_t row) const;
    std::string_view lexname(std::uint32_t row) const;

    /// Gives a row a new transcription (a synchronisation wrote it into the row's dictionary):
    /// stored cut to the field's width, kept whole with the full texts when they are complete.
    void setPhoneme(std::uint32_t row, std::string_view text);

    bool phonemeEquals(std::uint32_t row, std::string_view text) const;
    bool lexnameEquals(std::uint32_t row, std::string_view text) const;

private:
    std::string_view full(std::size_t column, std::uint32_t row) const;
    bool equals(std::size_t column, std::uint32_t row, std::string_view text) const;

    std::unique_ptr<Dbf7Table> table_;
    std::unique_ptr<CharKeyIndex> byWord_;
    FullTexts full_;
    mutable bool trailerStale_ = false; // the full texts changed since the trailer was written
};

} // namespace lexorama::index
