// The rule matcher (literal index, letter maps, literal shortcuts) against the plain in-order
// application of every rule: both must give the same text, or fail at the same line.
#include "phonetics/rule_error.h"
#include "phonetics/rule_matcher.h"
#include "phonetics/transcriber.h"
#include "plain_rule_pass.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace lexorama::phonetics {
namespace {

/// What a rule pass gave: the text, or the line of the rule that stopped it.
struct Outcome {
    std::string text;
    std::size_t errorLine = 0;
    bool operator==(const Outcome &) const = default;
};

template <typename Pass>
Outcome outcomeOf(Pass &&pass)
{
    try {
        return {pass(), 0};
    } catch (const RuleError &e) {
        return {"", e.line()};
    }
}

/// One rule list compiled both ways.
class BothPasses {
public:
    explicit BothPasses(const RuleList &rules) : matcher_(rules), reference_(rules) {}

    void expectSameResult(const std::string &text) const
    {
        const Outcome indexed = outcomeOf([&] {
            std::string s = text;
            matcher_.apply(s);
            return s;
        });
        const Outcome plain = outcomeOf([&] { return reference_.apply(text); });
        EXPECT_EQ(indexed, plain) << "text: «" << text << "» gave «" << indexed.text << "» (error at line "
                                  << indexed.errorLine << "), the plain pass «" << plain.text
                                  << "» (error at line " << plain.errorLine << ")";
    }

private:
    RuleMatcher matcher_;
    test::PlainRulePass reference_;
};

RuleList loaded(const std::string &text)
{
    RuleList list = RuleList::fromText(text);
    list.toLoadedForm();
    return list;
}

template <std::size_t N>
std::string pick(std::mt19937 &random, const char *const (&choices)[N])
{
    return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

const char *const kTextChars[] = {"а", "б", "в", "г", "д", "е", "ж", "к", "л", "м", "н", "о", "п", "р",
                                  "с", "т", "ь", "ъ", "я", "ё", "А", "О", "Е", "Ё", "У", "Я", "-", "#",
                                  " ", "`", "x", "K", "q", "1", "ɐ", "ə", "ˈ", "ʲ", "ɪ", "t͡s", "ɕː", "ʐ"};

std::string randomText(std::mt19937 &random)
{
    std::string text;
    for (int n = std::uniform_int_distribution<int>(0, 14)(random); n > 0; --n)
        text += pick(random, kTextChars);
    return text;
}

// Bytes that are not UTF-8 (a stray lead byte, a lone continuation byte, one never used) between
// letters, as a piped line of the command line can hold them.
const char *const kStrayBytes[] = {"\xD0", "\x80", "\xFF", "\xE0\xB0"};

std::string randomTextWithStrayBytes(std::mt19937 &random)
{
    std::string text;
    for (int n = std::uniform_int_distribution<int>(1, 14)(random); n > 0; --n)
        text += std::uniform_int_distribution<int>(0, 3)(random) == 0 ? pick(random, kStrayBytes)
                                                                       : pick(random, kTextChars);
    return text;
}

// Pieces of user patterns: letters and the characters rewritten fragments carry, classes,
// quantified groups, braced escapes, look-arounds (written without "=") and inline options.
const char *const kAtoms[] = {"а", "б", "о", "О", "А", "е", "#", " ", "`", "-", "x", "K", "ɐ", "ˈ", ".",
                              "[аб]", "[^а#]", "(а){2}", "(б|о)", "\\x{430}", "\\x{431}", "\\x41", "\\p{Lu}",
                              "\\p{Cyrillic}", "\\w", "\\s", "\\#", "\\ ", "(*pla:а)", "(*plb:б)",
                              "(*nla:о)", "(?:аб)", "\\Qа.\\E", "[[:alpha:]]", "\\N{U+0431}", "\\101"};
const char *const kQuantifiers[] = {"?", "*", "+", "{2}", "{0,1}", "{1,2}", "+?", "{,2}", "{x}"};
const char *const kOptions[] = {"(?i)", "(?x)", "(?-i)", "(?i:а)", "(?^)"};
const char *const kReplacementPieces[] = {"#", "#ɐ#", " ", "`", "а", "б", "О", "x", "ˈ", "ʲ", "-", ""};

std::string randomPattern(std::mt19937 &random)
{
    std::uniform_int_distribution<int> percent(0, 99);
    std::string pattern;
    if (percent(random) < 15)
        pattern += "<w>";
    if (percent(random) < 15)
        pattern += pick(random, kOptions);
    for (int n = std::uniform_int_distribution<int>(1, 4)(random); n > 0; --n) {
        pattern += pick(random, kAtoms);
        if (percent(random) < 25)
            pattern += pick(random, kQuantifiers);
        if (percent(random) < 8)
            pattern += pick(random, kOptions);
    }
    if (percent(random) < 15)
        pattern += "</w>";
    return pattern;
}

std::string randomReplacement(std::mt19937 &random)
{
    std::string replacement;
    for (int n = std::uniform_int_distribution<int>(0, 3)(random); n > 0; --n)
        replacement += pick(random, kReplacementPieces);
    return replacement;
}

/// A user table: random patterns mixed with runs of one-character rules, a few of them only
/// at the text's start or end.
std::string randomTable(std::mt19937 &random)
{
    const char *const singles[] = {"а", "б", "о", "О", "#", " ", "`", "-", "е"};
    const char *const anchors[][2] = {{"", ""}, {"", ""}, {"", ""}, {"<w>", ""}, {"", "</w>"}};
    std::string table = ";random\n";
    for (int n = std::uniform_int_distribution<int>(1, 8)(random); n > 0; --n) {
        if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
            for (int k = std::uniform_int_distribution<int>(2, 5)(random); k > 0; --k) {
                const auto &[before, after] = anchors[std::uniform_int_distribution<std::size_t>(0, 4)(random)];
                table += before + pick(random, singles) + after + "=" + randomReplacement(random) + "\n";
            }
        } else {
            table += randomPattern(random) + "=" + randomReplacement(random) + "\n";
        }
    }
    return table;
}

TEST(RuleMatcherDifferentialTest, BuiltInTablesOnTheCheckedWords)
{
    const std::string data = lexorama::test::readFile(lexorama::test::dataFile("phonetics/checked_words.tsv"));
    ASSERT_FALSE(data.empty());
    std::istringstream lines(data);
    const BothPasses rules(Transcriber::builtInRules());
    const BothPasses fixes(Transcriber::builtInFixes());
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        rules.expectSameResult(line.substr(0, tab));
        fixes.expectSameResult(line.substr(tab + 1));
    }
}

