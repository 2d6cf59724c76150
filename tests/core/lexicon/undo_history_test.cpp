/*
 * Checks that an `UndoHistory` attached to a `RecordTable` records each change to the table as one
 * undo step, and that undo and redo rebuild the exact rows, marks and stored count. An `UndoStep`
 * kept alive in a scope merges every change made during that scope into one named step, and a
 * nested step merges into the outer one. `HistoryBreak` lets a load happen without being recorded.
 * `stateId` and `canReach` identify record states along the undo and redo path. A byte budget
 * drops the oldest steps and refuses any single step larger than the budget. Sorting and filtering
 * are not steps, so an undo must respect the current order and filter.
 */
#include "lexicon/history_break.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "lexicon/step_name.h"
#include "lexicon/undo_history.h"
#include "lexicon/undo_step.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace lexorama::lexicon {
namespace {

// An empty phoneme leaves the field null rather than empty text, so `snapshot` shows no "=" for
// such a word.
Record word(std::string_view grapheme, std::string_view phoneme = "")
{
    Record r(LexiconFieldCount);
    r.setValue(Grapheme, grapheme);
    if (!phoneme.empty())
        r.setValue(PhonemeField, phoneme);
    return r;
}

// Six words in creation order: ж г е б д а (so that a sort by the word reorders them).
void fill(RecordTable &t)
{
    for (const char *w : {"ж", "г", "е", "б", "д", "а"})
        t.appendRecord(word(w));
    t.first();
}

// The present order with phonemes and marks, and how many records are stored:
// "ж г=x е* б д а | 6".
std::string snapshot(const RecordTable &t)
{
    // `recordCount` counts only the rows the filter shows, while `storedCount` counts every
    // record. For example, with "г" filtered out the snapshot reads "ж е б д а | 6".
    std::string out;
    for (std::size_t row = 0; row < t.recordCount(); ++row) {
        const Record &r = t.recordAt(row);
        out += std::string(r.text(Grapheme));
        if (!r.isNull(PhonemeField))
            out += "=" + std::string(r.text(PhonemeField));
        if (t.isMarked(t.bookmarkAt(row)))
            out += '*';
        out += ' ';
    }
    return out + "| " + std::to_string(t.storedCount());
}

void editWord(RecordTable &t, std::size_t row, std::string_view phoneme)
{
    t.moveTo(row);
    t.edit();
    t.setText(PhonemeField, phoneme);
    t.post();
}

void appendWord(RecordTable &t, std::string_view grapheme)
{
    t.append();
    t.setText(Grapheme, grapheme);
    t.post();
}

void deleteRow(RecordTable &t, std::size_t row)
{
    t.moveTo(row);
    t.deleteCurrent();
}

// The records of these rows in one deletion call, as "Удалить помеченные записи" does it.
void deleteRows(RecordTable &t, std::initializer_list<std::size_t> rows)
{
    // All bookmarks are collected before deleting, because row numbers shift after each deletion
    // while bookmarks stay fixed.
    std::vector<Bookmark> doomed;
    for (std::size_t row : rows)
        doomed.push_back(t.bookmarkAt(row));
    t.deleteRecords(doomed);
}

// Every row's phoneme set in one step, as a bulk command does it.
void transcribeAll(RecordTable &t, UndoHistory &h)
{
    // The step lasts until the end of the function, so all six replacements become one undo step.
    // The phoneme "ф" plus the row number makes each replaced record differ from the one before
    // it.
    UndoStep step(h, "транскрипция");
    for (std::size_t row = 0; row < t.recordCount(); ++row)
        t.replaceRecord(t.bookmarkAt(row), word(t.recordAt(row).text(Grapheme), "ф" + std::to_string(row)));
}

using Operation = std::function<void(RecordTable &, UndoHistory &)>;

// One scenario: the table is prepared first, the history starts after that, and then each
// operation must add exactly one step.
struct Script {
    const char *name;
    std::function<void(RecordTable &)> prepare; // sort, filter, marks before the history starts
    std::vector<Operation> steps;               // each makes one step of the history
};

std::vector<Script> scripts()
{
    const auto none = [](RecordTable &) {};
    const auto sorted = [](RecordTable &t) { t.sortBy(Grapheme); };
    const auto filtered = [](RecordTable &t) {
        t.setFilter([](const Record &r) { return r.text(Grapheme) != "е"; });
    };
    // Every script has at least two steps, which the interleaved undo, undo, redo at the end of
    // the main test relies on.
    return {
        {"an edit, an addition and a deletion", none, {
            [](RecordTable &t, UndoHistory &) { editWord(t, 1, "x"); },
            [](RecordTable &t, UndoHistory &) { appendWord(t, "в"); },
            [](RecordTable &t, UndoHistory &) { deleteRow(t, 2); },
            [](RecordTable &t, UndoHistory &) { deleteRow(t, 0); },
        }},
        {"records deleted in one call", none, {
            [](RecordTable &t, UndoHistory &) { deleteRows(t, {0, 2, 5}); },
            [](RecordTable &t, UndoHistory &) { deleteRow(t, 1); },
        }},
        {"bulk replacement, bulk appends and deletions in a sorted table", sorted, {
            transcribeAll,
            [](RecordTable &t, UndoHistory &h) {
                UndoStep step(h, "импорт");
                for (const char *w : {"в", "я", "б"})
                    t.appendRecord(word(w));
            },
            [](RecordTable &t, UndoHistory &) { deleteRows(t, {7, 1, 4, 3}); },
            [](RecordTable &t, UndoHistory &) { deleteRow(t, 3); },
        }},
        {"deletions one by one at rows above and below each other in one step", none, {
            [](RecordTable &t, UndoHistory &h) {
                UndoStep step(h, "удаление");
                // Trace: "ж г е б д а" becomes "ж г е д а" after deleting row 3, then "ж г е а",
                // then "г е а", then "г а". One undo must bring back all four records in their
                // original places.
                deleteRow(t, 3);
                deleteRow(t, 3);
                deleteRow(t, 0);
                deleteRow(t, 1);
            },
            [](RecordTable &t, UndoHistory &h) {
                // Appends, deletions and an edit are mixed in one step, and each one moves the
                // rows that the next one works on.
                UndoStep step(h, "смешанный шаг");
                appendWord(t, "ю");
                deleteRow(t, 0);
                appendWord(t, "э");
                deleteRow(t, 2);
                editWord(t, 0, "у");
            },
        }},
        {"a filtered table: hidden records stay hidden", filtered, {
            [](RecordTable &t, UndoHistory &) { t.deleteRecords({0, 1, 2}); },
            transcribeAll,
            [](RecordTable &t, UndoHistory &) { t.appendRecord(word("е")); },
        }},
    };
}

// A table of the six words with a history from then on.
class UndoHistoryTest : public ::testing::Test {
protected:
    static RecordTable sixWords()
    {
        RecordTable table(lexiconLayout());
        fill(table);
        return table;
    }

