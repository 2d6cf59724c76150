/*
 * Tests CsvImport, which parses delimited text and appends one record per parsed row to a
 * RecordTable. A mapping gives each column's target field, or none. The first row is counted in
 * parsed rows, not text lines. Progress goes to a feedback object that may cancel. Cases cover
 * where values land and how Tag numbers are parsed and rejected. They also check the cursor
 * position after import, hidden records, cancelling, and the table being emptied while events run.
 */
#include "exchange/csv_import.h"

#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "support/event_feedback.h"
#include "support/long_record.h"

#include <gtest/gtest.h>

using namespace lexorama;
using namespace lexorama::exchange;
using lexicon::RecordTable;

namespace {

using Mapping = std::vector<std::optional<std::size_t>>;
using Column = std::vector<std::optional<std::string>>;

// Reads one field from every record the table currently counts, keeping null as nullopt so tests
// can tell null from empty text.
Column column(const RecordTable &table, std::size_t field)
{
    Column out;
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const auto v = table.recordAt(row).value(field);
        out.push_back(v ? std::optional<std::string>(*v) : std::nullopt);
    }
    return out;
}

/// Feedback that cancels at its n-th progress report and counts the reports.
class CancellingFeedback : public test::EventFeedback {
public:
    // Returning false at report number cancelAt asks the import to cancel. With the default -1 the
    // counter, which starts at 0 and only grows, never matches.
    bool progress(std::size_t, std::size_t, const std::string &) override { return ++reports != cancelAt; }
    int reports = 0;
    int cancelAt = -1;
};

// mapping[i] is the field for column i. firstRow 1 takes every row. expected is the resulting
// column of `field`, and its size is also the expected imported count.
struct ImportCase {
    const char *name;
    std::string text;
    Mapping mapping;
    std::size_t firstRow;
    std::size_t field;
    Column expected;
    std::size_t errors;
};

std::ostream &operator<<(std::ostream &out, const ImportCase &c)
{
    return out << c.name;
}

class CsvImportCases : public ::testing::TestWithParam<ImportCase> {};

TEST_P(CsvImportCases, AppendsTheMappedColumn)
{
    const ImportCase &c = GetParam();
    RecordTable table(lexicon::lexiconLayout());
    test::EventFeedback feedback;
    const ImportCounts counts = CsvImport(c.mapping, c.firstRow).run(table, c.text, ";", feedback);
    EXPECT_EQ(column(table, c.field), c.expected);
    EXPECT_EQ(counts.imported, c.expected.size());
    EXPECT_EQ(counts.errors, c.errors);
    EXPECT_FALSE(counts.cancelled);
    // A zero busyDepth means every busy state the import entered was left again, on every path.
    EXPECT_EQ(feedback.busyDepth, 0);
}

// 150 characters, longer than a field's typing width, to show that import does not cut values.
const std::string kLong(150, 'x');

// The quoted header spans two lines but is one row, so firstRow 2 starts at "a". The Tag values "
// -3 " and "+7" come in as "-3" and "7". "x", "1x" and 99999999999 each count one error but still
// append a row with a null tag. In the last case column 1's "x" is rejected, so column 0's 4
// stays.
INSTANTIATE_TEST_SUITE_P(Cases, CsvImportCases, ::testing::Values(
    ImportCase{"one column", "a;1\nb;2\n", {lexicon::Grapheme}, 1, lexicon::Grapheme, {"a", "b"}, 0},
    ImportCase{"first row skips rows, not lines", "\"h\nh\";x\na\nb", {lexicon::Grapheme}, 2, lexicon::Grapheme,
               {"a", "b"}, 0},
    ImportCase{"first row beyond the last appends nothing", "a\nb\n", {lexicon::Grapheme}, 3, lexicon::Grapheme, {}, 0},
    ImportCase{"unmapped field stays null", "a;b\n", {lexicon::Grapheme}, 1, lexicon::Alias, {std::nullopt}, 0},
    ImportCase{"missing cell of a ragged row is an empty text", "a;b\nc\n", {std::nullopt, lexicon::Alias}, 1,
               lexicon::Alias, {"b", ""}, 0},
    ImportCase{"empty line is a record of empty texts", "a\n\nb\n", {lexicon::Grapheme}, 1, lexicon::Grapheme,
               {"a", "", "b"}, 0},
    ImportCase{"rightmost of two columns wins", "a;b\n", {lexicon::Grapheme, lexicon::Grapheme}, 1, lexicon::Grapheme,
               {"b"}, 0},
    ImportCase{"long value is kept whole", kLong + "\n", {lexicon::Grapheme}, 1, lexicon::Grapheme, {kLong}, 0},
    ImportCase{"numbers go into tag", "5\n -3 \n+7\n", {lexicon::Tag}, 1, lexicon::Tag, {"5", "-3", "7"}, 0},
    ImportCase{"empty tag stays null without error", "\n", {lexicon::Tag}, 1, lexicon::Tag, {std::nullopt}, 0},
    ImportCase{"text in tag is an error per row, the row still comes", "x\n1x\n99999999999\n", {lexicon::Tag}, 1,
               lexicon::Tag, {std::nullopt, std::nullopt, std::nullopt}, 3},
    ImportCase{"rejected value keeps the earlier column's", "4;x\n", {lexicon::Tag, lexicon::Tag}, 1, lexicon::Tag,
               {"4"}, 1}));

