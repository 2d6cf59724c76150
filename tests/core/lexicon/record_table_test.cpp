/*
 * Exercises RecordTable through its public calls, using the lexicon and scratch layouts. Covered
 * areas: field lookup, width cutting, the edit, insert and browse states, cursor moves and their
 * callbacks, deletion, the change counter, sorting, filters, bookmarks and marks, locate options,
 * observer notifications, required fields, and copyByName between tables. Most tests fill a table
 * with addWord and read the visible order back with words. words depends on recordCount and
 * recordAt following the current filter and sort.
 */
#include "lexicon/copy_by_name.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

namespace lexorama::lexicon {
namespace {

// Uses setText, so values are cut to the field width. The phoneme is left null unless given.
void addWord(RecordTable &t, std::string_view word, std::optional<std::string_view> phoneme = std::nullopt)
{
    t.append();
    t.setText(Grapheme, word);
    if (phoneme)
        t.setText(PhonemeField, *phoneme);
    t.post();
}

// Reads Grapheme from rows 0..recordCount in display order, so only records that pass the filter
// are listed, in the current sort order.
std::vector<std::string> words(const RecordTable &t)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < t.recordCount(); ++i)
        out.emplace_back(t.recordAt(i).text(Grapheme));
    return out;
}

// Name lookup ignores case; an unknown name throws std::invalid_argument.
TEST(RecordTable, FieldLookupIgnoresCase)
{
    RecordTable t(lexiconLayout());
    EXPECT_EQ(t.field("Grapheme"), Grapheme);
    EXPECT_EQ(t.field("ALIAS"), Alias);
    EXPECT_EQ(t.field("tag"), Tag);
    EXPECT_THROW(t.field("nosuch"), std::invalid_argument);
}

// 75 two-byte letters make 150 bytes. Grapheme keeps 140 bytes (70 letters) and Grapheme2 keeps 70
// (35 letters). Lexname would need 31 bytes for 29 'a' plus one letter, so the whole letter is
// dropped rather than split.
TEST(RecordTable, TypedValuesAreCutAtWholeCharacters)
{
    RecordTable t(lexiconLayout());
    t.append();
    std::string cyr;
    for (int i = 0; i < 75; ++i)
        cyr += "ж";
    t.setText(Grapheme, cyr);
    t.setText(Grapheme2, cyr); // width 70 bytes = 35 letters
    t.setText(Lexname, std::string(29, 'a') + "ж"); // width 30: the two-byte letter does not fit
    t.post();
    EXPECT_EQ(t.text(Grapheme).size(), 140u);
    EXPECT_EQ(t.text(Grapheme2).size(), 70u);
    EXPECT_EQ(t.text(Lexname), std::string(29, 'a'));
}

// setStored bypasses the width cut that setText applies.
TEST(RecordTable, StoredValuesKeepTheirLength)
{
    RecordTable t(lexiconLayout());
    t.append();
    t.setStored(Grapheme, std::string(500, 'a'));
    t.post();
    EXPECT_EQ(t.text(Grapheme).size(), 500u);
}

// edit on an empty table starts an insert. On a table with a record it edits that record, and
// cancel restores the posted value.
TEST(RecordTable, EditingAnEmptyTableAppends)
{
    RecordTable t(lexiconLayout());
    t.edit();
    EXPECT_EQ(t.state(), TableState::Insert);
    t.setText(Grapheme, "кот");
    t.post();
    EXPECT_EQ(t.recordCount(), 1u);
    t.edit();
    EXPECT_EQ(t.state(), TableState::Edit);
    t.setText(Grapheme, "кит");
    t.cancel();
    EXPECT_EQ(t.text(Grapheme), "кот");
}

// After post the table is no longer editing, so assignment throws std::logic_error.
TEST(RecordTable, AssigningOutsideEditStateFails)
{
    RecordTable t(lexiconLayout());
    addWord(t, "a");
    EXPECT_THROW(t.setText(Grapheme, "b"), std::logic_error);
}

