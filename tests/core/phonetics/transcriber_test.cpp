#include "phonetics/hard_consonant_list.h"
#include "phonetics/rule_error.h"
#include "phonetics/transcriber.h"

#include <gtest/gtest.h>

namespace lexorama::phonetics {
namespace {

const Transcriber &builtIn()
{
    static const Transcriber transcriber;
    return transcriber;
}

RuleList lines(std::string_view text) { return RuleList::fromText(text); }

struct Case {
    const char *word;
    const char *expected;
};

class PhonemeExamples : public testing::TestWithParam<Case> {};

TEST_P(PhonemeExamples, TranscribesAsTheReferenceShows)
{
    EXPECT_EQ(builtIn().Phoneme(GetParam().word), GetParam().expected) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceWords, PhonemeExamples,
    testing::Values(Case{"собАка", "sɐbˈakə"}, Case{"Ехать", "jˈexətʲ"}, Case{"вОдка", "vˈotkə"},
                    Case{"мАма", "mˈamə"}, Case{"красное винО", "krɐsnɐʲɪ vʲɪnˈo"}, Case{"Москва", "mɐskvˈa"},
                    Case{"ещЁ", "jɪɕːˈo"}, Case{"из-зА", "ɪz zˈa"}, Case{"кто-нибудь", "ktɐ nʲɪbʊdʲ"},
                    Case{"рУк", "rˈuk"}, Case{"рукА", "rʊkˈa"}, Case{"рукАм", "rʊkˈam"},
                    Case{"рукАми", "rʊkˈamʲɪ"}, Case{"рукАх", "rʊkˈax"}, Case{"рукЕ", "rʊkʲˈe"},
                    Case{"рУки", "rˈukʲɪ"}, Case{"рукОй", "rʊkˈoj"}, Case{"рукОю", "rʊkˈojʉ"},
                    Case{"рУку", "rˈukʊ"}, Case{"лайфхак", "lɐjfxɐk"}, Case{"лайфхака", "lɐjfxəkə"},
                    Case{"`авиабАза", "`əvʲɪɐbˈazə"}));

// Native words whose letters around е also stand in listed loanwords keep the soft consonant:
// the learned loanword contexts once read them hard.
INSTANTIATE_TEST_SUITE_P(
    NativeWords, PhonemeExamples,
    testing::Values(Case{"тЕсто", "tʲˈestə"}, Case{"тЕсный", "tʲˈesnᵻj"}, Case{"тЕсть", "tʲˈesʲtʲ"},
                    Case{"враждЕбен", "vrɐʐdʲˈebʲɪn"}, Case{"брЕй", "brʲˈej"}, Case{"дЕбри", "dʲˈebrʲɪ"},
                    Case{"затЕйливый", "zɐtʲˈejlʲɪvᵻj"}, Case{"вЫнес", "vˈɨnʲɪs"}, Case{"кАверза", "kˈavʲɪrzə"},
                    Case{"зонтЕ", "zɐnʲtʲˈe"}));

class BulkExamples : public testing::TestWithParam<Case> {};

TEST_P(BulkExamples, KeepHyphenAndCapitalYo)
{
    EXPECT_EQ(builtIn().CreateCurrentPhoneme(GetParam().word), GetParam().expected) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(ReferenceWords, BulkExamples,
                         testing::Values(Case{"ещЁ", "jɪɕːˈo"}, Case{"из-зА", "ɪzzˈa"},
                                         Case{"кто-нибудь", "ktɐnʲɪbʊdʲ"}, Case{"собАка", "sɐbˈakə"}));

TEST(PhonemeStrTest, TextsWithoutRussianLettersPassThrough)
{
    EXPECT_EQ(builtIn().Phoneme(""), "");
    EXPECT_EQ(builtIn().Phoneme("123"), "123");
    EXPECT_EQ(builtIn().Phoneme("abc"), "abc");
    EXPECT_EQ(builtIn().Phoneme("ABC"), "abc");
    EXPECT_EQ(builtIn().Phoneme("ь"), "ʲ");
    EXPECT_EQ(builtIn().Phoneme("ъ"), "");
}

TEST(PhonemeStrTest, NumberSignNeverReachesTheResultAndSeparatesLetters)
{
    EXPECT_EQ(builtIn().PhonemeStr("#"), "");
    // "сч" reads as one sound, "с#ч" as two
    EXPECT_EQ(builtIn().PhonemeStr("счёт"), "ɕːˈot");
    EXPECT_EQ(builtIn().PhonemeStr("с#чёт"), "st͡ɕˈot");
}

TEST(PhonemeStrTest, CapitalFirstVowelIsStressWhenItIsTheOnlyCapital)
{
    EXPECT_EQ(builtIn().Phoneme("Анна"), "ˈanə");
    EXPECT_EQ(builtIn().Phoneme("АннА"), "ɐnˈa"); // another capital vowel: the first is a capital
}

TEST(PhonemeStrTest, EndRulesActOnlyOnTheLastWordOfAPhrase)
{
    // final devoicing and final reduction only at the very end of the text
    EXPECT_EQ(builtIn().Phoneme("гОрод гОрод"), "ɡˈorəd ɡˈorət");
    EXPECT_EQ(builtIn().Phoneme("эх эх"), "ɛx ɪx");
}

TEST(TranscriberSetsTest, ToggleStartsDisabledAndSwapsIdenticalSets)
{
    Transcriber t;
    EXPECT_FALSE(t.toggleEnabled());
    const std::string before = t.Phoneme("собАка");
    t.swapSets();
    EXPECT_EQ(t.Phoneme("собАка"), before);
}

TEST(TranscriberSetsTest, UserRuleFileEnablesToggleAndSwapBringsBuiltInBack)
{
    Transcriber t;
    t.applyUserRules(lines("а=A"));
    EXPECT_TRUE(t.toggleEnabled());
    EXPECT_EQ(t.PhonemeStr("мама"), "мAмA"); // built-in fixes still apply, none matches
    t.swapSets();
    EXPECT_EQ(t.Phoneme("мАма"), "mˈamə");
    t.swapSets();
    EXPECT_EQ(t.PhonemeStr("мама"), "мAмA");
}

TEST(TranscriberSetsTest, EmptyUserRuleFileRestoresBuiltInFixListToo)
{
    Transcriber t;
    t.applyUserFixes(lines("ə=E"));
    t.applyUserRules(lines("а=A"));
    t.applyUserRules(RuleList{});
    EXPECT_FALSE(t.toggleEnabled());
    EXPECT_EQ(t.Phoneme("мАма"), "mˈamə");
    EXPECT_EQ(t.altRules().lines(), Transcriber::builtInRules().lines());
}

TEST(TranscriberSetsTest, LoadBuiltInLeavesAlternateSetAndToggle)
{
    Transcriber t;
    t.applyUserRules(lines("а=A"));
    t.swapSets(); // built-in in force, user rules in the alternate slot
    t.loadBuiltIn();
    EXPECT_TRUE(t.toggleEnabled());
    EXPECT_EQ(t.altRules().lines(), std::vector<std::string>{"а=A"});
}

// The loanword decision list goes with the built-in rule table: a user's table decides alone,
// and swapping the sets brings the built-in list back with the built-in table. (бЕмпа is no
// word the dictionary knows: the built-in list reads it as a loanword.)
TEST(TranscriberSetsTest, HardConsonantListGoesWithTheBuiltInTable)
{
    std::string error;
    auto list = HardConsonantList::fromText("< сЕ вер H\n", error);
    ASSERT_TRUE(list) << error;
    Transcriber t;
    EXPECT_EQ(t.Phoneme("бЕмпа"), "bˈɛmpə");
    EXPECT_EQ(t.Phoneme("сЕверный"), "sʲˈevʲɪrnᵻj");
    t.useHardConsonants(std::make_shared<const HardConsonantList>(std::move(*list)));
    EXPECT_EQ(t.Phoneme("сЕверный"), "sˈɛvʲɪrnᵻj");
    t.applyUserRules(Transcriber::builtInRules());
    EXPECT_EQ(t.Phoneme("сЕверный"), "sʲˈevʲɪrnᵻj");
    EXPECT_EQ(t.Phoneme("бЕмпа"), "bʲˈempə");
    t.swapSets();
    EXPECT_EQ(t.Phoneme("бЕмпа"), "bˈɛmpə");
    t.swapSets();
    EXPECT_EQ(t.Phoneme("бЕмпа"), "bʲˈempə");
}

TEST(UserRulesTest, FileFormatCases)
{
    struct Row {
        const char *rules;
        const char *text;
        const char *expected;
    };
    const Row rows[] = {
        {"абв", "абв", "абв"},                  // a line without "=" changes nothing
        {"а=x=y", "ма", "мx=y"},                 // split at the first "="
        {"<w>а</w>=Z", "а", "Z"},                 // both markers: the letter alone
        {"<w>а</w>=Z", "ма", "ма"},
        {"а</w>=#o#</w>", "мама", "мамo"},        // marker in a replacement is dropped
        {";а=Z", "а", "а"},                       // comment line
        {"а=$1\\", "а", "$1\\"},                  // replacement is literal
        {"к=k\nK=Q", "к", "Q"},                   // ASCII letters caseless, later rules see earlier output
        {"А=Z", "а", "а"},                        // Cyrillic case-sensitive
        {"x*=-", "аб", "-а-б-"},                   // empty matches advance one character
        {"<w>.=S", "аб аб", "Sб аб"},             // anchors on the whole text
        {"б=\nаа=Q", "аба", "Q"},                // letters brought together by a deletion
        {"а=б\nбб=X", "аб", "X"},                // letters a replacement writes
        {"аб=#\nаб=Z", "абаб", ""},              // letters a replacement took away
        {"б(?=а)=B", "ба бо", "Bа бо"},           // look-ahead cannot be written: "=" splits
    };
    for (const Row &row : rows) {
        Transcriber t;
        t.applyUserRules(lines(row.rules));
        t.applyUserFixes(RuleList{});
        if (std::string_view(row.rules).starts_with("б(?"))
            EXPECT_THROW(t.PhonemeStr(row.text), RuleError);
        else
            EXPECT_EQ(t.PhonemeStr(row.text), row.expected) << row.rules;
    }
}

// A broken pattern, a runaway search and empty patterns that multiply the text are reported
// when reached, with the rule's line.
TEST(UserRulesTest, RuleErrorsNameTheLine)
{
    // Each "=xxx…" line puts 15 letters between every two characters: 1, 31, 511, 8191,
    // 131071 characters; the fourth passes the limit for a one-letter word (64 KiB).
    const std::string multiply = "=" + std::string(15, 'x') + "\n";
    struct Row {
        std::string rules;
        std::string text;
        std::size_t line;
        std::string message;
    };
    const Row rows[] = {
        {";comment\nа=b\n(а=c\n", "а", 3, "missing closing parenthesis"},
        {"(x+x+)+\\d=z", std::string(40, 'x'), 1, "остановлено"},
        {";many\n" + multiply + multiply + multiply + multiply, "а", 5, "остановлено"},
    };
    for (const Row &row : rows) {
        Transcriber t;
        t.applyUserRules(lines(row.rules));
        try {
            t.PhonemeStr(row.text);
            ADD_FAILURE() << "no error: " << row.rules;
        } catch (const RuleError &e) {
            EXPECT_EQ(e.line(), row.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(std::to_string(row.line)), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
        }
    }
}

TEST(UserRulesTest, InvalidUtf8InTheTextDoesNotStopConversion)
{
    Transcriber t;
    EXPECT_EQ(t.PhonemeStr("м\xFFа"), "m\xFFə");
}

} // namespace
} // namespace lexorama::phonetics
