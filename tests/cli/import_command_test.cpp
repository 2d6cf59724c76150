/*
 * Tests the import command, which reads a delimited text file, maps numbered columns to lexicon
 * fields through --map and writes or appends PLS entries to the -o file. fieldOf reopens the
 * result with the library's PLS reader and returns one field per record, so most checks compare
 * parsed records rather than bytes. The cases cover encoding detection, a forced encoding,
 * appending, failures that leave the output as it was, usage errors and a multi-byte separator.
 */
#include "cli/cli_run.h"
#include "common/feedback.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/record_table.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace lexorama::cli {
namespace {

using Column = std::vector<std::string>;

/// The texts of one field of a PLS file, in order.
Column fieldOf(const std::string &path, std::size_t field)
{
    lexicon::RecordTable table(lexicon::lexiconLayout());
    SilentFeedback silent;
    // A failed read marks the test failed through EXPECT_TRUE but still returns whatever rows the
    // table holds.
    EXPECT_TRUE(lexicon::OpenFilePLS(table, path, silent));
    Column out;
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        out.emplace_back(table.recordAt(row).text(field));
    return out;
}

// A data file under exchange/ and any options it needs beyond the shared ones.
struct EncodingCase {
    const char *file;
    std::vector<std::string> extra;
};

class ImportCommandEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(ImportCommandEncodings, ImportsASpreadsheetSheetFromRowTwo)
{
    test::TempDir dir;
    // --first-row 2 skips the header row, and columns 1 and 2 go to grapheme and comment.
    std::vector<std::string> args = {"import", test::dataFile(std::string("exchange/") + GetParam().file),
                                     "--map", "1=grapheme,2=comment", "--first-row", "2", "-o", dir.file("out.pls")};
    args.insert(args.end(), GetParam().extra.begin(), GetParam().extra.end());
    const CliRun r = runCliCaptured(args);
    ASSERT_EQ(r.code, Success) << r.err;
    EXPECT_EQ(r.out, "Импортировано: 3. Ошибок: 0\n");
    // Every file variant must yield the same three graphemes. The tab-separated file gets its
    // separator and encoding given explicitly.
    EXPECT_EQ(fieldOf(dir.file("out.pls"), lexicon::Grapheme), (Column{"собАка", "молокО", "ёлка"}));
    // The new file gets the byte-order mark, as the window's save writes it.
    EXPECT_TRUE(test::readFile(dir.file("out.pls")).starts_with("\xEF\xBB\xBF"));
}

INSTANTIATE_TEST_SUITE_P(Files, ImportCommandEncodings, ::testing::Values(
    EncodingCase{"words_utf8_bom.csv", {}},
    EncodingCase{"words_cp1251.csv", {}},
    EncodingCase{"words_utf16le.csv", {}},
    EncodingCase{"words_utf16be.csv", {}},
    EncodingCase{"words_tab.txt", {"--separator", "\t", "--encoding", "UTF-8"}}));

TEST(ImportCommand, TheFirstCellNeverHoldsTheMark)
{
    test::TempDir dir;
    // Without --first-row the header row becomes record 1, so the UTF-16 BE mark must be stripped
    // for its grapheme to equal «слово» exactly.
    const CliRun r = runCliCaptured({"import", test::dataFile("exchange/words_utf16be.csv"), "--map", "1=grapheme,2=phoneme,3=comment",
                                     "-o", dir.file("out.pls")});
    ASSERT_EQ(r.code, Success) << r.err;
    EXPECT_EQ(fieldOf(dir.file("out.pls"), lexicon::Grapheme).front(), "слово");
    EXPECT_EQ(fieldOf(dir.file("out.pls"), lexicon::PhonemeField)[1], "sɐˈbakə");
    // Record 3's comment keeps its inner quotes as text.
    EXPECT_EQ(fieldOf(dir.file("out.pls"), lexicon::Comment)[2], "напиток \"белый\"");
}

TEST(ImportCommand, AppendsToAnExistingFileKeepingItsBytesAndLayout)
{
    test::TempDir dir;
    const std::string out = dir.file("out.pls");
    // held is the file up to its closing tag, with a meta element and an example field. The
    // expected result is held, then the new entries, then the closing tag, so everything earlier
    // is kept byte for byte.
    const std::string held = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" "
                             "alphabet=\"ipa\" xml:lang=\"ru-RU\"><meta name=\"owner\" content=\"us\"/>"
                             "<lexeme><grapheme>кот</grapheme><example>кот спит</example></lexeme>";
    test::writeFile(out, held + "</lexicon>");
    test::writeFile(dir.file("in.csv"), "a;5\nb;x\n");
    const CliRun r = runCliCaptured({"import", dir.file("in.csv"), "--map", "1=grapheme,2=tag", "-o", out});
    ASSERT_EQ(r.code, Success) << r.err;
    // Two rows are imported and one error is counted, and neither written entry carries a tag.
    EXPECT_EQ(r.out, "Импортировано: 2. Ошибок: 1\n");
    // No byte-order mark, entries on the line as the file has its own.
    EXPECT_EQ(test::readFile(out),
              held + "<lexeme><grapheme>a</grapheme></lexeme><lexeme><grapheme>b</grapheme></lexeme></lexicon>");
}

TEST(ImportCommand, AForcedEncodingWins)
{
    test::TempDir dir;
    // The file starts with a UTF-8 mark, yet the forced cp1251 is used, so the word on row 4 comes
    // out as different letters.
    const CliRun r = runCliCaptured({"import", test::dataFile("exchange/words_utf8_bom.csv"), "--map", "1=grapheme",
                                     "--first-row", "4", "--encoding", "cp1251", "-o", dir.file("out.pls")});
    ASSERT_EQ(r.code, Success) << r.err;
    EXPECT_EQ(fieldOf(dir.file("out.pls"), lexicon::Grapheme), (Column{"С‘Р»РєР°"}));
}

TEST(ImportCommand, ErrorsLeaveTheOutputAlone)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.csv"), "a\n");
    // broken.pls lacks its closing tags, so appending to it fails and its bytes stay as they were.
    test::writeFile(dir.file("broken.pls"), "<lexicon><lexeme>");
    const CliRun missing = runCliCaptured({"import", dir.file("none.csv"), "--map", "1=grapheme", "-o", dir.file("o.pls")});
    EXPECT_EQ(missing.code, BadInput);
    // A missing input reports the system's ENOENT text with BadInput.
    EXPECT_NE(missing.err.find(std::strerror(ENOENT)), std::string::npos) << missing.err;
    const CliRun broken = runCliCaptured({"import", dir.file("in.csv"), "--map", "1=grapheme", "-o", dir.file("broken.pls")});
    EXPECT_EQ(broken.code, BadInput);
    EXPECT_EQ(test::readFile(dir.file("broken.pls")), "<lexicon><lexeme>");
}

