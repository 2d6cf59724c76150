#include "common/text_case.h"

#include <gtest/gtest.h>

#include <string>

namespace lexorama {
namespace {

struct CaseRow {
    const char *text;
    const char *lower;
    const char *upper;
    const char *capitalized;
};

void PrintTo(const CaseRow &row, std::ostream *out)
{
    *out << row.text;
}

class TextCaseTest : public ::testing::TestWithParam<CaseRow> {};

TEST_P(TextCaseTest, MapsAsUnicodeSays)
{
    const CaseRow &row = GetParam();
    EXPECT_EQ(toLower(row.text), row.lower);
    EXPECT_EQ(toUpper(row.text), row.upper);
    EXPECT_EQ(capitalizeFirst(row.text), row.capitalized);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCaseTest,
    ::testing::Values(
        CaseRow{"москва", "москва", "МОСКВА", "Москва"},
        CaseRow{"ёлка", "ёлка", "ЁЛКА", "Ёлка"},
        CaseRow{"ЁЖИК", "ёжик", "ЁЖИК", "ЁЖИК"},           // the rest is never lower-cased
        CaseRow{"Санкт-Петербург", "санкт-петербург", "САНКТ-ПЕТЕРБУРГ", "Санкт-Петербург"},
        CaseRow{"собАка", "собака", "СОБАКА", "СобАка"},    // stress capitals go with lower case
        CaseRow{"straße", "straße", "STRASSE", "Straße"},   // ß grows into two letters
        CaseRow{"ßtraße", "ßtraße", "SSTRASSE", "Sstraße"}, // its title case is «Ss»
        CaseRow{"ǆungla", "ǆungla", "ǄUNGLA", "ǅungla"},    // the digraph has a title case of its own
        CaseRow{"ΟΔΟΣ", "οδος", "ΟΔΟΣ", "ΟΔΟΣ"},            // final sigma at the end of a word
        CaseRow{"ΣΑΣ ΟΔΟΣ", "σας οδος", "ΣΑΣ ΟΔΟΣ", "ΣΑΣ ΟΔΟΣ"},
        CaseRow{"İstanbul", "i̇stanbul", "İSTANBUL", "İstanbul"}, // no Turkish rules: i + dot above
        CaseRow{"istanbul", "istanbul", "ISTANBUL", "Istanbul"},
        CaseRow{"«москва»", "«москва»", "«МОСКВА»", "«москва»"}, // only the very first character
        CaseRow{"𐐨𐐯", "𐐨𐐯", "𐐀𐐇", "𐐀𐐯"},                   // four-byte letters (Deseret)
        CaseRow{"ПЯТЬ Жуков", "пять жуков", "ПЯТЬ ЖУКОВ", "ПЯТЬ Жуков"},          // А..П and Р..Я
        CaseRow{"ЂАЉѠ", "ђаљѡ", "ЂАЉѠ", "ЂАЉѠ"},           // Cyrillic beyond the Russian letters
        CaseRow{"", "", "", ""}));

TEST(TextCaseTest, CapitalizeFirstLeavesTextThatIsNotUtf8AsItIs)
{
    const std::string broken = "\xFF" "абв";
    EXPECT_EQ(capitalizeFirst(broken), broken);
    EXPECT_EQ(capitalizeFirst("а\xFF"), "А\xFF");
}

} // namespace
} // namespace lexorama
