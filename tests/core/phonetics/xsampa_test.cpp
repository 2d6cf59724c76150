/*
 * Checks that IPA and X-SAMPA convert into each other without loss. The material comes from the
 * converter's own symbol table, the built-in phoneme alphabet, the replacements of the built-in
 * rule files and a file of checked transcriptions. roundTrip converts one way and back, fails the
 * test if either direction reports unknown symbols, and returns the re-read IPA for the caller to
 * compare. Word cases check that multi-character symbols are matched whole in both directions. The
 * last tests cover alternative spellings accepted on input, and unknown characters, which are
 * reported with their character position and copied into the output unchanged.
 */
#include "phonetics/xsampa.h"

#include "common/resources.h"
#include "phonetics/phoneme_alphabet.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace lexorama::phonetics {
namespace {

std::string roundTrip(std::string_view ipa)
{
    const AlphabetConversion there = XSampa::fromIpa(ipa);
    // The message is built only when the check fails, so front() is reached only then.
    EXPECT_TRUE(there.ok()) << ipa << ": " << there.unknown.front().describe();
    const AlphabetConversion back = XSampa::toIpa(there.text);
    EXPECT_TRUE(back.ok()) << there.text;
    return back.text;
}

// Lines of a built-in rule file's replacements, without the markers and the "#" signs.
std::vector<std::string> builtInReplacements(std::string_view file)
{
    std::vector<std::string> out;
    // The whole resource is copied into a stream so it can be split with getline.
    std::istringstream lines{std::string(*resources::find(file))};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t eq = line.find('=');
        // Lines starting with ';' and lines with no '=' carry no replacement and are skipped.
        if (line.starts_with(';') || eq == std::string::npos)
            continue;
        std::string replacement;
        // The replacement is everything after the first '='; each '#' is dropped, and so is a
        // trailing '\r' from CRLF line endings.
        for (const char c : line.substr(eq + 1))
            if (c != '#' && c != '\r')
                replacement += c;
        // Each marker is erased wherever it occurs, so "<w>ab</w>" becomes "ab".
        for (const std::string_view marker : {"</w>", "<w>"})
            for (std::size_t at; (at = replacement.find(marker)) != std::string::npos;)
                replacement.erase(at, marker.size());
        out.push_back(replacement);
    }
    return out;
}

// No two symbols may share a spelling in either alphabet, and each symbol on its own must convert
// to its partner exactly.
TEST(XSampaTest, EachSymbolHasOneSpellingInEachAlphabet)
{
    std::set<std::string_view> ipa;
    std::set<std::string_view> xsampa;
    for (const XSampaSymbol &s : XSampa::symbols()) {
        EXPECT_TRUE(ipa.insert(s.ipa).second) << s.ipa;
        EXPECT_TRUE(xsampa.insert(s.xsampa).second) << s.xsampa;
        EXPECT_EQ(XSampa::fromIpa(s.ipa).text, s.xsampa) << s.ipa;
        EXPECT_EQ(XSampa::toIpa(s.xsampa).text, s.ipa) << s.xsampa;
    }
}

TEST(XSampaTest, EverySymbolOfTheBuiltInAlphabetGoesThereAndBack)
{
    const PhonemeAlphabet alphabet;
    for (const PhonemeAlphabet::Row &row : alphabet.rows()) {
        // Rows with an empty symbol and the "˭" row are left out. "@" is not read back as itself
        // but as "ə".
        if (row.symbol.empty() || row.symbol == "˭")
            continue;
        EXPECT_EQ(roundTrip(row.symbol), row.symbol == "@" ? "ə" : row.symbol);
    }
}

TEST(XSampaTest, EveryReplacementOfTheBuiltInRulesGoesThereAndBack)
{
    for (const char *file : {"phonetics/rules.txt", "phonetics/fixes.txt"})
        for (const std::string &replacement : builtInReplacements(file))
            EXPECT_EQ(roundTrip(replacement), replacement);
}

TEST(XSampaTest, EveryCheckedTranscriptionGoesThereAndBack)
{
    std::istringstream lines(lexorama::test::readFile(lexorama::test::dataFile("phonetics/checked_words.tsv")));
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // The IPA is the text after the first tab; on a line without a tab, find gives npos, npos
        // + 1 wraps to 0, and the whole line is used.
        const std::string ipa = line.substr(line.find('\t') + 1);
        EXPECT_EQ(roundTrip(ipa), ipa);
    }
    // Guards against a missing or truncated data file making the loop pass with nothing checked.
    EXPECT_GT(count, 300u);
}

