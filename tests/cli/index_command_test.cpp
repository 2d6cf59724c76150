/*
 * Tests index build, which gathers grapheme, phoneme and source file name from PLS files, given
 * directly or through a list file, into one index file, and index dump, which prints those rows as
 * tab-separated lines. The fixture writes a.pls, which holds a lexeme with no grapheme that build
 * skips and counts, and b.pls, which repeats «дом» without a phoneme. Other tests cover per-file
 * errors, an index left alone when nothing is indexed, a damaged index and usage errors.
 */
#include "cli/cli_run.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace lexorama::cli {
namespace {

class IndexCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        a = dir.file("a.pls");
        b = dir.file("b.pls");
        index = dir.file("IndexPLS.ind");
        // The second phoneme holds a real tab and newline, which dump must escape.
        test::writeFile(a, "<lexicon><lexeme><grapheme>дом</grapheme><phoneme>dom</phoneme></lexeme>"
                           "<lexeme><grapheme>кот</grapheme><phoneme>k\to\nt</phoneme></lexeme>"
                           "<lexeme><phoneme>x</phoneme></lexeme></lexicon>");
        test::writeFile(b, "<lexicon><lexeme><grapheme>дом</grapheme></lexeme></lexicon>");
    }

    test::TempDir dir;
    std::string a, b, index;
};

// Rows follow file order, then lexeme order, and the source column is the bare file name. The tab
// and newline in «k\to\nt» are written as backslash escapes so each row stays on one line.
const char *const kRows = "дом\tdom\ta.pls\nкот\tk\\to\\nt\ta.pls\nдом\t\tb.pls\n";

TEST_F(IndexCommandTest, BuildsFromFilesOrAListAndDumpsTheRowsInOrder)
{
    test::writeFile(dir.file("list.lst"), a + "\r\n" + b + "\r\n");
    // The list file uses CRLF line ends, and both source forms must give the same three rows.
    for (const std::vector<std::string> &sources : {std::vector<std::string>{a, b}, {"--list", dir.file("list.lst")}}) {
        std::vector<std::string> args = {"index", "build", "-o", index};
        args.insert(args.end(), sources.begin(), sources.end());
        const CliRun built = runCliCaptured(args);
        EXPECT_EQ(built.code, Success) << built.err;
        EXPECT_EQ(built.err, "");
        // Only the timing part varies, so it is matched by its characters.
        EXPECT_THAT(built.out, ::testing::MatchesRegex("Индексация завершена\\. Время обработки: [0-9:.]+\\. "
                                                       "Записей: 3\\. Пропущено лексем без слова: 1\n"));
        const CliRun dumped = runCliCaptured({"index", "dump", index});
        EXPECT_EQ(dumped.code, Success) << dumped.err;
        EXPECT_EQ(dumped.out, kRows);
    }
}

TEST_F(IndexCommandTest, ProblemsWithSomeFilesArePrintedAndTheRestIsIndexed)
{
    test::writeFile(dir.file("broken.pls"), "<lexicon><lexeme><grapheme>сад</grapheme></lexeme>");
    const std::string missing = dir.file("missing.pls");

    const CliRun r = runCliCaptured({"index", "build", "-o", index, missing, a, dir.file("broken.pls"), b});

    EXPECT_EQ(r.code, Success);
    // Errors come in argument order: first the missing file, then broken.pls with its line and
    // position.
    EXPECT_THAT(r.err, ::testing::StartsWith("ERROR: Файл " + missing + " не найден.\nERROR: " + dir.file("broken.pls")
                                             + ": строка 1, позиция "));
    // The failed parse leaves a .dmp file next to the source.
    EXPECT_TRUE(std::filesystem::exists(dir.file("broken.pls.dmp")));
    // broken.pls still adds «сад», the entry read before its missing closing tags, at its argument
    // position.
    EXPECT_EQ(runCliCaptured({"index", "dump", index}).out,
              "дом\tdom\ta.pls\nкот\tk\\to\\nt\ta.pls\nсад\t\tbroken.pls\nдом\t\tb.pls\n");
}

TEST_F(IndexCommandTest, NothingIndexedLeavesTheIndexFileAlone)
{
    // Known content in the index shows that a run with no indexed rows leaves the file untouched.
    test::writeFile(index, "old");
    const CliRun r = runCliCaptured({"index", "build", "-o", index, dir.file("missing.pls")});
    EXPECT_EQ(r.code, BadInput);
    EXPECT_THAT(r.err, ::testing::HasSubstr("не найден"));
    EXPECT_EQ(test::readFile(index), "old");

    // A missing list file is reported as its path followed by the system's ENOENT text.
    const CliRun list = runCliCaptured({"index", "build", "-o", index, "--list", dir.file("missing.lst")});
    EXPECT_EQ(list.code, BadInput);
    EXPECT_EQ(list.err, "ERROR: " + dir.file("missing.lst") + ": " + std::strerror(ENOENT) + "\n");
}

TEST_F(IndexCommandTest, DamagedIndexFileIsRefusedWithItsName)
{
    // Data that is not a zlib stream is refused with the file name, and nothing goes to stdout.
    test::writeFile(index, "not a zlib stream");
    const CliRun r = runCliCaptured({"index", "dump", index});
    EXPECT_EQ(r.code, BadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, ::testing::StartsWith("ERROR: " + index + ": Это не поток zlib"));
}

TEST_F(IndexCommandTest, BadUsageIsRefused)
{
    // Each refusal prints the index usage, whether the subcommand, -o, the sources or the dump
    // file count is wrong.
    const std::vector<std::vector<std::string>> usages = {
        {"index"},
        {"index", "rebuild"},
        {"index", "build", a},                                   // no -o
        {"index", "build", "-o", index},                         // no dictionaries
        {"index", "build", "-o", index, "--list", "l.lst", a},   // both
        {"index", "build", "-o", index, "-o", index, a},          // -o twice
        {"index", "build", "-o"},
        {"index", "build", "-o", index, "--verbose", a},
        {"index", "dump"},
        {"index", "dump", index, index},
    };
    for (const auto &args : usages) {
        const CliRun r = runCliCaptured(args);
        EXPECT_EQ(r.code, BadUsage) << ::testing::PrintToString(args);
        EXPECT_THAT(r.err, ::testing::StartsWith("Usage: lexorama-cli index ")) << ::testing::PrintToString(args);
    }
}

} // namespace
} // namespace lexorama::cli
