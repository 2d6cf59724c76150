#include "wordforms/name_stress.h"

#include "common/resources.h"
#include "wordforms/cp1251.h"

#include <algorithm>
#include <stdexcept>

namespace lexorama::wordforms {

NameStress::NameStress(std::string_view table)
{
    for (std::size_t start = 0, line = 1; start < table.size(); ++line) {
        std::size_t end = std::min(table.find('\n', start), table.size());
        std::string_view text = table.substr(start, end - start);
        start = end + 1;
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        const std::size_t tab = text.find('\t');
        if (tab == 0 || tab == std::string_view::npos || text.size() != tab + 2 || text[tab + 1] < '0' || text[tab + 1] > '9')
            throw std::runtime_error("name stress table, line " + std::to_string(line) + ": not \"ending<TAB>digit\"");
        const std::string_view ending = text.substr(0, tab);
        if (!endings_.empty() && endings_.back().first >= ending)
            throw std::runtime_error("name stress table, line " + std::to_string(line) + ": out of order");
        endings_.emplace_back(ending, static_cast<std::uint8_t>(text[tab + 1] - '0'));
        longest_ = std::max(longest_, ending.size());
    }
}

const NameStress &NameStress::builtIn()
{
    static const NameStress stress(resources::required("wordforms/name_stress.txt"));
    return stress;
}

std::optional<unsigned> NameStress::vowelsAfterStress(std::string_view ending) const
{
    const auto found = std::lower_bound(endings_.begin(), endings_.end(), ending,
                                        [](const auto &entry, std::string_view key) { return entry.first < key; });
    if (found == endings_.end() || found->first != ending)
        return std::nullopt;
    return found->second;
}

std::optional<std::string> NameStress::stressed(std::string_view word) const
{
    std::vector<std::size_t> vowels;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (cp1251::isLowerVowel(static_cast<unsigned char>(word[i])))
            vowels.push_back(i);
    if (vowels.empty())
        return std::nullopt;
    std::string spelling(word);
    if (vowels.size() == 1) {
        spelling.insert(vowels.front() + 1, 1, '\'');
        return spelling;
    }
    for (std::size_t n = std::min(longest_, word.size()); n > 0; --n) {
        const auto after = vowelsAfterStress(word.substr(word.size() - n));
        if (after && *after < vowels.size()) {
            spelling.insert(vowels[vowels.size() - 1 - *after] + 1, 1, '\'');
            return spelling;
        }
    }
    return std::nullopt;
}

} // namespace lexorama::wordforms
