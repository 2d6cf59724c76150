// The export files byte for byte: golden files for a small lexicon and duplicates table that
// hold every value the formats treat specially; the empty table; what a filter and a sort show;
// failing targets. Set LEXORAMA_UPDATE_GOLDEN=1 to rewrite the golden files after a deliberate
// change.
#include "exchange/table_export.h"
#include "exchange/csv_reader.h"
#include "index/duplicate_verifier.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace lexorama::exchange {
namespace {

using lexicon::RecordTable;
using Row = std::vector<std::optional<std::string_view>>;
namespace fs = std::filesystem;

// Builds a table of the given layout. Rows are used as given with no padding, so the samples below
// list one value per field.
RecordTable tableOf(const lexicon::FieldLayout &layout, const std::vector<Row> &rows)
{
    RecordTable table(layout);
    for (const Row &row : rows)
        table.appendRecord(lexicon::Record::fromValues(row));
    return table;
}

// Every field of the lexicon layout, with the values the formats must write unchanged.
RecordTable sampleLexicon()
{
    // One record per special case: "=" in a grapheme, ";" and a CRLF in the comment, a double
    // quote and "<" in the phoneme, empty text beside null in the same fields, and a tag of "0".
    return tableOf(lexicon::lexiconLayout(), {
        {"собака", "Собака", std::nullopt, "sɐˈbakə", std::nullopt, "noun", "main", std::nullopt, "2"},
        {"a=b", std::nullopt, std::nullopt, "ˈa", "alias", std::nullopt, std::nullopt, "x;y", "1"},
        {"кот", std::nullopt, std::nullopt, "k\"o<t", std::nullopt, std::nullopt, std::nullopt, "line\r\nbreak", std::nullopt},
        {"пусто", std::nullopt, std::nullopt, "", "", "", "", "", std::nullopt},
        {"нуль", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "0"},
    });
}

// Cells that need quotes and cells that do not.
RecordTable sampleDuplicates()
{
    // Three-field rows with outer and inner blanks, a tab, quotation marks, the separator, every
    // kind of line break, an empty cell, a null, a lone quote and an apostrophe.
    return tableOf(index::duplicatesLayout(), {
        {"дом", "dom", "other.pls"},
        {" blank", "tab\t", "mid dle"},
        {"say \"hi\"", "a;b", ""},
        {"cr\rlf\nboth\r\nend", std::nullopt, "plain"},
        {"", "\"", "'"},
    });
}

// A golden file under the exchange test data, the format that must reproduce it, and whether it
// comes from the duplicates table rather than the lexicon.
struct GoldenCase {
    const char *file;
    ExportFormat format;
    bool duplicates;
};

class ExportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ExportGolden, WritesTheFileByteForByte)
{
    const RecordTable table = GetParam().duplicates ? sampleDuplicates() : sampleLexicon();
    const std::string written = TableExport::bytes(table, GetParam().format);
    const std::string golden = test::dataFile(std::string("exchange/") + GetParam().file);
    // With the variable set to any value, the golden file is rewritten first. That run then
    // compares the output with itself and always passes.
    if (std::getenv("LEXORAMA_UPDATE_GOLDEN"))
        test::writeFile(golden, written);
    EXPECT_EQ(written, test::readFile(golden));
}

INSTANTIATE_TEST_SUITE_P(SampleTables, ExportGolden, ::testing::Values(
    GoldenCase{"lexicon.lst", ExportFormat::List, false},
    GoldenCase{"lexicon.dic", ExportFormat::Dic, false},
    GoldenCase{"lexicon.txt", ExportFormat::Txt, false},
    GoldenCase{"duplicates.csv", ExportFormat::Duplicates, true}));

// The TXT header: the lexicon layout's field names in order, joined by semicolons and ended with
// CRLF.
constexpr const char *kHeader = "grapheme;grapheme2;grapheme3;phoneme;alias;grammar;lexname;comment;tag\r\n";

TEST(TableExport, OnlyTheRecordsShownAreWrittenInTheOrderShownAndTheCursorStays)
{
    RecordTable table = sampleLexicon();
    // The filter keeps the records tagged "2" and "1", which are "собака" and "a=b". The sort is
    // descending by grapheme, and the cursor is put on the second shown record.
    table.setFilter([](const lexicon::Record &r) { return r.text(lexicon::Tag) == "2" || r.text(lexicon::Tag) == "1"; });
    table.sortBy(lexicon::Grapheme, true);
    table.moveTo(1);
    // Descending in the Russian order: the Latin word comes first, unlike in creation order.
    EXPECT_EQ(TableExport::bytes(table, ExportFormat::List), "\xEF\xBB\xBF" "a=b=ˈa\r\nсобака=sɐˈbakə\r\n");
    // DIC puts the phoneme in a ph attribute. TXT writes nulls as empty cells and quotes "x;y"
    // because it holds the separator, while List writes the "=" of "a=b" as is.
    EXPECT_EQ(TableExport::bytes(table, ExportFormat::Dic),
              "\xEF\xBB\xBF" "a=b=<phoneme ph=\"ˈa\"/>\r\nсобака=<phoneme ph=\"sɐˈbakə\"/>\r\n");
    EXPECT_EQ(TableExport::bytes(table, ExportFormat::Txt),
              std::string("\xEF\xBB\xBF") + kHeader + "a=b;;;ˈa;alias;;;\"x;y\";1\r\nсобака;Собака;;sɐˈbakə;;noun;main;;2\r\n");
    // Exporting walks the shown records without leaving the cursor moved.
    EXPECT_EQ(table.position(), 1u);
}

