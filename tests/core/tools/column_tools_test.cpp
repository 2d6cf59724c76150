/*
 * Tests ColumnTools, which edit one column across a RecordTable with the lexicon layout:
 * lowercasing the word, filling Grapheme2 and Grapheme3 with capitalized and upper-case copies,
 * and filling or clearing any field. The fixture adds records with append, setStored and post, and
 * reads values back as optionals so that null and the empty string stay distinct. The
 * parameterised suites check that no long value is shortened and that only records passing the
 * filter change. They also check that each tool runs the after-scroll hook once, resets observers
 * once, and leaves the feedback's busy depth at zero.
 */
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "lexicon/table_observer.h"
#include "common/text_case.h"
#include "support/event_feedback.h"
#include "support/long_record.h"
#include "tools/column_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lexorama::tools {
namespace {

using namespace lexicon;
using Value = std::optional<std::string>;

/// Counts what a grid would hear: resets and anything else, and how busy the table was then.
class CountingObserver : public TableObserver {
public:
    // Resets are counted apart from row and cursor events, since a tool is expected to cause
    // exactly one reset.
    void tableReset() override { ++resets; }
    void rowChanged(std::size_t) override { ++rowEvents; }
    void cursorMoved() override { ++rowEvents; }
    int resets = 0;
    int rowEvents = 0;
};

class ColumnToolsTest : public ::testing::Test {
protected:
    /// Records of grapheme, grapheme2, grapheme3, phoneme, lexname; "-" stands for null.
    void add(std::vector<const char *> values)
    {
        // Maps positional values to fields in this order; a shorter list leaves the remaining
        // fields null.
        static const std::size_t fields[] = {Grapheme, Grapheme2, Grapheme3, PhonemeField, Lexname};
        table.append();
        for (std::size_t i = 0; i < values.size(); ++i)
            if (std::string_view(values[i]) != "-")
                table.setStored(fields[i], values[i]);
        table.post();
    }
    Value at(std::size_t row, std::size_t field) const
    {
        // Copies the stored view into an owned string so the result outlives the table's storage;
        // null stays nullopt.
        const auto v = table.recordAt(row).value(field);
        return v ? Value(std::string(*v)) : std::nullopt;
    }
    std::vector<Value> column(std::size_t field) const
    {
        std::vector<Value> out;
        for (std::size_t row = 0; row < table.recordCount(); ++row)
            out.push_back(at(row, field));
        return out;
    }