    // `t` is declared before `h`, so it is filled before the history attaches to it. The history
    // therefore starts from the six words and records nothing of the fill.
    RecordTable t = sixWords();
    UndoHistory h{t};
};

TEST(UndoHistory, EveryStepUndoesToTheTableBeforeItAndRedoesToTheTableAfter)
{
    for (const Script &script : scripts()) {
        SCOPED_TRACE(script.name);
        RecordTable t(lexiconLayout());
        fill(t);
        script.prepare(t);
        UndoHistory h(t);
        std::vector<std::string> states = {snapshot(t)};
        for (const Operation &step : script.steps) {
            step(t, h);
            states.push_back(snapshot(t));
        }
        ASSERT_EQ(h.undoCount(), script.steps.size());
        // Undo runs from the last step back to the first, and each undo must give back the
        // snapshot taken just before that step.
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            h.undo();
            EXPECT_EQ(snapshot(t), states[i - 1]) << "undo of step " << i;
        }
        EXPECT_FALSE(h.canUndo());
        for (std::size_t i = 1; i < states.size(); ++i) {
            h.redo();
            EXPECT_EQ(snapshot(t), states[i]) << "redo of step " << i;
        }
        EXPECT_FALSE(h.canRedo());
        // Undo and redo interleaved land on the same tables.
        h.undo();
        h.undo();
        h.redo();
        EXPECT_EQ(snapshot(t), states[states.size() - 2]);
    }
}

TEST_F(UndoHistoryTest, ARecordDeletedBeforeASortComesBackWhereTheNewOrderPutsIt)
{
    deleteRow(t, 3); // б
    // The sort is not a step, so the single undo brings back the deletion and puts "б" where the
    // new order places it, with the cursor on it.
    t.sortBy(Grapheme);
    h.undo();
    EXPECT_EQ(snapshot(t), "а б г д е ж | 6");
    EXPECT_EQ(t.text(Grapheme), "б");
    h.redo();
    EXPECT_EQ(snapshot(t), "а г д е ж | 5");
}

