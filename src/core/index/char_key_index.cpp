#include "index/char_key_index.h"

#include "common/utf8.h"
#include "index/dbf7_table.h"
#include "index/dbf_character.h"

#include <algorithm>

namespace lexorama::index {

namespace {

/// A row with the first 8 bytes of its key as a big-endian number, so that most comparisons
/// while sorting are one integer comparison.
struct SortEntry {
    std::uint64_t prefix;
    std::uint32_t row;
};

std::uint64_t prefixOf(std::string_view key)
{
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return prefix;
}

} // namespace

CharKeyIndex::CharKeyIndex(const Dbf7Table &table, std::size_t column) : table_(table), column_(column)
{
    std::vector<std::string_view> keys(table.recordCount());
    std::vector<SortEntry> entries;
    entries.reserve(table.recordCount());
    for (std::uint32_t row = 0; row < table.recordCount(); ++row) {
        if (table.isDeleted(row))
            continue;
        keys[row] = key(row);
        entries.push_back({prefixOf(keys[row]), row});
    }
    // Equal keys stay in table order: the row number decides last.
    std::ranges::sort(entries, [&keys](const SortEntry &a, const SortEntry &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (const int order = keys[a.row].compare(keys[b.row]); order != 0)
            return order < 0;
        return a.row < b.row;
    });
    rows_.reserve(entries.size());
    for (const SortEntry &entry : entries)
        rows_.push_back(entry.row);
}

std::span<const std::uint32_t> CharKeyIndex::lookup(std::string_view word) const
{
    return range(word, word);
}

std::span<const std::uint32_t> CharKeyIndex::range(std::string_view low, std::string_view high) const
{
    const std::size_t first = lowerBound(asKey(low));
    const std::size_t last = std::max(first, upperBound(asKey(high)));
    return std::span<const std::uint32_t>(rows_).subspan(first, last - first);
}

std::string_view CharKeyIndex::key(std::uint32_t row) const
{
    return table_.value(row, column_);
}

std::string_view CharKeyIndex::asKey(std::string_view word) const
{
    return withoutTrailingBlanks(utf8::cutToWidth(word, table_.fields()[column_].width));
}

std::size_t CharKeyIndex::lowerBound(std::string_view wanted) const
{
    const auto it = std::ranges::lower_bound(rows_, wanted, {}, [this](std::uint32_t row) { return key(row); });
    return static_cast<std::size_t>(it - rows_.begin());
}

std::size_t CharKeyIndex::upperBound(std::string_view wanted) const
{
    const auto it = std::ranges::upper_bound(rows_, wanted, {}, [this](std::uint32_t row) { return key(row); });
    return static_cast<std::size_t>(it - rows_.begin());
}

} // namespace lexorama::index
