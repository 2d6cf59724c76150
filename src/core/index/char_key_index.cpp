#include "index/char_key_index.h"

#include "common/utf8.h"
#include "index/dbf7_table.h"
#include "index/dbf_character.h"

#include <algorithm>

namespace lexorama::index {

CharKeyIndex::CharKeyIndex(const Dbf7Table &table, std::size_t column) : table_(table), column_(column)
{
    rows_.reserve(table.recordCount());
    for (std::uint32_t row = 0; row < table.recordCount(); ++row)
        if (!table.isDeleted(row))
            rows_.push_back(row);
    std::ranges::stable_sort(rows_, {}, [this](std::uint32_t row) { return key(row); });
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