// next posts the pending edit before moving instead of discarding it.
TEST(RecordTable, MovingTheCursorPostsAPendingEdit)
{
    RecordTable t(lexiconLayout());
    addWord(t, "a");
    addWord(t, "b");
    t.first();
    t.edit();
    t.setText(Grapheme, "z");
    t.next();
    EXPECT_EQ(words(t), (std::vector<std::string>{"z", "b"}));
}

// eof becomes true after next from the last record; on an empty table it is true straight after
// first.
TEST(RecordTable, WalkWithEof)
{
    RecordTable t(lexiconLayout());
    for (auto w : {"a", "b", "c"})
        addWord(t, w);
    std::vector<std::string> seen;
    for (t.first(); !t.eof(); t.next())
        seen.emplace_back(t.text(Grapheme));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    RecordTable empty(lexiconLayout());
    empty.first();
    EXPECT_TRUE(empty.eof());
}

// first and next fire one callback each, giving 2. While AfterScrollPause lives no callbacks fire,
// and prior after it brings the count to 3.
TEST(RecordTable, AfterScrollFiresOnMovesAndCanBeDetached)
{
    RecordTable t(lexiconLayout());
    addWord(t, "a");
    addWord(t, "b");
    int calls = 0;
    t.setAfterScroll([&] { ++calls; });
    t.first();
    t.next();
    EXPECT_EQ(calls, 2);
    {
        AfterScrollPause pause(t);
        t.first();
        t.next();
    }
    EXPECT_EQ(calls, 2);
    t.prior();
    EXPECT_EQ(calls, 3);
}

// Deleting "b" moves the cursor to "c". Deleting the last record "c" falls back to "a". Deleting
// on an empty table is a no-op.
TEST(RecordTable, DeleteKeepsTheCursorOnTheNextRecord)
{
    RecordTable t(lexiconLayout());
    for (auto w : {"a", "b", "c"})
        addWord(t, w);
    t.moveTo(1);
    t.deleteCurrent();
    EXPECT_EQ(t.text(Grapheme), "c");
    t.deleteCurrent();
    EXPECT_EQ(t.text(Grapheme), "a");
    t.deleteCurrent();
    EXPECT_TRUE(t.isEmpty());
    t.deleteCurrent(); // nothing to delete: no effect
}

// Only changes to the stored records advance changeCount. Moving, sorting, filtering, marking and
// cancelled edits must leave it unchanged.
TEST(RecordTable, ChangeCountGrowsWithEveryChangeOfStoredRecordsOnly)
{
    struct Case {
        const char *name;
        bool changes;
        std::function<void(RecordTable &)> act;
    };
    const std::vector<Case> cases = {
        {"post an edit", true, [](RecordTable &t) { t.edit(); t.setText(Alias, "x"); t.post(); }},
        {"post an insert", true, [](RecordTable &t) { addWord(t, "d"); }},
        {"append a finished record", true, [](RecordTable &t) { t.appendRecord(Record(LexiconFieldCount)); }},
        {"replace a record", true, [](RecordTable &t) { t.replaceRecord(t.bookmarkAt(0), Record(LexiconFieldCount)); }},
        {"delete the current record", true, [](RecordTable &t) { t.deleteCurrent(); }},
        {"delete records", true, [](RecordTable &t) { t.deleteRecords({t.bookmarkAt(0), t.bookmarkAt(2)}); }},
        {"empty the table", true, [](RecordTable &t) { t.emptyTable(); }},
        {"move, sort, filter, mark", false,
         [](RecordTable &t) {
             t.last();
             t.sortBy(Grapheme, true);
             t.setFilter([](const Record &r) { return r.text(Grapheme) != "b"; });
             t.clearFilter();
             t.markAll();
             t.clearMarks();
         }},
        {"edit or insert given up", false,
         [](RecordTable &t) {
             t.edit();
             t.setText(Alias, "x");
             t.cancel();
             t.append();
             t.cancel();
         }},
        {"delete nothing", false, [](RecordTable &t) { t.deleteRecords({}); }},
    };
    // Each case gets a fresh three-record table with the cursor on the first record, so cases
    // cannot affect one another.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordTable t(lexiconLayout());
        for (auto w : {"a", "b", "c"})
            addWord(t, w);
        t.first();
        const std::uint64_t before = t.changeCount();
        c.act(t);
        EXPECT_EQ(t.changeCount() != before, c.changes);
    }
}

