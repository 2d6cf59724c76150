#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorama::index {

class Dbf7Table;

/// An ascending index on one character field of a Dbf7Table, such as "IndexDic" on grapheme.
///
/// Keys compare as dBASE compares character keys: the stored bytes in unsigned byte order, with
/// trailing blanks ignored. For UTF-8 that is code point order and it tells letter case apart
/// ("Дом" sorts before "дом" and does not equal it). Rows with the same key keep table order.
/// Deleted rows are left out. The index reads the table's keys in place: the table must outlive
/// it, and it must be built again after the table changes.
class CharKeyIndex {
public:
    CharKeyIndex(const Dbf7Table &table, std::size_t column);

    /// Rows in key order.
    std::span<const std::uint32_t> rows() const { return rows_; }

    /// Rows whose key equals word, in table order. The word is cut to the field's width as a
    /// stored value would be.
    std::span<const std::uint32_t> lookup(std::string_view word) const;

    /// For each word, the positions [first, last) in rows() of the rows lookup() gives for it.
    /// Much faster than a lookup per word for a large batch: the words are taken in key order,
    /// each search starting where the one before ended, so it reads few keys of the table.
    std::vector<std::pair<std::size_t, std::size_t>> lookupMany(std::span<const std::string_view> words) const;

    /// Rows whose key lies between low and high, both included, in key order.
    std::span<const std::uint32_t> range(std::string_view low, std::string_view high) const;

private:
    std::string_view key(std::uint32_t row) const;
    std::string_view asKey(std::string_view word) const;
    std::size_t lowerBound(std::string_view key) const;
    std::size_t upperBound(std::string_view key) const;
    template <typename Before>
    std::size_t gallop(std::size_t from, Before before) const;

    const Dbf7Table &table_;
    std::size_t column_;
    std::vector<std::uint32_t> rows_;
};

} // namespace lexorama::index