TEST(RuleMatcherDifferentialTest, BuiltInTablesOnRandomText)
{
    const BothPasses rules(Transcriber::builtInRules());
    const BothPasses fixes(Transcriber::builtInFixes());
    std::mt19937 random(20240611);
    for (int i = 0; i < 1500; ++i) {
        const std::string text = randomText(random);
        rules.expectSameResult(text);
        fixes.expectSameResult(text);
    }
}

// The vowel-reduction rules of the built-in table are found by a direct scan, not by PCRE2:
// alone, on text dense in what their classes tell apart (stress marks, vowels raw and
// rewritten, consonants, blanks and hyphens, ASCII letters of either case), on text too long
// for the scan and on text that is not UTF-8.
TEST(RuleMatcherDifferentialTest, ReductionRulesOnDenseText)
{
    const RuleList &builtIn = Transcriber::builtInRules();
    std::string table;
    for (const std::string &line : builtIn.lines())
        if (line.find("\\K") != std::string::npos)
            table += line + "\n";
    ASSERT_FALSE(table.empty());
    const BothPasses passes(RuleList::fromText(table));
    const char *const chars[] = {"в", "о", "р", "н", "т", "ь", "с", "а", "я", "А", "О", "Я", "ё", "ˈ", "ɐ", "ə",
                                 "ʲ", "ɪ", "ᵻ", "t͡s", "#", "`", "-", " ", "\t", "б", "x", "X", "A", "a", "ɡ", "1"};
    std::mt19937 random(1234);
    for (int i = 0; i < 6000; ++i) {
        std::string text;
        for (int n = std::uniform_int_distribution<int>(0, 16)(random); n > 0; --n)
            text += pick(random, chars);
        passes.expectSameResult(text);
    }
    std::string longText;
    while (longText.size() < 400)
        longText += "вОдовоɐвоˈ#во ";
    passes.expectSameResult(longText);
    passes.expectSameResult("ˈво\xD0ва\xFFво");
}