// TXT and the duplicates file read back into the values written (null as the empty text), cells
// with the separator, quotation marks, line breaks and outer blanks included.
TEST(TableExport, DelimitedFilesReadBackIntoTheSameValues)
{
    for (const bool duplicates : {false, true}) {
        const RecordTable table = duplicates ? sampleDuplicates() : sampleLexicon();
        const std::string bytes = TableExport::bytes(table, duplicates ? ExportFormat::Duplicates : ExportFormat::Txt);
        // TXT starts with the three-byte UTF-8 mark and a header line, both skipped here; the
        // duplicates file has neither.
        CsvReader reader(duplicates ? std::string_view(bytes) : std::string_view(bytes).substr(3));
        if (!duplicates) {
            ASSERT_TRUE(reader.next()); // the header
        }
        for (std::size_t row = 0; row < table.recordCount(); ++row) {
            ASSERT_TRUE(reader.next()) << row;
            const auto cells = reader.cells();
            ASSERT_EQ(cells.size(), table.layout().size()) << row;
            for (std::size_t field = 0; field < cells.size(); ++field) {
                std::string expected(table.recordAt(row).text(field));
                // Line breaks are expected back as CRLF: each lone CR or LF, and each CRLF pair,
                // becomes CRLF, with the scan resuming after the inserted pair. For example,
                // "cr\rlf\nboth\r\nend" is expected as "cr\r\nlf\r\nboth\r\nend".
                for (std::size_t at = 0; (at = expected.find_first_of("\r\n", at)) != std::string::npos; at += 2)
                    expected.replace(at, expected.compare(at, 2, "\r\n") == 0 ? 2 : 1, "\r\n");
                EXPECT_EQ(cells[field], expected) << row << ", " << field;
            }
        }
        // No extra row may follow the last record.
        EXPECT_FALSE(reader.next());
    }
}

TEST(TableExport, AnEmptyTableGivesTheMarkAndTheHeaderOnly)
{
    const RecordTable lexicon(lexicon::lexiconLayout());
    // List and DIC hold only the UTF-8 mark, TXT holds the mark and the header, and the duplicates
    // file holds nothing at all.
    EXPECT_EQ(TableExport::bytes(lexicon, ExportFormat::List), "\xEF\xBB\xBF");
    EXPECT_EQ(TableExport::bytes(lexicon, ExportFormat::Dic), "\xEF\xBB\xBF");
    EXPECT_EQ(TableExport::bytes(lexicon, ExportFormat::Txt), std::string("\xEF\xBB\xBF") + kHeader);
    EXPECT_EQ(TableExport::bytes(RecordTable(index::duplicatesLayout()), ExportFormat::Duplicates), "");
}

TEST(ExportFile, WritesTheWholeFileAndReplacesAnOldOne)
{
    test::TempDir dir;
    const std::string path = dir.file("out.lst");
    // The old file is longer than the new one, so an equal read shows the old tail did not
    // survive.
    test::writeFile(path, "old contents that are longer than the new file");
    EXPECT_EQ(TableExport::writeFile(sampleLexicon(), ExportFormat::List, path), "");
    EXPECT_EQ(test::readFile(path), TableExport::bytes(sampleLexicon(), ExportFormat::List));
}

// The test instance's name, the target path, and the errno whose strerror text the error message
// must contain.
struct FailingTarget {
    const char *name;
    const char *path;   // under the temporary folder
    int error;
};

class ExportFailure : public ::testing::TestWithParam<FailingTarget> {};

TEST_P(ExportFailure, IsReportedAndLeavesNoFileBehind)
{
    test::TempDir dir;
    // A folder named folder.txt is the target that is a folder. It must be the only entry left
    // after the failed write, so no partial or temporary file stays behind.
    fs::create_directory(dir.file("folder.txt"));
    const std::string path = dir.file(GetParam().path);
    const std::string error = TableExport::writeFile(sampleLexicon(), ExportFormat::Txt, path);
    EXPECT_NE(error.find(std::strerror(GetParam().error)), std::string::npos) << error;
    std::vector<std::string> left;
    for (const auto &entry : fs::recursive_directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"folder.txt"});
}

INSTANTIATE_TEST_SUITE_P(Targets, ExportFailure, ::testing::Values(
    FailingTarget{"MissingFolder", "missing/out.txt", ENOENT},
    FailingTarget{"TargetIsAFolder", "folder.txt", EISDIR}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ExportFormatOfFileName, ChoosesByExtensionWithoutRegardToCase)
{
    // Only the extension of the last path component counts, compared without regard to case. A
    // name with no dot, or ".pls", gives no format.
    EXPECT_EQ(exportFormatOfFileName("a/b.lst"), ExportFormat::List);
    EXPECT_EQ(exportFormatOfFileName("B.DIC"), ExportFormat::Dic);
    EXPECT_EQ(exportFormatOfFileName("c.Txt"), ExportFormat::Txt);
    EXPECT_EQ(exportFormatOfFileName("d.pls"), std::nullopt);
    EXPECT_EQ(exportFormatOfFileName("lst"), std::nullopt);
    EXPECT_EQ(exportFormatOfFileName("dir.lst/file"), std::nullopt);
}

} // namespace
} // namespace lexorama::exchange
