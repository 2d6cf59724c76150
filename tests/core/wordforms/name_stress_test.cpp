#include "wordforms/name_stress.h"

#include "wordforms/cp1251.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace lexorama::wordforms {
namespace {

std::optional<std::string> stressedName(const NameStress &table, const char *word)
{
    const auto stressed = table.stressed(cp1251::fromUtf8(word));
    return stressed ? std::optional(cp1251::toUtf8(*stressed)) : std::nullopt;
}

TEST(NameStressTest, TheLongestEndingThatLeavesAVowelToStressDecides)
{
    // "а": the vowel before the last; "ина": the last but two; "льд": the last
    const std::string text = cp1251::fromUtf8("а\t1\r\nина\t2\r\nльд\t0\r\n");
    const NameStress table(text);
    struct Row {
        const char *word;
        const char *expected; // "" for none
    };
    for (const Row row : {Row{"вестерфельд", "вестерфе'льд"}, Row{"рябина", "ря'бина"},
                          Row{"дина", "ди'на"},      // "ина" wants three vowels: "а" decides
                          Row{"фельд", "фе'льд"},    // one vowel: it takes the stress
                          Row{"брк", ""},            // no vowel
                          Row{"брекенридж", ""}}) {  // no ending fits
        const auto stressed = stressedName(table, row.word);
        EXPECT_EQ(stressed.value_or(""), row.expected) << row.word;
    }
}

TEST(NameStressTest, RefusesMalformedOrUnsortedTables)
{
    for (const char *bad : {"а 1\n", "\t1\n", "а\t\n", "а\tx\n", "а\t12\n", "б\t1\nа\t1\n", "а\t1\nа\t2\n"}) {
        const std::string text = cp1251::fromUtf8(bad);
        EXPECT_THROW(NameStress{text}, std::runtime_error) << bad;
    }
    EXPECT_NO_THROW(NameStress{""});
}

TEST(NameStressTest, BuiltInTableStressesUnlistedNames)
{
    EXPECT_EQ(stressedName(NameStress::builtIn(), "вестерфельд"), "вестерфе'льд");
    EXPECT_EQ(stressedName(NameStress::builtIn(), "дженнингс"), "дже'ннингс");
}

} // namespace
} // namespace lexorama::wordforms