struct Spelled {
    const char *ipa;
    const char *xsampa;
};

class XSampaWords : public ::testing::TestWithParam<Spelled> {};

// A tie-barred affricate such as "t͡ɕ" must become one X-SAMPA symbol, not its letters one by one,
// and it must be read back the same way.
TEST_P(XSampaWords, AreSpelledByTheLongestSymbols)
{
    EXPECT_EQ(XSampa::fromIpa(GetParam().ipa).text, GetParam().xsampa);
    EXPECT_EQ(XSampa::toIpa(GetParam().xsampa).text, GetParam().ipa);
}

INSTANTIATE_TEST_SUITE_P(Russian, XSampaWords, ::testing::Values(
    Spelled{"vɐdˈa", "v6d\"a"},
    Spelled{"ɕːˈukə", "s\\:\"uk@"},
    Spelled{"t͡ɕˈas", "t_s\\\"as"},
    Spelled{"ɐt͡sˈɛ", "6t_s\"E"},
    Spelled{"mʲˈæsə", "m'\"{s@"},
    Spelled{"ʐᵻvlʲˈɵ", "z`I\\vl'\"8"},
    Spelled{"dʲɪˈɕːik ˈa", "d'I\"s\\:ik \"a"},
    Spelled{"sʲˌɪmʲ", "s'%Im'"}));

TEST(XSampaTest, OtherCommonSpellingsAreReadToo)
{
    // toIpa also accepts the "_j" and "_~" diacritic forms.
    EXPECT_EQ(XSampa::toIpa("t_jo_~").text, "tʲo\u0303");
    EXPECT_EQ(XSampa::toIpa("Pn_=").text, "ʋn̩");
    // ASCII "g" and ":" pass through fromIpa unchanged, but toIpa turns them into the IPA script g
    // and the length mark.
    EXPECT_EQ(XSampa::fromIpa("go:").text, "go:");
    EXPECT_EQ(XSampa::toIpa("go:").text, "ɡoː");
    EXPECT_EQ(XSampa::fromIpa("ʧaʤ").text, "tSadZ");
}

// Positions count characters from 1: the tie bar in "pɪ͡jə" is character 3, and in "a||" the first
// bar, at character 2, is reported.
TEST(XSampaTest, ASpellingThatWouldRunIntoTheNextIsReported)
{
    const AlphabetConversion tie = XSampa::fromIpa("pɪ͡jə");
    ASSERT_EQ(tie.unknown.size(), 1u);
    EXPECT_EQ(tie.unknown[0].describe(), "«\u0361» (U+0361), знак 3");
    const AlphabetConversion bars = XSampa::fromIpa("a||");
    ASSERT_EQ(bars.unknown.size(), 1u);
    EXPECT_EQ(bars.unknown[0].describe(), "«|» (U+007C), знак 2");
}

TEST(XSampaTest, ASymbolWithoutSpellingIsReportedWhereItStandsAndKept)
{
    // "ˈ" at character 2 is converted to '"', while "˭" at 3 and the Cyrillic "ж" at 5 are
    // reported and kept in place.
    const AlphabetConversion ipa = XSampa::fromIpa("tˈ˭aж");
    ASSERT_EQ(ipa.unknown.size(), 2u);
    EXPECT_EQ(ipa.unknown[0].describe(), "«˭» (U+02ED), знак 3");
    EXPECT_EQ(ipa.unknown[1].describe(), "«ж» (U+0436), знак 5");
    EXPECT_EQ(ipa.text, "t\"˭aж");

    // The same applies in the other direction: "*" has no IPA spelling and stays in the text.
    const AlphabetConversion xsampa = XSampa::toIpa("a*b");
    ASSERT_EQ(xsampa.unknown.size(), 1u);
    EXPECT_EQ(xsampa.unknown[0].describe(), "«*» (U+002A), знак 2");
    EXPECT_EQ(xsampa.text, "a*b");
}

} // namespace
} // namespace lexorama::phonetics