TEST_F(UndoHistoryTest, ARecordDeletedBeforeAFilterComesBackOnlyIfTheFilterShowsIt)
{
    deleteRow(t, 0); // ж
    deleteRow(t, 0); // г
    // The filter hides "г". After both undos "г" is stored again (6 records) but stays hidden
    // until the filter is cleared.
    t.setFilter([](const Record &r) { return r.text(Grapheme) != "г"; });
    h.undo();
    h.undo();
    EXPECT_EQ(snapshot(t), "ж е б д а | 6");
    t.clearFilter();
    EXPECT_EQ(snapshot(t), "ж г е б д а | 6");
}

TEST_F(UndoHistoryTest, DeletedMarkedRecordsComeBackMarked)
{
    t.setMarked(t.bookmarkAt(1), true);
    t.setMarked(t.bookmarkAt(4), true);
    // The deletion removes both marked records in one step, and the undo brings them back with
    // their marks.
    t.deleteRecords(t.marks());
    h.undo();
    EXPECT_EQ(snapshot(t), "ж г* е б д* а | 6");
    h.redo();
    EXPECT_EQ(snapshot(t), "ж е б а | 4");
}

TEST_F(UndoHistoryTest, UndoMovesTheCursorToTheRecordOfASingleChange)
{
    // The cursor is moved away before each undo, so the checks show that undo itself moves the
    // cursor to the record it restores.
    editWord(t, 4, "x");
    t.first();
    h.undo();
    EXPECT_EQ(t.text(Grapheme), "д");
    deleteRow(t, 2);
    t.last();
    h.undo();
    EXPECT_EQ(t.text(Grapheme), "е");
}

TEST_F(UndoHistoryTest, UndoCancelsAnEditInProgress)
{
    editWord(t, 0, "x");
    // The edit in progress is discarded, not posted, and then the posted "x" is undone as well.
    t.edit();
    t.setText(PhonemeField, "y");
    h.undo();
    EXPECT_FALSE(t.isEditing());
    EXPECT_EQ(snapshot(t), "ж г е б д а | 6");
}

TEST_F(UndoHistoryTest, ANewChangeAfterUndoDropsWhatCouldBeRedone)
{
    editWord(t, 0, "x");
    editWord(t, 1, "y");
    h.undo();
    ASSERT_TRUE(h.canRedo());
    // This new change drops the redoable edit of row 1. The history then holds the edit of row 0
    // and this deletion.
    deleteRow(t, 5);
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undoCount(), 2u);
    h.undo();
    h.undo();
    EXPECT_EQ(snapshot(t), "ж г е б д а | 6");
}

TEST_F(UndoHistoryTest, StepsAreNamedAfterWhatTheyDid)
{
    EXPECT_EQ(h.undoName(), "");
    editWord(t, 0, "x");
    EXPECT_EQ(h.undoName(), "изменение записи");
    appendWord(t, "в");
    EXPECT_EQ(h.undoName(), "добавление записи");
    // A deletion of several records is named by `stepName` with its count.
    t.deleteRecords({0, 1, 2});
    EXPECT_EQ(h.undoName(), "удаление 3 записей");
    {
        // The inner step merges into the outer one, so its rename is lost. The outer step's last
        // rename names the single merged step.
        UndoStep outer(h, "импорт");
        UndoStep inner(h, "склонение");
        inner.rename("не это имя");
        t.appendRecord(word("ю"));
        outer.rename("импорт 1 записи");
    }
    EXPECT_EQ(h.undoName(), "импорт 1 записи");
    h.undo();
    EXPECT_EQ(h.redoName(), "импорт 1 записи");
    EXPECT_EQ(h.undoName(), "удаление 3 записей");
}

TEST_F(UndoHistoryTest, ChangesThatChangeNothingMakeNoStep)
{
    // An edit posted with no change, a replacement with an identical record, and an empty step all
    // leave the history without a step.
    t.edit();
    t.post();
    t.replaceRecord(t.bookmarkAt(1), word("г"));
    { UndoStep step(h, "пусто"); }
    EXPECT_FALSE(h.canUndo());
}

