/*
 * Tests WordMatcher and findWord. WordMatcher treats typed text as a prefix and compares it with
 * full case folding, unless exactCase is set; then only the whole word with the same case matches.
 * findWord applies the matcher to one field of a RecordTable. It keeps the current record when
 * that record matches, otherwise moves to the first match in the table's current sort and filter
 * order, and returns false, leaving the cursor where it was, when nothing matches.
 */
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "tools/word_search.h"

#include <gtest/gtest.h>

namespace lexorama::tools {
namespace {

using namespace lexicon;

struct MatchCase {
    const char *typed;
    const char *word;
    bool exactCase;
    bool matches;
};

class WordMatcherTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WordMatcherTest, Matches)
{
    const MatchCase &c = GetParam();
    // The failure message shows the typed text, the word and the mode.
    EXPECT_EQ(WordMatcher(c.typed, c.exactCase).matches(c.word), c.matches)
        << '"' << c.typed << "\" in \"" << c.word << '"' << (c.exactCase ? " exact" : "");
}

// The cases show that folding can change length ("ß" matches "SS", so "STRASSE" matches "straße"),
// that "ё" and "е" stay distinct, and that an empty string matches anything in either mode.
INSTANTIATE_TEST_SUITE_P(Cases, WordMatcherTest, ::testing::Values(
    MatchCase{"мос", "Москва", false, true},
    MatchCase{"МОС", "москва", false, true},
    MatchCase{"мос", "Москва", true, false},   // exact: only the whole word, with its case
    MatchCase{"Москва", "Москва", true, true},
    MatchCase{"москва", "Москва", true, false},
    MatchCase{"Моск", "Москва", true, false},  // exact is no prefix match
    MatchCase{"москвА", "Москва", false, true},
    MatchCase{"москваа", "Москва", false, false}, // longer than the word
    MatchCase{"оск", "Москва", false, false},  // a prefix, not a part
    MatchCase{"Ё", "ёлка", false, true},
    MatchCase{"е", "ёлка", false, false},      // ё is a letter of its own
    MatchCase{"", "что угодно", false, true},
    MatchCase{"", "", true, true},
    MatchCase{"STRASSE", "straße", false, true}, // full case folding: ß is ss
    MatchCase{"stras", "STRAẞE", false, true},
    MatchCase{"σοφ", "ΣΟΦΟΣ", false, true},
    MatchCase{"ǆ", "ǅungla", false, true},
    MatchCase{"abc", "ABC-d", false, true},
    MatchCase{"a\xff", "A\xff", false, true})); // broken bytes compare as they stand

class FindWordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rows hold Арбуз, москит, Москва, мос, банан in insertion order, so several words share
        // the prefix "мос".
        for (auto w : {"Арбуз", "москит", "Москва", "мос", "банан"}) {
            table.append();
            table.setText(Grapheme, w);
            table.post();
        }
    }
    std::string currentWord() const { return std::string(table.text(Grapheme)); }

    RecordTable table{lexiconLayout()};
};

TEST_F(FindWordTest, CurrentRecordStaysWhenItMatches)
{
    table.moveTo(2);
    // Row 2 ("Москва") already matches, so the cursor does not move; an empty search matches it in
    // both modes.
    EXPECT_TRUE(findWord(table, Grapheme, "мос", false));
    EXPECT_EQ(currentWord(), "Москва");
    EXPECT_TRUE(findWord(table, Grapheme, "", false));
    EXPECT_EQ(currentWord(), "Москва");
    EXPECT_TRUE(findWord(table, Grapheme, "", true)); // an exact-case search of nothing moves nothing either
    EXPECT_EQ(currentWord(), "Москва");
}

TEST_F(FindWordTest, OtherwiseTheFirstMatchFromTheTop)
{
    table.last();
    // From the last row ("банан"), which does not match, the search starts from the top and stops
    // at row 1 ("москит").
    EXPECT_TRUE(findWord(table, Grapheme, "МОС", false));
    EXPECT_EQ(currentWord(), "москит");
    // In exact mode only the whole word "мос" with its case matches, at row 3.
    EXPECT_TRUE(findWord(table, Grapheme, "мос", true));
    EXPECT_EQ(currentWord(), "мос");
}

TEST_F(FindWordTest, NoMatchLeavesTheCursor)
{
    table.moveTo(1);
    EXPECT_FALSE(findWord(table, Grapheme, "яблоко", false));
    EXPECT_EQ(table.position(), 1u);
    RecordTable empty(lexiconLayout());
    // An empty table gives no match and returns false.
    EXPECT_FALSE(findWord(empty, Grapheme, "a", false));
}

TEST_F(FindWordTest, FollowsSortAndFilter)
{
    table.sortBy(Grapheme);
    table.first();
    // After sorting, the first match in sorted order is "мос", not the first one inserted.
    EXPECT_TRUE(findWord(table, Grapheme, "мос", false));
    EXPECT_EQ(currentWord(), "мос"); // first in Russian order: Арбуз, банан, мос, Москва, москит
    // With "мос" filtered out, the next match in sorted order is "Москва".
    table.setFilter([](const Record &r) { return r.text(Grapheme) != "мос"; });
    EXPECT_TRUE(findWord(table, Grapheme, "мос", false));
    EXPECT_EQ(currentWord(), "Москва");
}

} // namespace
} // namespace lexorama::tools
