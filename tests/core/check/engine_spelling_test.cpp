// Transcriptions written for each engine: the longest symbol of the table first, mapped symbols
// replaced, symbols without an equivalent kept and listed, espeak-ng's codes separated.
#include "check/engine_spelling.h"

#include <gtest/gtest.h>

namespace lexorama::check {
namespace {

struct SpellingCase {
    const char *engine;
    const char *ipa;
    const char *written;
    std::size_t changed;
};

class EngineSpellingCases : public testing::TestWithParam<SpellingCase> {};

TEST_P(EngineSpellingCases, WritesTheEnginesSymbols)
{
    const EngineProfile profile = *EngineProfile::named(GetParam().engine);
    const EngineText text = EngineSpelling(profile).spell(GetParam().ipa);
    EXPECT_EQ(text.text, GetParam().written);
    EXPECT_EQ(text.changed.size(), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(Engines, EngineSpellingCases, testing::Values(
    SpellingCase{"polly", "sɐbˈakə", "sabˈakə", 1},
    SpellingCase{"polly", "ɡʲerˈoj ɡˈod", "ɡʲerˈoj gˈod", 1},   // ɡʲ stays U+0261, plain г is ASCII
    SpellingCase{"polly", "ɕːˈukə", "ɕ:ˈukə", 1},
    SpellingCase{"polly", "tʰˈom", "tʰˈom", 1},                // no equivalent: kept
    SpellingCase{"azure", "ɡʲerˈoj", "gʲɛrˈɔj", 3},
    SpellingCase{"azure", "ʲɪj ˈe", "jɪj.ˈɛ", 3},
    SpellingCase{"azure", "t͡sˈarʲ", "t͡sˈarʲ", 0},
    SpellingCase{"google", "ʐɨˈzʲnʲ", "ʒɨˈzʲnʲ", 1},
    SpellingCase{"espeak-ng", "sɐbˈakə", "s|V|b|'A|k|@", 3},
    SpellingCase{"espeak-ng", "ɕːˈukə zʲˈæ", "S;|'u|k|@ z;|'A", 5},
    SpellingCase{"espeak-ng", "mʲˈe.tər", "m;|'e|t|@|r", 4}));

TEST(EngineSpelling, ReadsTheLongestSymbolFirst)
{
    const EngineProfile profile = *EngineProfile::named("polly");
    const EngineSpelling spelling(profile);
    const std::vector<SymbolUse> symbols = spelling.read("t͡ɕˈa\u0306ɕː");
    ASSERT_EQ(symbols.size(), 5u);
    EXPECT_EQ(symbols[0].length, std::string_view("t͡ɕ").size());
    EXPECT_TRUE(symbols[2].known);
    EXPECT_FALSE(symbols[3].known); // the breve Polly does not read
    EXPECT_EQ(symbols[3].length, 2u);
    ASSERT_NE(symbols[4].mapping, nullptr);
    EXPECT_EQ(symbols[4].mapping->to, "ɕ:");
}

} // namespace
} // namespace lexorama::check