// Tables written to reach each shortcut the matcher takes.
TEST(RuleMatcherDifferentialTest, UserTables)
{
    const char *const tables[] = {
        // one-letter rules whose replacements write what a later one-letter rule looks for
        "а=#\n#=X\n", "а= \n =_\n", "а=`\nб=Б\n`=G\n", "о=а\nа=Y\n", "а=#а#\nб=#\n#=-\n",
        // rules on "#", blank and grave accent after the built-in style
        "#а#=Q\nа=#а#\n", "аб=# #\n # =Z\n", "`а=Ā\nа`=Ă\n", "а=б\nбб=X\n",
        // inline options: caseless, extended (blanks and "#" are syntax)
        "(?i)а=Z\n", "(?i)аб=Z\n", "б(?i)а=Z\n", "(?x) а б =Z\n", "(?x)а#б\n=Z\n", "(?i:а)б=Z\n",
        // quantified groups and braced escapes
        "(а){2}=Z\n", "(аб){1,}=Z\n", "\\x{430}=Z\n", "\\x{430}\\x{431}=Z\n", "\\p{Lu}=Z\n",
        "\\p{Cyrillic}б=Z\n", "\\x41=Z\n", "\\101б=Z\n", "\\N{U+0430}=Z\n", "\\Qа.\\E=Z\n", "а{,2}=Z\n",
        "а(*ACCEPT)б=Z\n", "\\а=Z\n",
        // the anchors of the loaded form
        "<w>а</w>=Z\n", "<w>а=Z\nа</w>=Y\n", "(а)</w>=Z\n",
        // patterns decided one character at a time: classes, ranges, \s, look-arounds, ends
        "[а-в]б=Z\n", "[^\\sа]б=Z\n", "[]а]=Z\n", "[^]а]б=Z\n", "\\s=_\n", "(*nlb:а)б=Z\n",
        "(*plb:аб)в(*nla:г)=Z\n", "<w>(*pla:аб)а=Z\n", "а(*pla:\\s)=Z\n", "[a-c]б=Z\n", "\\-а=Z\n",
        "x(*pla:Y)=Z\n", "б(*nla:а)</w>=Z\n", "(*plb:[^а])а=Z\n",
        // a pair of the literal other than its key appears only through an earlier rule, alone
        // or in a letter map, or only across the edge of a replacement
        "г=в\nабв=Z\n", "г=в\nд=е\nабв=Z\n", "г=бв\nабв=Z\n", "аг=а#\nб(*pla:#)=Z\n",
        // one-letter rules at the text's start or end among the one-letter rules: in either
        // order, after a rule that removes a letter, writing what a later rule looks for,
        // bringing a pair along
        "<w>а=X\nа=Y\nб=Z\n", "а</w>=X\n<w>а=W\nа=Y\n", "<w>а=W\nа</w>=X\nа=Y\n", "-=\n<w>а=X\nа=Y\n",
        "<w>а=X\nб=\nа=Y\n", "а=\nб</w>=X\nб=Y\n", "<w>а=б\nб=Z\n", "<w>а=#\nа=Y\n#б=Q\n",
        "а</w>=#\nб=в\nв#=Q\n", "<w>а=#а#\nа=Y\n",
        // tables of plain texts at the text's start or end only, tried by their edge bytes:
        // a rule writing or removing what a later one looks for, at either edge, the whole text
        "а</w>=б</w>\nб</w>=в</w>\n", "<w>а=б\n<w>б=\nб</w>=Q\n", "а</w>=\n<w>б=а\nа</w>=X\n",
        "<w>аб</w>=Z\nа</w>=Y\n<w>Z=W\n", "б</w>=аб</w>\n<w>а=\nб</w>=Q\n",
        // ... with ASCII letters, compared without regard to case (the IPA of a fix list)
        "<w>xY=Z\nab</w>=Q\nA</w>=W\nɐf</w>=əf</w>\n", "b</w>=B</w>\nB</w>=c</w>\n<w>C=\n",
        // plain literals with ASCII letters, compared without regard to case, anchored or not
        "<w>Xy=Z\nаB</w>=Q\nkб=W\n",
        // patterns that are not UTF-8: a lone continuation byte matches inside a character
        "\xB0=Z\n", "[\xB0]=Z\n", "а\xD0=Z\n", "(*pla:\xB0)=Z\n"};
    const char *const texts[] = {"", "а", "аа", "А", "ааа", "аба", "АБ", "а б", "а#б", "`а", "а`", "#а#", "AB", "ab",
                                 "баа", "аб аб", "оба", "Аа", "а\tб", "а\nб", "абвг", "xyz", "XYб", "-аб", "]а",
                                 "вб", "гб", "Cб", "аб", "б", "абг", "аг", "абаг", "xYаb", "Kб", "-а", "ба", "бба", "аб-"};
    for (const char *table : tables) {
        SCOPED_TRACE(table);
        const BothPasses passes(loaded(table));
        for (const char *text : texts)
            passes.expectSameResult(text);
    }
}

/// tables random user tables, each on 25 texts made by makeText.
void expectSameOnRandomTables(std::mt19937 &random, int tables, std::string (*makeText)(std::mt19937 &))
{
    for (int t = 0; t < tables; ++t) {
        const std::string table = randomTable(random);
        SCOPED_TRACE(table);
        const BothPasses passes(loaded(table));
        for (int i = 0; i < 25; ++i)
            passes.expectSameResult(makeText(random));
    }
}

TEST(RuleMatcherDifferentialTest, RandomUserTablesOnRandomText)
{
    std::mt19937 random(8);
    expectSameOnRandomTables(random, 2000, randomText);
}

TEST(RuleMatcherDifferentialTest, TextWithStrayBytes)
{
    std::mt19937 random(9);
    const BothPasses builtIn(Transcriber::builtInRules());
    for (int i = 0; i < 500; ++i)
        builtIn.expectSameResult(randomTextWithStrayBytes(random));
    expectSameOnRandomTables(random, 500, randomTextWithStrayBytes);
}

} // namespace
} // namespace lexorama::phonetics
