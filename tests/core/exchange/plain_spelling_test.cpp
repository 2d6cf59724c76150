// Spellings without the stress notation, for engines that match graphemes as written.
#include "exchange/plain_spelling.h"

#include <gtest/gtest.h>

namespace lexorama::exchange {
namespace {

struct SpellingCase {
    const char *written;
    std::vector<std::string> plain;
};

class PlainSpelling : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(PlainSpelling, TakesOutTheStressCapitals)
{
    EXPECT_EQ(plainSpellings(GetParam().written), GetParam().plain) << GetParam().written;
}

INSTANTIATE_TEST_SUITE_P(Words, PlainSpelling, ::testing::Values(
    SpellingCase{"собАка", {"собака"}},
    SpellingCase{"собака", {"собака"}},
    SpellingCase{"ещЁ", {"ещё"}},
    SpellingCase{"МосквА", {"Москва"}},                  // a consonant capital is a capital
    SpellingCase{"ОлЕг", {"Олег"}},                      // the stress is elsewhere: О is a capital
    SpellingCase{"Атлас", {"Атлас", "атлас"}},           // capital or stress: both
    SpellingCase{"Ёлка", {"Ёлка", "ёлка"}},
    SpellingCase{"НАТО", {"НАТО"}},                      // a word in capitals stays
    SpellingCase{"iPhone", {"iPhone"}},
    SpellingCase{"крАсная рЫба", {"красная рыба"}},
    SpellingCase{"кто-нибУдь", {"кто-нибудь"}},
    SpellingCase{"г`азопровОд", {"г`азопровод"}},
    SpellingCase{"Алая зАря", {"Алая заря", "алая заря"}},
    SpellingCase{"", {""}}));

} // namespace
} // namespace lexorama::exchange