// A width limits typing: a row whose every cell is longer than its field comes in whole, and a
// long record already there stays as it is.
TEST(CsvImport, LongValuesAreKeptWhole)
{
    RecordTable table(lexicon::lexiconLayout());
    test::appendLongRecord(table);
    std::string row;
    Mapping mapping;
    // Each field before Tag gets its own long value, and Tag gets "7". The imported row must then
    // equal test::longRecord() in full, so no value was cut to a field width.
    for (std::size_t field = 0; field < lexicon::Tag; ++field) {
        row += test::longValue(field) + ";";
        mapping.push_back(field);
    }
    row += "7\n";
    mapping.push_back(lexicon::Tag);
    test::EventFeedback feedback;
    EXPECT_EQ(CsvImport(mapping, 1).run(table, row, ";", feedback).imported, 1u);
    ASSERT_EQ(table.recordCount(), 2u);
    EXPECT_TRUE(table.recordAt(0) == test::longRecord());
    EXPECT_TRUE(table.recordAt(1) == test::longRecord());
}

TEST(CsvImport, AppendsAfterExistingRecordsAndEndsOnTheLastOne)
{
    RecordTable table(lexicon::lexiconLayout());
    table.append();
    table.setText(lexicon::Grapheme, "old");
    table.post();
    // The cursor is moved to the first record so the test can show that import leaves it on the
    // last appended record, position 2.
    table.first();
    test::EventFeedback feedback;
    CsvImport({lexicon::Grapheme}, 1).run(table, "a\nb\n", ";", feedback);
    EXPECT_EQ(column(table, lexicon::Grapheme), (Column{"old", "a", "b"}));
    EXPECT_EQ(table.position(), 2u);
    EXPECT_FALSE(table.controlsDisabled());
}

// The filter hides "hidden" from recordCount, yet the import still counts it. The record reappears
// once the filter is cleared.
TEST(CsvImport, RecordsThatTheFilterHidesAreStillAppendedAndCounted)
{
    RecordTable table(lexicon::lexiconLayout());
    table.setFilter([](const lexicon::Record &r) { return r.text(lexicon::Grapheme) != "hidden"; });
    test::EventFeedback feedback;
    const ImportCounts counts = CsvImport({lexicon::Grapheme}, 1).run(table, "shown\nhidden\n", ";", feedback);
    EXPECT_EQ(counts.imported, 2u);
    EXPECT_EQ(table.recordCount(), 1u);
    table.clearFilter();
    EXPECT_EQ(table.recordCount(), 2u);
}

TEST(CsvImport, CancelKeepsAndCountsTheRowsAppendedSoFar)
{
    // 2000 rows give enough progress reports for the cancel at the third to come before the end.
    // Rows already appended stay, in order, and the last one matches the count.
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "w" + std::to_string(i) + "\n";
    RecordTable table(lexicon::lexiconLayout());
    CancellingFeedback feedback;
    feedback.cancelAt = 3;
    const ImportCounts counts = CsvImport({lexicon::Grapheme}, 1).run(table, text, ";", feedback);
    EXPECT_TRUE(counts.cancelled);
    EXPECT_GT(counts.imported, 0u);
    EXPECT_LT(counts.imported, 2000u);
    EXPECT_EQ(table.recordCount(), counts.imported);
    EXPECT_EQ(table.recordAt(counts.imported - 1).text(lexicon::Grapheme), "w" + std::to_string(counts.imported - 1));
    EXPECT_EQ(feedback.busyDepth, 0);
    EXPECT_FALSE(table.controlsDisabled());
}

TEST(CsvImport, StopsWhenTheTableIsEmptiedWhileEventsRun)
{
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "w\n";
    RecordTable table(lexicon::lexiconLayout());
    // Empties the table at the second progress report and keeps returning true. The import must
    // notice on its own, report cancelled, and append nothing afterwards.
    struct EmptyingFeedback : test::EventFeedback {
        RecordTable *table = nullptr;
        int reports = 0;
        bool progress(std::size_t, std::size_t, const std::string &) override
        {
            if (++reports == 2)
                table->emptyTable(); // the user opened another lexicon meanwhile
            return true;
        }
    } feedback;
    feedback.table = &table;
    const ImportCounts counts = CsvImport({lexicon::Grapheme}, 1).run(table, text, ";", feedback);
    EXPECT_TRUE(counts.cancelled);
    EXPECT_EQ(table.recordCount(), 0u);
}

TEST(ImportStatusText, CountsRowsAndErrors)
{
    // The braces fill ImportCounts as imported, errors, cancelled.
    EXPECT_EQ(importStatusText({12, 3, false}), "Импортировано: 12. Ошибок: 3");
}

} // namespace