TEST(ImportCommand, BadUsage)
{
    // The cases are no --map, no -o, no input, column 0, an unknown field, a map without «=», row
    // 0, a two-character separator, an empty separator, an unknown encoding, -o without a value,
    // and two inputs.
    const std::vector<std::vector<std::string>> cases = {
        {"import", "in.csv", "-o", "o.pls"},
        {"import", "in.csv", "--map", "1=grapheme"},
        {"import", "--map", "1=grapheme", "-o", "o.pls"},
        {"import", "in.csv", "--map", "0=grapheme", "-o", "o.pls"},
        {"import", "in.csv", "--map", "1=nofield", "-o", "o.pls"},
        {"import", "in.csv", "--map", "1grapheme", "-o", "o.pls"},
        {"import", "in.csv", "--map", "1=grapheme", "--first-row", "0", "-o", "o.pls"},
        {"import", "in.csv", "--map", "1=grapheme", "--separator", ";;", "-o", "o.pls"},
        {"import", "in.csv", "--map", "1=grapheme", "--separator", "", "-o", "o.pls"},
        {"import", "in.csv", "--map", "1=grapheme", "--encoding", "latin1", "-o", "o.pls"},
        {"import", "in.csv", "--map", "1=grapheme", "-o"},
        {"import", "in.csv", "more.csv", "--map", "1=grapheme", "-o", "o.pls"},
    };
    for (const auto &args : cases) {
        const CliRun r = runCliCaptured(args);
        EXPECT_EQ(r.code, BadUsage) << args.size();
        EXPECT_TRUE(r.err.starts_with("Usage: lexorama-cli import")) << r.err;
    }
}

TEST(ImportCommand, ATwoByteLetterIsAWholeSeparator)
{
    test::TempDir dir;
    // «Ж» is two bytes in UTF-8 yet counts as one separator, splitting «аЖб» into «а» and «б», so
    // column 2 is «б».
    test::writeFile(dir.file("in.csv"), "аЖб\n");
    const CliRun r = runCliCaptured({"import", dir.file("in.csv"), "--map", "2=grapheme", "--separator", "Ж", "-o",
                                     dir.file("out.pls")});
    ASSERT_EQ(r.code, Success) << r.err;
    EXPECT_EQ(fieldOf(dir.file("out.pls"), lexicon::Grapheme), (Column{"б"}));
}

} // namespace
} // namespace lexorama::cli
