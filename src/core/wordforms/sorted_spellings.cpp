#include "wordforms/sorted_spellings.h"

#include "wordforms/cp1251.h"

#include <algorithm>
#include <compare>

namespace lexorama::wordforms {

namespace {

// ё is looked up as е.
constexpr char kYoAsChar = static_cast<char>(cp1251::kYo);
constexpr char kYeAsChar = '\xE5';

/// keyOf(spelling) compared with key, byte by byte as std::string compares, without making
/// the key: the search compares a line at every step.
std::strong_ordering compareKeyOf(std::string_view spelling, std::string_view key)
{
    std::size_t k = 0;
    for (const char c : spelling) {
        if (c == '\'')
            continue;
        if (k == key.size())
            return std::strong_ordering::greater;
        const auto mine = static_cast<unsigned char>(c == kYoAsChar ? kYeAsChar : c);
        const auto wanted = static_cast<unsigned char>(key[k++]);
        if (mine != wanted)
            return mine <=> wanted;
    }
    return k == key.size() ? std::strong_ordering::equal : std::strong_ordering::less;
}

} // namespace

std::string SortedSpellings::keyOf(std::string_view spelling)
{
    std::string key;
    key.reserve(spelling.size());
    for (const char c : spelling)
        if (c != '\'')
            key += c == kYoAsChar ? kYeAsChar : c;
    return key;
}

std::size_t SortedSpellings::nextLine(std::size_t start) const
{
    const std::size_t newline = text_.find('\n', start);
    return newline == std::string_view::npos ? text_.size() : newline + 1;
}

std::string_view SortedSpellings::lineAt(std::size_t start) const
{
    std::string_view line(text_.data() + start, nextLine(start) - start);
    while (line.ends_with('\n') || line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> SortedSpellings::find(std::string_view key) const
{
    // lo: the first line start whose key is not below the wanted one; lo and hi are line starts
    std::size_t lo = 0, hi = text_.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const std::size_t newline = mid == 0 ? std::string_view::npos : text_.rfind('\n', mid - 1);
        const std::size_t start = newline == std::string_view::npos ? 0 : std::max(lo, newline + 1);
        if (compareKeyOf(lineAt(start), key) < 0)
            lo = nextLine(start);
        else
            hi = start;
    }
    std::vector<std::string_view> found;
    for (std::size_t start = lo; start < text_.size() && compareKeyOf(lineAt(start), key) == 0; start = nextLine(start))
        found.push_back(lineAt(start));
    return found;
}

} // namespace lexorama::wordforms