TEST_F(UndoHistoryTest, TheStateIdComesBackWithTheSameRecords)
{
    const auto saved = h.stateId();
    editWord(t, 0, "x");
    const auto edited = h.stateId();
    EXPECT_NE(edited, saved);
    h.undo();
    EXPECT_EQ(h.stateId(), saved);
    EXPECT_TRUE(h.canReach(edited));
    h.redo();
    EXPECT_EQ(h.stateId(), edited);
    h.undo();
    // Equal records reached through a new change get a new state id. The id is tied to the path
    // through the history, not to the contents.
    editWord(t, 0, "x"); // the same records again, but through a new change
    EXPECT_NE(h.stateId(), saved);
    EXPECT_NE(h.stateId(), edited);
    EXPECT_TRUE(h.canReach(saved));
    EXPECT_FALSE(h.canReach(edited)); // what could be redone was dropped
}

TEST_F(UndoHistoryTest, EmptyingTheTableOrLoadingPastABreakForgetsEverything)
{
    editWord(t, 0, "x");
    const auto before = h.stateId();
    // Emptying the table clears the whole history and gives a state id that was never used before.
    t.emptyTable();
    EXPECT_FALSE(h.canUndo());
    EXPECT_NE(h.stateId(), before);
    {
        // Records filled while the break is alive are not recorded, and the history holds no bytes
        // afterwards.
        HistoryBreak loading(h);
        fill(t);
    }
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.byteSize(), 0u);
    editWord(t, 0, "y");
    EXPECT_TRUE(h.canUndo());
}

TEST(UndoHistory, TheOldestStepsGoWhenTheBudgetIsSpent)
{
    RecordTable t(lexiconLayout());
    fill(t);
    // A budget of 2048 bytes. Twenty edits with phonemes of about 90 bytes each cannot all fit, so
    // the oldest steps are dropped.
    UndoHistory h(t, 2048);
    const auto start = h.stateId();
    const std::string longPhoneme(90, 'x'); // typed values are cut at the field's width of 100
    for (std::size_t i = 0; i < 20; ++i)
        editWord(t, i % 6, longPhoneme + std::to_string(i));
    EXPECT_LE(h.byteSize(), 2048u);
    EXPECT_GT(h.undoCount(), 0u);
    EXPECT_LT(h.undoCount(), 20u);
    EXPECT_FALSE(h.canReach(start)); // the states of the dropped steps are gone for good
    EXPECT_TRUE(h.canReach(h.stateId()));
    const std::string last = snapshot(t);
    while (h.canUndo())
        h.undo();
    // With the oldest steps gone, undoing everything stops short of the six words, yet still
    // differs from the last state.
    EXPECT_NE(snapshot(t), last);
    while (h.canRedo())
        h.redo();
    EXPECT_EQ(snapshot(t), last);
}

TEST(UndoHistory, AStepLargerThanTheBudgetCannotBeUndone)
{
    RecordTable t(lexiconLayout());
    fill(t);
    for (std::size_t row = 0; row < 6; ++row)
        t.replaceRecord(t.bookmarkAt(row), word(std::string(500, 'a')));
    UndoHistory h(t, 2048);
    editWord(t, 0, "x");
    const auto before = h.stateId();
    {
        UndoStep step(h, "большой шаг"); // keeps the six long records it replaces
        for (std::size_t row = 0; row < 6; ++row)
            t.replaceRecord(t.bookmarkAt(row), word("б"));
    }
    // The oversized step is not kept, and every step before it is dropped too, so the edit of row
    // 0 cannot be undone either.
    EXPECT_FALSE(h.canUndo());
    EXPECT_LE(h.byteSize(), 2048u);
    EXPECT_NE(h.stateId(), before);
    // A change after the dropped step records normally again, and undoing it returns to the six
    // "б" records.
    editWord(t, 1, "y");
    h.undo();
    EXPECT_EQ(snapshot(t), "б б б б б б | 6");
    EXPECT_FALSE(h.canUndo());
}

TEST(StepName, CountsRecordsInTheGenitive)
{
    // Per the table: a count of 1 drops the number, a count ending in 1 but not in 11 takes
    // "записи", and every other count here takes "записей".
    const std::pair<std::size_t, const char *> cases[] = {
        {1, "удаление записи"},       {2, "удаление 2 записей"},     {5, "удаление 5 записей"},
        {11, "удаление 11 записей"},  {21, "удаление 21 записи"},    {111, "удаление 111 записей"},
        {120, "удаление 120 записей"}, {1001, "удаление 1001 записи"},
    };
    for (const auto &[count, name] : cases)
        EXPECT_EQ(stepName("удаление", count), name) << count;
}

} // namespace
} // namespace lexorama::lexicon
