#include "index/char_key_index.h"

#include "common/utf8.h"
#include "index/dbf7_table.h"
#include "index/dbf_character.h"

#include <algorithm>

namespace lexorama::index {

namespace {

/// A row with the first 16 bytes of its key as two big-endian numbers (8 Cyrillic letters),
/// so that nearly every comparison while sorting is one or two integer comparisons.
struct SortEntry {
    std::uint64_t high;
    std::uint64_t low;
    std::uint32_t row;
    std::uint8_t size; // of the key, at most 255
};

constexpr std::size_t kPrefixBytes = 16;

std::uint64_t bigEndian(std::string_view key, std::size_t from)
{
    std::uint64_t value = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        value = (value << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return value;
}

} // namespace

CharKeyIndex::CharKeyIndex(const Dbf7Table &table, std::size_t column) : table_(table), column_(column)
{
    std::vector<SortEntry> entries;
    entries.reserve(table.recordCount());
    for (std::uint32_t row = 0; row < table.recordCount(); ++row) {
        if (table.isDeleted(row))
            continue;
        const std::string_view k = key(row);
        entries.push_back({bigEndian(k, 0), bigEndian(k, 8), row, static_cast<std::uint8_t>(k.size())});
    }
    // Zero bytes pad the prefixes, so keys with equal prefixes compare on what follows; equal
    // keys stay in table order.
    std::ranges::sort(entries, [this](const SortEntry &a, const SortEntry &b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        if (a.size != b.size || a.size > kPrefixBytes)
            if (const int order = key(a.row).compare(key(b.row)); order != 0)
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