// Letters compare case-insensitively, with ё treated as е, so "ёж" comes before "Ель" (ж < л).
// "Арбуз" keeps its place ahead of the later "арбуз", as its phoneme "2" confirms.
TEST(RecordTable, SortIsStableRussianAndIgnoresCase)
{
    RecordTable t(lexiconLayout());
    addWord(t, "яблоко", "1");
    addWord(t, "Арбуз", "2");
    addWord(t, "ёж", "3");
    addWord(t, "арбуз", "4");
    addWord(t, "Ель", "5");
    addWord(t, "банан", "6");
    t.sortBy(Grapheme);
    EXPECT_EQ(words(t), (std::vector<std::string>{"Арбуз", "арбуз", "банан", "ёж", "Ель", "яблоко"})); // ё sorts as е
    EXPECT_EQ(t.recordAt(0).text(PhonemeField), "2");
    t.sortBy(Grapheme, true);
    EXPECT_EQ(words(t).front(), "яблоко");
}

// A title clicked again reverses the order; another title, or the same after a sort by more
// fields or after the sort was dropped, starts ascending.
TEST(RecordTable, SortByTitleReversesOnASecondClick)
{
    RecordTable t(lexiconLayout());
    addWord(t, "банан", "1");
    addWord(t, "арбуз", "2");
    const auto first = [&] { return words(t).front(); };
    t.sortByTitle(Grapheme);
    EXPECT_EQ(first(), "арбуз");
    t.sortByTitle(Grapheme);
    EXPECT_EQ(first(), "банан");
    EXPECT_TRUE(t.sortDescending());
    t.sortByTitle(Grapheme);
    EXPECT_EQ(first(), "арбуз");
    t.sortByTitle(PhonemeField);
    EXPECT_EQ(first(), "банан");
    // A sort by several fields ends the title's toggle, so the next click on Grapheme starts
    // ascending again.
    t.sortByFields({Grapheme, PhonemeField}, true);
    t.sortByTitle(Grapheme);
    EXPECT_EQ(first(), "арбуз");
    t.sortByTitle(Grapheme);
    // clearSort also ends the toggle, so the click after it is ascending.
    t.clearSort();
    t.sortByTitle(Grapheme);
    EXPECT_EQ(first(), "арбуз");
}

