/*
 * Runs the verify command on a lexicon against a dictionary index built in SetUp. Each row of the
 * index holds a grapheme, a phoneme and a file name. The command prints the other files' rows for
 * graphemes the lexicon shares, then an empty line, then each marked grapheme with a number and
 * its file. The second test feeds broken or missing files and wrong argument lists and expects
 * only an error on standard error.
 */
#include "cli/cli_run.h"
#include "index/dictionary_index_table.h"
#include "index/index_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace lexorama::cli {
namespace {

// The index keeps 30 bytes of a file name, so this lexicon must still be matched to its own,
// shortened row.
const std::string kLongName = "a_lexicon_with_a_long_file_name.pls"; // wider than the index's 30 bytes

class VerifyCommand : public testing::Test {
protected:
    void SetUp() override
    {
        // The table has grapheme, phoneme and file columns in that order.
        index::Dbf7Table table = index::makeDictionaryIndexTable();
        table.append({"дом", "dom", "a.pls"});
        table.append({"дом", "dam", "b.pls"});
        // This row names the lexicon itself and appears nowhere in the output.
        table.append({"кот", "kot", kLongName}); // the lexicon's own row
        // A 60-letter phoneme; the output shows it cut to 30 letters, as the index stores it.
        table.append({"лес", std::string(60, 'l'), "c.pls"});
        // A tab inside a field is printed escaped as \t, so the output columns stay intact.
        table.append({"сад", "sat\tx", "d.pls"});
        // save returns an empty string on success and an error text otherwise.
        ASSERT_EQ(index::IndexFile::save(table, indexPath), "");
        test::writeFile(lexiconPath, "<lexicon>"
                                     "<lexeme><grapheme>кот</grapheme><phoneme>kot</phoneme></lexeme>"
                                     "<lexeme><grapheme>дом</grapheme><phoneme>dom</phoneme></lexeme>"
                                     "<lexeme><grapheme>лес</grapheme><phoneme>" + std::string(60, 'l') + "</phoneme></lexeme>"
                                     "<lexeme><grapheme>пруд</grapheme></lexeme>"
                                     "<lexeme><grapheme>сад</grapheme></lexeme>"
                                     "</lexicon>");
    }

    test::TempDir dir;
    const std::string indexPath = dir.file("IndexPLS.ind");
    const std::string lexiconPath = dir.file(kLongName);
};

TEST_F(VerifyCommand, PrintsTheDuplicatesThenTheMarkedRecords)
{
    const CliRun r = runCliCaptured({"verify", lexiconPath, "--index", indexPath});
    EXPECT_EQ(r.code, Success) << r.err;
    EXPECT_EQ(r.out, "дом\tdom\ta.pls\n"
                     "дом\tdam\tb.pls\n"
                     "лес\t" + std::string(30, 'l') + "\tc.pls\n"
                     "сад\tsat\\tx\td.pls\n"
                     "\n"
                     "дом\t1\tb.pls\n"
                     "лес\t2\tc.pls\n"
                     "сад\t1\td.pls\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(VerifyCommand, RefusesBadInputAndBadUsage)
{
    // Not a zlib stream, so the index cannot be read.
    test::writeFile(dir.file("broken.ind"), "not zlib");
    test::writeFile(dir.file("broken.pls"), "<lexicon><lexeme>");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string errStart;
    };
    const std::vector<Case> cases = {
        {{"verify", lexiconPath, "--index", dir.file("broken.ind")}, BadInput, dir.file("broken.ind")},
        {{"verify", lexiconPath, "--index", dir.file("none.ind")}, BadInput, dir.file("none.ind")},
        {{"verify", dir.file("broken.pls"), "--index", indexPath}, BadInput, "ERROR: " + dir.file("broken.pls")},
        {{"verify", lexiconPath}, BadUsage, "Usage: lexorama-cli verify"},
        {{"verify", "--index", indexPath}, BadUsage, "Usage: lexorama-cli verify"},
        {{"verify", lexiconPath, "--index"}, BadUsage, "Usage: lexorama-cli verify"},
        {{"verify", lexiconPath, "other.pls", "--index", indexPath}, BadUsage, "Usage: lexorama-cli verify"},
    };
    for (const Case &c : cases) {
        const CliRun r = runCliCaptured(c.args);
        // The second argument tells the failing case apart.
        EXPECT_EQ(r.code, c.code) << c.args[1];
        // No case prints anything on standard output.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.errStart), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace lexorama::cli
