/*
 * Tests RecordMarks on a table of five records with the words a to e, where a filter can hide some
 * of them. Marks are set through bookmarks, and words() joins every record's word, so "bd" means
 * only b and d remain. Each test checks that hidden records are neither deleted nor marked, and
 * where the cursor ends up.
 */
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "tools/record_marks.h"

#include <gtest/gtest.h>

namespace lexorama::tools {
namespace {

using namespace lexicon;

class RecordMarksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto w : {"a", "b", "c", "d", "e"}) {
            table.append();
            table.setText(Grapheme, w);
            table.post();
        }
    }
    // Marks by bookmark, so the marks follow the records rather than the row numbers.
    void mark(std::initializer_list<std::size_t> rows)
    {
        for (std::size_t r : rows)
            table.setMarked(table.bookmarkAt(r), true);
    }
    std::string words() const
    {
        std::string out;
        for (std::size_t i = 0; i < table.recordCount(); ++i)
            out += table.recordAt(i).text(Grapheme);
        return out;
    }
    void hide(std::string_view word)
    {
        table.setFilter([word](const Record &r) { return r.text(Grapheme) != word; });
    }

    RecordTable table{lexiconLayout()};
};

TEST_F(RecordMarksTest, DeleteSelectedRemovesEveryMarkedRecord)
{
    mark({0, 2, 4});
    EXPECT_EQ(RecordMarks::deleteSelected(table), 3u);
    EXPECT_EQ(words(), "bd");
    EXPECT_TRUE(table.marks().empty());
}

TEST_F(RecordMarksTest, DeleteSelectedKeepsAMarkedRecordTheFilterHides)
{
    mark({0, 3});
    hide("d");
    // Row 3 ("d") is hidden, so only "a" is deleted, and the count is 1.
    EXPECT_EQ(RecordMarks::deleteSelected(table), 1u);
    table.clearFilter();
    EXPECT_EQ(words(), "bcde");
    EXPECT_FALSE(table.isMarked(table.bookmarkAt(2))); // the marks are cleared all the same
}

TEST_F(RecordMarksTest, DeleteUnselectedKeepsMarkedAndHiddenRecords)
{
    mark({1});
    hide("d");
    // "b" is kept because it is marked, and "d" because it is hidden; "a", "c" and "e" are
    // deleted, which makes 3.
    EXPECT_EQ(RecordMarks::deleteUnselected(table), 3u);
    table.clearFilter();
    EXPECT_EQ(words(), "bd");
    EXPECT_EQ(table.position(), 0u);
}

TEST_F(RecordMarksTest, SelectAllMarksOnlyWhatIsShown)
{
    hide("c");
    table.last();
    // The walk starts from the last record and ends with the cursor on the first; only the four
    // shown records get marked.
    RecordMarks::selectAll(table);
    EXPECT_EQ(table.position(), 0u);
    EXPECT_EQ(table.marks().size(), 4u);
    table.clearFilter();
    EXPECT_FALSE(table.isMarked(table.bookmarkAt(2)));
}

} // namespace
} // namespace lexorama::tools