TEST(RecordTable, SortByFieldsOrdersTiesByTheLaterFieldAndStaysStable)
{
    RecordTable t(lexiconLayout());
    const std::vector<std::pair<std::optional<std::string_view>, std::string_view>> rows = {
        {"b.pls", "кот"}, {"A.pls", "сад"}, {std::nullopt, "ёж"}, {"a.pls", "Дом"},
        {"B.PLS", "Кот"}, {"", "арбуз"}, {"a.pls", "бор"}, {"b.pls", "кот"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        t.append();
        t.setStored(Comment, rows[i].first);
        t.setText(Grapheme, rows[i].second);
        t.setText(PhonemeField, std::to_string(i));
        t.post();
    }
    // Trace: null (row 2), then empty (5). Next the a-group sorted by word: бор (6), Дом (3), сад
    // (1). Last the b-group, whose words are equal ignoring case, so they stay in order 0, 4, 7.
    // sortField reports the first key.
    t.sortByFields({Comment, Grapheme});
    EXPECT_EQ(t.sortField(), Comment);
    std::vector<std::string> order;
    for (std::size_t row = 0; row < t.recordCount(); ++row)
        order.emplace_back(t.recordAt(row).text(PhonemeField));
    // Null comment before the empty one; "A.pls"/"a.pls" and "b.pls"/"B.PLS" tie and their words
    // decide, ignoring case; equal pairs keep their order.
    EXPECT_EQ(order, (std::vector<std::string>{"2", "5", "6", "3", "1", "0", "4", "7"}));

    t.sortByFields({Comment, Grapheme}, true);
    EXPECT_EQ(t.recordAt(0).text(PhonemeField), "0"); // descending, still stable among equals
    // The null comment reads as empty text, so both ёж and арбуз are hidden. The descending sort
    // is applied to the remaining six: the b-group, then сад, Дом, бор.
    t.setFilter([](const Record &r) { return r.text(Comment) != ""; }); // the sort is applied again
    EXPECT_EQ(words(t), (std::vector<std::string>{"кот", "Кот", "кот", "сад", "Дом", "бор"}));
}

// The cursor follows "в" to its sorted row. The appended "аа" goes last rather than into sorted
// position.
TEST(RecordTable, SortKeepsTheCursorOnItsRecordAndAppendGoesToTheEnd)
{
    RecordTable t(lexiconLayout());
    for (auto w : {"в", "б", "а"})
        addWord(t, w);
    t.moveTo(0);
    t.sortBy(Grapheme);
    EXPECT_EQ(t.text(Grapheme), "в");
    addWord(t, "аа");
    EXPECT_EQ(words(t), (std::vector<std::string>{"а", "б", "в", "аа"}));
}

// Ties in Lexname are broken by the order records were added, not by the earlier Grapheme sort. In
// a.pls, в (added second) precedes а (added fourth), although а sorted first by Grapheme.
TEST(RecordTable, SortTiesKeepTheOrderRecordsWereAddedInWhateverTheSortBefore)
{
    RecordTable t(lexiconLayout());
    const std::vector<std::pair<std::string_view, std::optional<std::string_view>>> rows = {
        {"г", "b.pls"}, {"в", "a.pls"}, {"б", "b.pls"}, {"а", "a.pls"}, {"д", std::nullopt}};
    for (const auto &[word, lexname] : rows) {
        t.append();
        t.setText(Grapheme, word);
        t.setStored(Lexname, lexname);
        t.post();
    }
    t.sortBy(Grapheme);
    t.sortBy(Lexname);
    EXPECT_EQ(words(t), (std::vector<std::string>{"д", "в", "а", "г", "б"}));
    t.clearSort();
    // clearSort returns to the order the records were added and leaves no sort field.
    EXPECT_EQ(words(t), (std::vector<std::string>{"г", "в", "б", "а", "д"}));
    EXPECT_EQ(t.sortField(), std::nullopt);
}

// Tags 10, 2, null, -1, 0, 2 sort numerically with null first, giving rows 2, 3, 4, 1, 5, 0. The
// two 2s keep their order.
TEST(RecordTable, SortComparesIntegersByValueWithNullsFirst)
{
    RecordTable t(lexiconLayout());
    const std::vector<std::optional<std::int32_t>> tags = {10, 2, std::nullopt, -1, 0, 2};
    for (std::size_t i = 0; i < tags.size(); ++i) {
        t.append();
        t.setText(Grapheme, std::to_string(i));
        t.setInt(Tag, tags[i]);
        t.post();
    }
    t.sortBy(Tag);
    EXPECT_EQ(words(t), (std::vector<std::string>{"2", "3", "4", "1", "5", "0"}));
}

// The edited "а"→"я" stays in row 0 until the next sortBy, so row 2 is still "в" when it is
// replaced by "аа". The final sort must use both new keys.
TEST(RecordTable, ChangedRecordsGetNewSortKeys)
{
    RecordTable t(lexiconLayout());
    for (auto w : {"в", "б", "а"})
        addWord(t, w);
    t.sortBy(Grapheme);
    t.moveTo(0);
    t.edit();
    t.setText(Grapheme, "я");
    t.post();
    Record replaced = t.recordAt(2);
    replaced.setValue(Grapheme, "аа");
    t.replaceRecord(t.bookmarkAt(2), replaced);
    t.sortBy(Grapheme);
    EXPECT_EQ(words(t), (std::vector<std::string>{"аа", "б", "я"}));
}

// A word for a number in lower-case Russian letters without ё and й, whose alphabetical order
// is their byte order.
std::string letterWord(unsigned n)
{
    // Thirty-one letters, so base is 31. Digits are taken least significant first: 0 gives "а" and
    // 31 gives "аб".
    static const std::string letters = "абвгдежзиклмнопрстуфхцчшщъыьэюя"; // two bytes each
    const unsigned base = static_cast<unsigned>(letters.size() / 2);
    std::string word;
    do {
        word += letters.substr(2 * (n % base), 2);
        n /= base;
    } while (n != 0);
    return word;
}

TEST(RecordTable, SortStaysRightThroughManyChangedRecords)
{
    RecordTable t(lexiconLayout());
    for (unsigned i = 0; i < 60; ++i)
        addWord(t, letterWord(i));
    for (unsigned round = 1; round <= 60; ++round) {
        t.sortBy(Grapheme);
        // Each round replaces every third row, starting at round % 3, with a new word, while the
        // other rows keep their existing keys. The result is compared with a plain byte sort,
        // which matches alphabetical order for these letters.
        for (std::size_t row = round % 3; row < t.recordCount(); row += 3) { // the others keep their keys
            Record r = t.recordAt(row);
            r.setValue(Grapheme, letterWord(static_cast<unsigned>((round * 1000 + row * 7919) % 100000)));
            t.replaceRecord(t.bookmarkAt(row), r);
        }
        t.sortBy(Grapheme);
        std::vector<std::string> expected = words(t);
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(words(t), expected) << "round " << round;
    }
}

TEST(RecordTable, ClearSortKeepsFilterAndCursor)
{
    RecordTable t(lexiconLayout());
    for (auto w : {"в", "б", "а", "г"})
        addWord(t, w);
    // The filtered, sorted view is а, в, г, and moveTo(1) puts the cursor on "в". clearSort must
    // keep "б" hidden, return to the order of adding, and leave the cursor on "в".
    t.setFilter([](const Record &r) { return r.text(Grapheme) != "б"; });
    t.sortBy(Grapheme);
    t.moveTo(1);
    t.clearSort();
    EXPECT_EQ(words(t), (std::vector<std::string>{"в", "а", "г"}));
    EXPECT_EQ(t.text(Grapheme), "в");
}

TEST(RecordTable, FilterShowsMatchingRecordsAndBookmarksSurvive)
{
    RecordTable t(lexiconLayout());
    for (auto w : {"a", "b", "c", "d"})
        addWord(t, w);
    t.moveTo(2);
    // A bookmark taken before the filter is set must still reach its record afterwards.
    const Bookmark c = *t.bookmark();
    t.setFilter([](const Record &r) { return r.text(Grapheme) != "b"; });
    EXPECT_EQ(words(t), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_TRUE(t.gotoBookmark(c));
    EXPECT_EQ(t.text(Grapheme), "c");
    t.clearFilter();
    EXPECT_EQ(t.recordCount(), 4u);
}

TEST(RecordTable, MarksAreKeptInCreationOrder)
{
    RecordTable t(lexiconLayout());
    for (auto w : {"в", "б", "а"})
        addWord(t, w);
    // After sorting, row 0 is "а" and row 2 is "в". marks() still orders them by creation, so "в"
    // comes first and its bookmark compares lower. emptyTable drops all marks.
    t.sortBy(Grapheme);
    t.setMarked(t.bookmarkAt(0), true); // "а", created last
    t.setMarked(t.bookmarkAt(2), true); // "в", created first
    const auto marks = t.marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_LT(marks[0], marks[1]);
    EXPECT_EQ(t.recordAt(*t.rowOf(marks[0])).text(Grapheme), "в");
    t.emptyTable();
    EXPECT_TRUE(t.marks().empty());
}

TEST(RecordTable, LocateWithOptions)
{
    RecordTable t(lexiconLayout());
    for (auto w : {"Собака", "кошка", "собачка"})
        addWord(t, w);
    // Plain locate is case-sensitive, so "собака" misses "Собака". With caseInsensitive it lands
    // on row 0. A partial key that is still case-sensitive skips "Собака" and finds "собачка".
    EXPECT_FALSE(t.locate(Grapheme, "собака"));
    EXPECT_TRUE(t.locate(Grapheme, "собака", {.caseInsensitive = true}));
    EXPECT_EQ(t.position(), 0u);
    EXPECT_TRUE(t.locate(Grapheme, "соба", {.partialKey = true}));
    EXPECT_EQ(t.text(Grapheme), "собачка");
}

class CountingObserver : public TableObserver {
public:
    void tableReset() override { ++resets; }
    void rowInserted(std::size_t) override { ++inserts; }
    int resets = 0;
    int inserts = 0;
};

// While DisplayPause lives, the hundred inserts send no rowInserted and are replaced by a single
// tableReset at the end. After that, inserts are reported one by one again.
TEST(RecordTable, SuspendedDisplayGetsOneResetAtTheEnd)
{
    RecordTable t(lexiconLayout());
    CountingObserver o;
    t.addObserver(&o);
    {
        DisplayPause pause(t);
        for (int i = 0; i < 100; ++i)
            addWord(t, "x");
    }
    EXPECT_EQ(o.inserts, 0);
    EXPECT_EQ(o.resets, 1);
    addWord(t, "y");
    EXPECT_EQ(o.inserts, 1);
    t.removeObserver(&o);
}

TEST(RecordTable, RequiredFieldMustBeSetBeforePost)
{
    // In scratchLayout Grapheme must be set, so posting with only Alias throws std::runtime_error.
    RecordTable t(scratchLayout());
    t.append();
    t.setText(Alias, "x");
    EXPECT_THROW(t.post(), std::runtime_error);
    t.setText(Grapheme, std::string(200, 'a'));
    t.post();
    EXPECT_EQ(t.text(Grapheme).size(), 200u); // the scratch table keeps words of any length
}

// copyByName needs the target in an edit or insert state. edit on the empty target starts an
// insert. The 100-byte stored value is copied whole, null stays null, empty stays empty, and the
// integer is copied.
TEST(CopyByName, CopiesNullsAndValuesAndNeedsEditState)
{
    RecordTable from(lexiconLayout());
    from.append();
    from.setStored(Grapheme, std::string(100, 'g'));
    from.setText(Alias, "");
    from.setInt(Tag, 2);
    from.post();

    RecordTable to(lexiconLayout());
    EXPECT_THROW(copyByName(from, to), std::logic_error);
    to.edit();
    copyByName(from, to);
    to.post();
    EXPECT_EQ(to.text(Grapheme).size(), 100u);
    EXPECT_TRUE(to.value(Grapheme2) == std::nullopt);
    EXPECT_EQ(to.value(Alias), std::string_view());
    EXPECT_EQ(to.intValue(Tag), 2);
}

TEST(CopyByName, KeepsValuesLongerThanANarrowerField)
{
    // The target's field "GRAPHEME" is only 4 wide, yet "собака" is copied whole. "other" has no
    // counterpart in the source and stays null.
    const FieldLayout narrow({{"GRAPHEME", FieldType::String, 4}, {"other", FieldType::String, 10}});
    RecordTable from(lexiconLayout());
    addWord(from, "собака");
    RecordTable to(narrow);
    to.append();
    copyByName(from, to);
    to.post();
    EXPECT_EQ(to.text(0), "собака");
    EXPECT_TRUE(to.value(1) == std::nullopt);
}

} // namespace
} // namespace lexorama::lexicon
