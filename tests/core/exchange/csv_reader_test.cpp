/*
 * Tests CsvReader, which splits text into rows of cells using a separator string; an empty
 * separator stands for ";". It handles quoted cells, CR LF, LF and lone CR line ends, and
 * multi-byte separators. next() reads one row into cells() and moves offset() past it. readRows()
 * collects the remaining rows, or at most a given number, padded to the widest row among them.
 * widestRow() counts cells from the current position.
 */
#include "exchange/csv_reader.h"

#include <gtest/gtest.h>

using lexorama::exchange::CsvReader;

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ReaderCase {
    const char *name;
    std::string text;
    std::string separator;
    Rows rows;
};

std::ostream &operator<<(std::ostream &out, const ReaderCase &c)
{
    return out << c.name;
}

class CsvReaderCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(CsvReaderCases, SplitsRowsAndCells)
{
    CsvReader reader(GetParam().text, GetParam().separator);
    EXPECT_EQ(reader.readRows(), GetParam().rows);
}

// A quoted cell ends at its closing mark, and text right after it is joined on, so "ab"cd gives
// abcd. An unclosed quote runs to the end of the text. The separator is matched as a whole byte
// sequence, so З, which shares Ж's first byte, does not split. Every row is padded to the widest
// row read, as in {"e", ""}.
INSTANTIATE_TEST_SUITE_P(Cases, CsvReaderCases, ::testing::Values(
    ReaderCase{"empty text has no row", "", ";", {}},
    ReaderCase{"lone line break is one empty row", "\n", ";", {{""}}},
    ReaderCase{"last line without a break", "a;b\nc;d", ";", {{"a", "b"}, {"c", "d"}}},
    ReaderCase{"final break adds no row", "a;b\r\nc;d\r\n", ";", {{"a", "b"}, {"c", "d"}}},
    ReaderCase{"CR LF, LF and lone CR end rows", "a\r\nb\nc\rd", ";", {{"a"}, {"b"}, {"c"}, {"d"}}},
    ReaderCase{"empty line inside is a row of one empty cell", "a\n\nb\n", ";", {{"a"}, {""}, {"b"}}},
    ReaderCase{"blanks around cells stay", " a ; b ", ";", {{" a ", " b "}}},
    ReaderCase{"empty cells between separators", ";;x;", ";", {{"", "", "x", ""}}},
    ReaderCase{"quoted cell", "\"a\";b", ";", {{"a", "b"}}},
    ReaderCase{"doubled quotation marks stand for one", "\"say \"\"hi\"\"\";x", ";", {{"say \"hi\"", "x"}}},
    ReaderCase{"only a doubled mark", "\"\"\"\"", ";", {{"\""}}},
    ReaderCase{"separator inside quotes", "\"a;b\";c", ";", {{"a;b", "c"}}},
    ReaderCase{"line breaks inside quotes", "\"a\r\nb\nc\";d\ne", ";", {{"a\r\nb\nc", "d"}, {"e", ""}}},
    ReaderCase{"empty quoted cell", "\"\";x", ";", {{"", "x"}}},
    ReaderCase{"text after the closing mark stays", "\"ab\"cd;e", ";", {{"abcd", "e"}}},
    ReaderCase{"unclosed quote runs to the end", "\"a;b\nc", ";", {{"a;b\nc"}}},
    ReaderCase{"a mark inside a plain cell is a character", "a\"b;c", ";", {{"a\"b", "c"}}},
    ReaderCase{"ragged rows are padded", "a;b;c\nd\ne;f", ";", {{"a", "b", "c"}, {"d", "", ""}, {"e", "f", ""}}},
    ReaderCase{"comma separator", "a,b;c", ",", {{"a", "b;c"}}},
    ReaderCase{"tab separator", "a\tb", "\t", {{"a", "b"}}},
    ReaderCase{"two-byte letter as separator", "аЖбЖв", "Ж", {{"а", "б", "в"}}},
    ReaderCase{"a letter sharing the separator's first byte does not split", "аЗбЖв", "Ж", {{"аЗб", "в"}}},
    ReaderCase{"four-byte separator", "x😀y", "😀", {{"x", "y"}}},
    ReaderCase{"empty separator stands for semicolon", "a;b", "", {{"a", "b"}}}));

TEST(CsvReader, ReadsRowByRowAndTellsHowFarItIs)
{
    // Both cells hold doubled marks that unquote to a"1 and b"2. After the first next(), offset()
    // points at "c", just past the row's line break. At the end it equals the text size.
    const std::string text = "\"a\"\"1\";\"b\"\"2\"\nc;d\n";
    CsvReader reader(text);
    ASSERT_TRUE(reader.next());
    // Two cells unquoted in the same row both stay valid.
    ASSERT_EQ(reader.cells().size(), 2u);
    EXPECT_EQ(reader.cells()[0], "a\"1");
    EXPECT_EQ(reader.cells()[1], "b\"2");
    EXPECT_EQ(reader.offset(), text.find('c'));
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.cells()[1], "d");
    EXPECT_FALSE(reader.next());
    EXPECT_EQ(reader.offset(), text.size());
}

TEST(CsvReader, ReadRowsStopsAtTheLimitAndPadsOnlyWhatItRead)
{
    CsvReader reader("a\nb;c\nd;e;f;g\n");
    // The limit stops at two rows, padded only to their own width of 2. The remaining row has four
    // cells and is padded alone.
    EXPECT_EQ(reader.readRows(2), (Rows{{"a", ""}, {"b", "c"}}));
    EXPECT_EQ(reader.readRows(), (Rows{{"d", "e", "f", "g"}}));
}

} // namespace

// A row far down may be the widest: the import dialog offers every column of the file.
TEST(CsvReaderWidestRow, CountsEveryRowFromThePosition)
{
    // The widest row is the last: "i;j" is quoted, so it counts as one cell, giving 3. After
    // next() has consumed "a;b;c", only "d" is left, giving 1.
    EXPECT_EQ(CsvReader("a\nb\nc\nd\ne\nf\ng;h;\"i;j\"\n").widestRow(), 3u);
    EXPECT_EQ(CsvReader("").widestRow(), 0u);
    CsvReader reader("a;b;c\nd\n");
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.widestRow(), 1u);
}
