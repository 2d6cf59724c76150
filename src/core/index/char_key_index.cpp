#include "index/char_key_index.h"

#include "common/utf8.h"
#include "index/dbf7_table.h"
#include "index/dbf_character.h"

#include <algorithm>
#include <numeric>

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

// The first position from `from` on whose row is not `before` (which holds for a leading part
// of rows_), found by steps that double and then a binary search in the last step.
template <typename Before>
std::size_t CharKeyIndex::gallop(std::size_t from, Before before) const
{
    std::size_t end = from;
    for (std::size_t step = 1; end < rows_.size() && before(rows_[end]); step *= 2) {
        from = end + 1;
        end = from + step;
    }
    end = std::min(end, rows_.size());
    const auto it = std::partition_point(rows_.begin() + static_cast<std::ptrdiff_t>(from),
                                         rows_.begin() + static_cast<std::ptrdiff_t>(end), before);
    return static_cast<std::size_t>(it - rows_.begin());
}

std::vector<std::pair<std::size_t, std::size_t>> CharKeyIndex::lookupMany(std::span<const std::string_view> words) const
{
    std::vector<std::string_view> keys;
    keys.reserve(words.size());
    for (const std::string_view word : words)
        keys.push_back(asKey(word));
    std::vector<std::uint32_t> order(words.size());
    std::iota(order.begin(), order.end(), 0u);
    std::ranges::sort(order, {}, [&](std::uint32_t i) { return keys[i]; });
    std::vector<std::pair<std::size_t, std::size_t>> ranges(words.size());
    std::size_t from = 0; // every row before it has a key below the next word's
    const std::uint32_t *previous = nullptr;
    for (const std::uint32_t &i : order) {
        if (previous && keys[*previous] == keys[i]) {
            ranges[i] = ranges[*previous];
            continue;
        }
        const std::size_t first = gallop(from, [&](std::uint32_t row) { return key(row) < keys[i]; });
        const std::size_t last = gallop(first, [&](std::uint32_t row) { return key(row) <= keys[i]; });
        ranges[i] = {first, last};
        from = last;
        previous = &i;
    }
    return ranges;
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
