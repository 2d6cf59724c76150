#include "wordforms/sorted_spellings.h"
#include "wordforms/cp1251.h"

#include <gtest/gtest.h>

namespace lexorama::wordforms {
namespace {

std::vector<std::string> found(const SortedSpellings &list, std::string_view utf8Key)
{
    std::vector<std::string> out;
    for (const std::string_view s : list.find(SortedSpellings::keyOf(cp1251::fromUtf8(utf8Key))))
        out.push_back(cp1251::toUtf8(s));
    return out;
}

TEST(SortedSpellingsTest, FindsEveryStressedSpellingOfAForm)
{
    // sorted by key: ё counts as е, the stress mark not at all
    const std::string text = cp1251::fromUtf8("а'нна\r\nатла'с\r\nа'тлас\r\nёлкин\r\nелки'н\r\nшопе'н\r\nшопе'на");
    const SortedSpellings list(text);
    using Spellings = std::vector<std::string>;
    EXPECT_EQ(found(list, "анна"), Spellings{"а'нна"});                  // first line
    EXPECT_EQ(found(list, "атлас"), (Spellings{"атла'с", "а'тлас"}));    // a homograph: both, in order
    EXPECT_EQ(found(list, "ёлкин"), (Spellings{"ёлкин", "елки'н"}));
    EXPECT_EQ(found(list, "шопена"), Spellings{"шопе'на"});              // last line, no line end
    EXPECT_EQ(found(list, "шопен"), Spellings{"шопе'н"});                // a prefix of the next key
    EXPECT_EQ(found(list, "бах"), Spellings{});
    EXPECT_EQ(found(list, "яков"), Spellings{});                         // after the last
    EXPECT_EQ(found(SortedSpellings(""), "анна"), Spellings{});
}

} // namespace
} // namespace lexorama::wordforms