    RecordTable table{lexiconLayout()};
    test::EventFeedback feedback;
};

TEST_F(ColumnToolsTest, Grapheme2And3AreDerivedFromTheWord)
{
    // Row 0 gets "Москва" and "МОСКВА" from its lowercase word, and its phoneme is untouched. Row
    // 1's old copies are overwritten. Row 2 has a null word, so Grapheme2 keeps its text but
    // Grapheme3 becomes "". Row 3 has an empty word: Grapheme2 stays null and Grapheme3 becomes
    // "".
    add({"москва", "-", "-", "mɐˈskva"});
    add({"Москва", "старое", "старое"});
    add({"-", "остаётся", "остаётся"});
    add({"", "-", "-"});
    add({"ЁЖИК"});
    ColumnTools::fillCapitalized(table);
    ColumnTools::fillUpperCase(table);
    EXPECT_EQ(column(Grapheme2), (std::vector<Value>{"Москва", "Москва", "остаётся", std::nullopt, "ЁЖИК"}));
    EXPECT_EQ(column(Grapheme3), (std::vector<Value>{"МОСКВА", "МОСКВА", "", "", "ЁЖИК"}));
    EXPECT_EQ(at(0, PhonemeField), "mɐˈskva");
    EXPECT_EQ(column(Grapheme), (std::vector<Value>{"москва", "Москва", std::nullopt, "", "ЁЖИК"}));
}

TEST_F(ColumnToolsTest, LowerCaseTurnsANullWordIntoTheEmptyOne)
{
    add({"СобАка", "Собака", "СОБАКА", "sɐˈbakə"});
    add({"-"});
    // The null word of the second record comes back as "", not null; the other columns of the
    // first record are untouched.
    ColumnTools::lowerCaseWords(table, feedback);
    EXPECT_EQ(column(Grapheme), (std::vector<Value>{"собака", ""}));
    EXPECT_EQ(at(0, Grapheme2), "Собака");
    EXPECT_EQ(at(0, Grapheme3), "СОБАКА");
    EXPECT_EQ(at(0, PhonemeField), "sɐˈbakə");
}

TEST_F(ColumnToolsTest, FillingWithNothingStoresTheEmptyStringAndClearingStoresNull)
{
    add({"а", "-", "-", "-", "old"});
    add({"б"});
    // Filling with "" stores empty strings, while clearing stores null, so the two results compare
    // differently.
    ColumnTools::fillField(table, Lexname, "", feedback);
    EXPECT_EQ(column(Lexname), (std::vector<Value>{"", ""}));
    ColumnTools::clearField(table, Lexname, feedback);
    EXPECT_EQ(column(Lexname), (std::vector<Value>{std::nullopt, std::nullopt}));
}

struct LongValueCase {
    const char *name;
    std::size_t field;
    std::function<void(RecordTable &, Feedback &)> tool;
    // The tool's own field after the run; every other field must equal the long record's.
    Value expected; // the tool's field afterwards
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const LongValueCase &c, std::ostream *out)
{
    *out << c.name;
}

class LongValueCases : public ::testing::TestWithParam<LongValueCase> {};

// A width limits typing: a tool changes its own field only and shortens nothing, whatever the
// values a file brought in.
TEST_P(LongValueCases, NoValueIsCut)
{
    const LongValueCase &c = GetParam();
    RecordTable table{lexiconLayout()};
    test::appendLongRecord(table);
    test::EventFeedback feedback;
    c.tool(table, feedback);
    Record expected = test::longRecord();
    // The expected record is the loaded long record with only the tool's field replaced, so any
    // shortened value or stray change fails the comparison.
    expected.setValue(c.field, c.expected);
    EXPECT_TRUE(table.recordAt(0) == expected) << c.name;
}

std::string longWord()
{
    return test::longValue(Grapheme);
}

std::string lowerCaseLongWord()
{
    return toLower(longWord());
}

// Each expected value is computed by the same case function the tool uses. "upper case" expects
// the long word as it stands, and "clear" expects null.
INSTANTIATE_TEST_SUITE_P(Tools, LongValueCases, ::testing::Values(
    LongValueCase{"lower case", Grapheme,
                  [](RecordTable &t, Feedback &f) { ColumnTools::lowerCaseWords(t, f); }, lowerCaseLongWord()},
    LongValueCase{"capitalized", Grapheme2, [](RecordTable &t, Feedback &) { ColumnTools::fillCapitalized(t); },
                  capitalizeFirst(longWord())},
    LongValueCase{"upper case", Grapheme3, [](RecordTable &t, Feedback &) { ColumnTools::fillUpperCase(t); },
                  longWord()},
    LongValueCase{"fill", Lexname,
                  [](RecordTable &t, Feedback &f) { ColumnTools::fillField(t, Lexname, longWord(), f); }, longWord()},
    LongValueCase{"clear", Comment, [](RecordTable &t, Feedback &f) { ColumnTools::clearField(t, Comment, f); },
                  std::nullopt}));

TEST_F(ColumnToolsTest, ThePendingEditIsPostedBeforeTheWalk)
{
    add({"один"});
    // The edit is left unposted; the tool posts it before walking, so "ДВА" is lowercased and
    // editing has ended.
    table.edit();
    table.setText(Grapheme, "ДВА");
    ColumnTools::lowerCaseWords(table, feedback);
    EXPECT_EQ(at(0, Grapheme), "два");
    EXPECT_FALSE(table.isEditing());
}

TEST_F(ColumnToolsTest, AnEmptyTableStaysEmpty)
{
    // On an empty table each tool returns without adding records, and the busy depth is back at
    // zero.
    ColumnTools::fillField(table, Lexname, "x", feedback);
    ColumnTools::fillCapitalized(table);
    ColumnTools::lowerCaseWords(table, feedback);
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(feedback.busyDepth, 0);
}

/// One tool run on the fixture's table, and where it leaves the cursor.
struct ToolRow {
    const char *name;
    std::function<void(RecordTable &, Feedback &)> run;
    std::size_t field;
    Value firstRecordGets;
    // True for the tools computed from the word, which leave the cursor on the first shown record;
    // fill and clear keep it where it was.
    bool endsAtFirst;
};

void PrintTo(const ToolRow &row, std::ostream *out)
{
    *out << row.name;
}

class EveryColumnToolTest : public ColumnToolsTest, public ::testing::WithParamInterface<ToolRow> {
protected:
    void SetUp() override
    {
        // Four records with only the word set, so any other field a tool writes stands out against
        // null.
        for (const char *word : {"Альфа", "Бета", "Гамма", "Дельта"})
            add({word, "-", "-", "-", "-"});
    }
};

TEST_P(EveryColumnToolTest, ChangesOnlyTheRecordsShown)
{
    // Hides row 1 ("Бета") for the run; after the filter is cleared, that record must still have
    // only its word.
    table.setFilter([](const Record &r) { return r.text(Grapheme) != "Бета"; });
    GetParam().run(table, feedback);
    table.clearFilter();
    const Record &hidden = table.recordAt(1);
    for (std::size_t field = 0; field < LexiconFieldCount; ++field)
        EXPECT_EQ(hidden.value(field), field == Grapheme ? std::optional<std::string_view>("Бета") : std::nullopt)
            << "field " << field;
    EXPECT_EQ(at(0, GetParam().field), GetParam().firstRecordGets);
}

TEST_P(EveryColumnToolTest, SyncsThePanelAndRedrawsOnceAtTheEnd)
{
    // The cursor starts on row 2, so the expected end position tells word-based tools apart from
    // fill and clear.
    table.moveTo(2);
    int panelSyncs = 0;
    std::optional<std::string> panelWord;
    table.setAfterScroll([&] {
        ++panelSyncs;
        panelWord = std::string(table.text(GetParam().field));
    });
    CountingObserver grid;
    table.addObserver(&grid);
    GetParam().run(table, feedback);
    EXPECT_EQ(table.position(), GetParam().endsAtFirst ? 0u : 2u);
    EXPECT_EQ(panelSyncs, 1); // once, for the record the tool ends on, after its change
    // The hook must read the value after the change; a missing value counts as "".
    EXPECT_EQ(panelWord, at(*table.position(), GetParam().field).value_or(""));
    EXPECT_EQ(grid.resets, 1);
    EXPECT_EQ(feedback.busyDepth, 0);
    table.removeObserver(&grid);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, EveryColumnToolTest,
    ::testing::Values(
        ToolRow{"clear grapheme", [](RecordTable &t, Feedback &f) { ColumnTools::clearField(t, Grapheme, f); },
                Grapheme, std::nullopt, false},
        ToolRow{"fill lexname", [](RecordTable &t, Feedback &f) { ColumnTools::fillField(t, Lexname, "ru", f); },
                Lexname, "ru", false},
        ToolRow{"lower case", [](RecordTable &t, Feedback &f) { ColumnTools::lowerCaseWords(t, f); }, Grapheme,
                "альфа", true},
        ToolRow{"grapheme2", [](RecordTable &t, Feedback &) { ColumnTools::fillCapitalized(t); }, Grapheme2,
                "Альфа", true},
        ToolRow{"grapheme3", [](RecordTable &t, Feedback &) { ColumnTools::fillUpperCase(t); }, Grapheme3,
                "АЛЬФА", true}),
    [](const auto &info) {
        // Spaces become underscores in the test name, since gtest accepts only letters, digits and
        // underscores in test names.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
} // namespace lexorama::tools
