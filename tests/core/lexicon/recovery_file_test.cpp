/*
 * Saves a record table with the path of its lexicon into one recovery file, loads both back and
 * checks the result. `save` returns an error message, which is empty on success. `load` returns
 * `Contents`, which holds the stored path and a `PlsReader` result, and reports failure through
 * that result's `error`. `exists` and `remove` manage the file itself. The tests cover a full
 * round trip, an empty path, a missing or damaged file, and a save into a folder that does not
 * exist.
 */
#include "common/feedback.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"
#include "lexicon/recovery_file.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace lexorama::lexicon {
namespace {

// The `ASSERT_TRUE` returns only from this helper, so a failed read leaves the table empty and the
// test goes on to fail its later checks.
void load(RecordTable &table, PlsReader::Result &&read)
{
    ASSERT_TRUE(read.ok()) << read.error;
    SilentFeedback silent;
    appendPls(table, std::move(read), silent);
}

// Another program's lexicon, sorted and filtered down to a few records and edited, comes back
// whole: every record in the file's order, what the fields cannot hold, and the lexicon's path
// whatever bytes it has.
TEST(RecoveryFile, GivesBackEveryRecordAndThePathOfTheLexicon)
{
    const std::string original = test::dataFile("lexicon/pls/en_texttotalk_characters_locations_system.pls");
    RecordTable table(lexiconLayout());
    load(table, PlsReader::readFile(original));
    ASSERT_GT(table.recordCount(), 3u);
    table.first();
    table.edit();
    table.setText(Grapheme, "правка");
    table.post();
    // Captured before the sort and filter. The later comparison therefore proves that `save`
    // writes every stored record in file order, not just the one row the filter leaves visible.
    const std::string expected = PlsWriter::write(table, true, "01.01.2000");
    table.sortBy(Grapheme, true);
    table.setFilter([](const Record &r) { return r.text(Grapheme).starts_with("п"); });
    ASSERT_EQ(table.recordCount(), 1u);

    test::TempDir dir;
    const RecoveryFile recovery(dir.file("lexorama.recovery"));
    // The path holds raw bytes and a line break, so the file must keep the path intact rather than
    // treat it as a line of text.
    const std::string lexiconPath = "/tmp/\xff\xfe name\nwith a line break.pls";
    // An empty string means the save succeeded; any other string is the error message.
    ASSERT_EQ(recovery.save(table, lexiconPath), "");
    EXPECT_TRUE(recovery.exists());

    RecoveryFile::Contents contents = recovery.load();
    EXPECT_EQ(contents.lexiconPath, lexiconPath);
    RecordTable restored(lexiconLayout());
    load(restored, std::move(contents.lexicon));
    EXPECT_EQ(PlsWriter::write(restored, true, "01.01.2000"), expected);

    recovery.remove();
    EXPECT_FALSE(recovery.exists());
    recovery.remove(); // nothing there: nothing to report
}

TEST(RecoveryFile, ANewLexiconHasNoPath)
{
    test::TempDir dir;
    const RecoveryFile recovery(dir.file("r"));
    RecordTable table(lexiconLayout());
    // An empty path is stored and given back as empty, and a table with no records still loads as
    // a valid lexicon.
    ASSERT_EQ(recovery.save(table, ""), "");
    const RecoveryFile::Contents contents = recovery.load();
    EXPECT_TRUE(contents.lexicon.ok()) << contents.lexicon.error;
    EXPECT_EQ(contents.lexiconPath, "");
    EXPECT_TRUE(contents.lexicon.records.empty());
}

TEST(RecoveryFile, ADamagedFileIsReportedNotRead)
{
    test::TempDir dir;
    const RecoveryFile recovery(dir.file("r"));
    // With no file present, the error is "ERROR: ", the path and the system's text for `ENOENT`.
    EXPECT_EQ(recovery.load().lexicon.error, "ERROR: " + recovery.path() + ": " + std::strerror(ENOENT));

    const std::string pls = "<lexicon><lexeme><grapheme>а</grapheme></lexeme></lexicon>";
    // Each case breaks the layout one way: a header version other than 1, no count line, a count
    // of 99 that does not fit the two-byte path "/a", a path that runs into the lexicon with no
    // line break, and the header with nothing after it.
    for (const std::string &bytes : {"Lexorama recovery 2\n3\n/a\n" + pls, "Lexorama recovery 1\n" + pls,
                                     "Lexorama recovery 1\n99\n/a\n" + pls, "Lexorama recovery 1\n2\n/a" + pls,
                                     std::string("Lexorama recovery 1\n")}) {
        test::writeFile(recovery.path(), bytes);
        EXPECT_EQ(recovery.load().lexicon.error, "ERROR: " + recovery.path() + ": файл восстановления повреждён")
            << bytes;
    }
}

TEST(RecoveryFile, AFailedSaveNamesTheProblem)
{
    test::TempDir dir;
    // The parent folder does not exist, so the write cannot succeed and must leave no file behind.
    const RecoveryFile recovery(dir.file("missing folder/r"));
    RecordTable table(lexiconLayout());
    EXPECT_NE(recovery.save(table, "/a.pls"), "");
    EXPECT_FALSE(recovery.exists());
}

} // namespace
} // namespace lexorama::lexicon
