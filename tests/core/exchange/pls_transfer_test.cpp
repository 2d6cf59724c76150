/*
 * Tests PlsTransfer on a three-record lexicon. It copies or moves a lexicon's records (the marked
 * ones or all shown) into a PLS file, with a scratch table used along the way that must end empty.
 * It also imports a PLS file, takes back or redoes a move, and names a dictionary after a file.
 * Helpers build records from Entry values, read them back from a table or from a file through
 * PlsReader, and produce a file's bytes through PlsWriter. Failure cases check that the target's
 * bytes, the lexicon and its marks all stay as they were.
 */
#include "exchange/pls_transfer.h"

#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_reader.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"
#include "support/event_feedback.h"
#include "support/long_record.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lexorama::exchange {
namespace {

using lexicon::RecordTable;
using Value = std::optional<std::string>;

/// word, phoneme, lexname, comment, tag of a record.
struct Entry {
    // Each value is optional so that null and empty text compare as different. The defaulted ==
    // lets whole vectors of entries be compared.
    Value word;
    Value phoneme;
    Value lexname;
    Value comment;
    Value tag;
    bool operator==(const Entry &) const = default;
};

// Appends one record, stores each value as given (nullopt stores null), then posts it.
void add(RecordTable &table, const Entry &e)
{
    table.append();
    table.setStored(lexicon::Grapheme, e.word);
    table.setStored(lexicon::PhonemeField, e.phoneme);
    table.setStored(lexicon::Lexname, e.lexname);
    table.setStored(lexicon::Comment, e.comment);
    table.setStored(lexicon::Tag, e.tag);
    table.post();
}

// Turns a field into an owned optional string, with null staying nullopt.
Value valueOf(const lexicon::Record &record, std::size_t field)
{
    const auto v = record.value(field);
    return v ? Value(std::string(*v)) : std::nullopt;
}

std::vector<Entry> entriesOf(const RecordTable &table)
{
    std::vector<Entry> out;
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const lexicon::Record &r = table.recordAt(row);
        out.push_back({valueOf(r, lexicon::Grapheme), valueOf(r, lexicon::PhonemeField), valueOf(r, lexicon::Lexname),
                       valueOf(r, lexicon::Comment), valueOf(r, lexicon::Tag)});
    }
    return out;
}

// The tag is always nullopt here because a PLS file keeps no tag. EXPECT rather than ASSERT lets a
// failed read still return whatever records came back.
std::vector<Entry> entriesOfFile(const std::string &path)
{
    lexicon::PlsReader::Result read = lexicon::PlsReader::readFile(path);
    EXPECT_TRUE(read.ok()) << read.error;
    std::vector<Entry> out;
    for (const lexicon::Record &r : read.records)
        out.push_back({valueOf(r, lexicon::Grapheme), valueOf(r, lexicon::PhonemeField), valueOf(r, lexicon::Lexname),
                       valueOf(r, lexicon::Comment), std::nullopt});
    return out;
}

// Gives the bytes PlsWriter writes for the entries, used as a target file in the program's own
// layout.
std::string ownFile(const std::vector<Entry> &entries)
{
    RecordTable table(lexicon::lexiconLayout());
    for (const Entry &e : entries)
        add(table, e);
    return lexicon::PlsWriter::write(table, false, "01.01.2000");
}

// The UTF-8 byte order mark.
const std::string kBom = "\xEF\xBB\xBF";

class PlsTransferTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Bookmarks 0, 1, 2 follow this order. The first record carries a lexname, comment and tag
        // so tests can show that a copy replaces or drops them.
        add(lexicon, {"дом", "dom", "old", "other.pls", "2"});
        add(lexicon, {"кот", "kot", std::nullopt, std::nullopt, std::nullopt});
        add(lexicon, {"сад", "sat", "x", "c", "1"});
    }
    void mark(std::initializer_list<lexicon::Bookmark> bookmarks)
    {
        for (const lexicon::Bookmark b : bookmarks)
            lexicon.setMarked(b, true);
    }
    TransferResult copy(TransferScope scope = TransferScope::Marked)
    {
        return PlsTransfer::copyTo(lexicon, scratch, target, scope, feedback);
    }
    TransferResult move(TransferScope scope = TransferScope::Marked)
    {
        return PlsTransfer::moveTo(lexicon, scratch, target, scope, feedback);
    }

    // dir is declared before target, so it is already built when target's initializer calls
    // dir.file.
    test::TempDir dir;
    RecordTable lexicon{lexicon::lexiconLayout()};
    RecordTable scratch{lexicon::scratchLayout()};
    test::EventFeedback feedback;
    std::string target = dir.file("Names.pls");
};

// A copy into a missing file creates it with a BOM. Each entry's lexname becomes "names", the
// lower-cased file name. The comment and tag are not written, and the lexicon's own record keeps
// its old values.
TEST_F(PlsTransferTest, CopyIntoAMissingFileMakesItWithTheCopiedRecordsOnly)
{
    mark({0, 2});
    const TransferResult result = copy();
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.copied, 2u);
    EXPECT_EQ(result.skipped, 0u);
    EXPECT_EQ(entriesOfFile(target), (std::vector<Entry>{{"дом", "dom", "names", std::nullopt, std::nullopt},
                                                         {"сад", "sat", "names", std::nullopt, std::nullopt}}));
    const std::string bytes = test::readFile(target);
    EXPECT_TRUE(bytes.starts_with(kBom));
    EXPECT_EQ(bytes.find("<comment>"), std::string::npos);
    EXPECT_EQ(feedback.statuses, (std::vector<std::string>{"Копируем в " + target + "...",
                                                          "Скопировано записей в файл " + target + ": 2"}));
    // The lexicon and its marks stay; the scratch table is left empty.
    EXPECT_EQ(lexicon.recordCount(), 3u);
    EXPECT_EQ(lexicon.marks(), (std::vector<lexicon::Bookmark>{0, 2}));
    EXPECT_EQ(entriesOf(lexicon)[0], (Entry{"дом", "dom", "old", "other.pls", "2"}));
    EXPECT_TRUE(scratch.isEmpty());
    EXPECT_EQ(feedback.busyDepth, 0);
}

TEST_F(PlsTransferTest, CopiesGoAfterTheTargetsEntriesInTheOrderTheyWereAddedAndTwiceGivesTwice)
{
    test::writeFile(target, kBom + ownFile({{"лес", "lʲes", "names", std::nullopt, std::nullopt}}));
    // Sorting by phoneme descending shows that copies follow the order the records were added, not
    // the display order or the order of the marks. Each copy appends again, so the two words
    // appear twice.
    lexicon.sortBy(lexicon::PhonemeField, true); // сад, кот, дом
    mark({2, 0});
    ASSERT_TRUE(copy().ok());
    ASSERT_TRUE(copy().ok());
    std::vector<std::string> words;
    for (const Entry &e : entriesOfFile(target))
        words.push_back(*e.word);
    EXPECT_EQ(words, (std::vector<std::string>{"лес", "дом", "сад", "дом", "сад"}));
}

TEST_F(PlsTransferTest, AForeignTargetKeepsItsBytesAndGetsEntriesInItsLayout)
{
    // A file in a layout the program does not write: it has an XML declaration, comments, meta,
    // xml:id and an x-sampa phoneme.
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
        "<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\"ipa\" "
        "xml:lang=\"ru-RU\">\n<meta name=\"author\" content=\"A\"/>\n"
        "<lexeme xml:id=\"l1\"><grapheme>лес</grapheme><phoneme alphabet=\"x-sampa\">les</phoneme>"
        "<example>В лесу.</example></lexeme>";
    const std::string tail = "\n<!-- end of words -->\n</lexicon>\n";
    test::writeFile(target, head + tail);
    mark({1});
    ASSERT_TRUE(copy().ok());
    // Every byte of the head and tail stays. The new lexeme goes right after the last </lexeme>,
    // on a new line, with only grapheme, phoneme and lexname.
    EXPECT_EQ(test::readFile(target),
              head + "\n<lexeme><grapheme>кот</grapheme><phoneme>kot</phoneme><lexname>names</lexname></lexeme>" + tail);
}

TEST_F(PlsTransferTest, ACopiedRecordKeepsItsOwnEntryMarkup)
{
    RecordTable foreignLexicon(lexicon::lexiconLayout());
    // Bytes read from another file give the record its own entry markup: a role attribute, an
    // example and a comment.
    lexicon::PlsReader::Result read = lexicon::PlsReader::readBytes(
        "<lexicon><lexeme role=\"noun\"><grapheme>лес</grapheme><example>Лес.</example>"
        "<comment>c.pls</comment></lexeme></lexicon>",
        "in.pls");
    ASSERT_TRUE(read.ok()) << read.error;
    for (lexicon::Record &r : read.records)
        foreignLexicon.appendRecord(std::move(r));
    foreignLexicon.setMarked(0, true);
    // The copy keeps the role and example. The lexname becomes "names", and the comment with c.pls
    // is dropped.
    ASSERT_TRUE(PlsTransfer::copyTo(foreignLexicon, scratch, target, TransferScope::Marked, feedback).ok());
    const std::string bytes = test::readFile(target);
    EXPECT_NE(bytes.find("role=\"noun\""), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<example>Лес.</example>"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<lexname>names</lexname>"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("c.pls"), std::string::npos) << bytes;
}

TEST_F(PlsTransferTest, RecordsWithoutAWordAreSkippedAndCounted)
{
    // One record has a null word and one an empty word; both count as having no word.
    add(lexicon, {std::nullopt, "p1", std::nullopt, std::nullopt, std::nullopt});
    add(lexicon, {"", "p2", std::nullopt, std::nullopt, std::nullopt});
    mark({0, 3, 4});
    const TransferResult copied = copy();
    ASSERT_TRUE(copied.ok()) << copied.error;
    EXPECT_EQ(copied.copied, 1u);
    EXPECT_EQ(copied.skipped, 2u);
    EXPECT_EQ(feedback.statuses.back(),
              "Скопировано записей в файл " + target + ": 1, без слова пропущено: 2");

    // The move takes over only дом. The two wordless records stay marked, so the target now holds
    // the earlier copy plus this one.
    const TransferResult moved = move();
    ASSERT_TRUE(moved.ok()) << moved.error;
    // The word went over; the two records without one stay, marked, so the user sees them.
    EXPECT_EQ(lexicon.recordCount(), 4u);
    EXPECT_EQ(lexicon.marks(), (std::vector<lexicon::Bookmark>{3, 4}));
    EXPECT_EQ(feedback.statuses.back(), "Не перемещено записей без слова: 2");
    EXPECT_EQ(entriesOfFile(target).size(), 2u);
}

TEST_F(PlsTransferTest, WordsOfAnyLengthGoOverWhole)
{
    // A 500-letter word and a 40-character file name check that neither the grapheme nor the
    // lexname taken from the name is shortened.
    std::string longWord;
    for (int i = 0; i < 100; ++i)
        longWord += "слово";
    const std::string longName = std::string(40, 'n');
    target = dir.file(longName + ".pls");
    test::writeFile(target, ownFile({{longWord + "1", "p", std::nullopt, std::nullopt, std::nullopt}}));
    add(lexicon, {longWord + "2", "p", std::nullopt, std::nullopt, std::nullopt});
    mark({3});
    ASSERT_TRUE(copy().ok());
    EXPECT_EQ(entriesOfFile(target),
              (std::vector<Entry>{{longWord + "1", "p", std::nullopt, std::nullopt, std::nullopt},
                                  {longWord + "2", "p", longName, std::nullopt, std::nullopt}}));
}

TEST_F(PlsTransferTest, AllShownTakesTheFilteredRecordsAndLeavesNoMarks)
{
    // AllShown takes the two records the filter lets through and sets no marks.
    lexicon.setFilter([](const lexicon::Record &r) { return r.text(lexicon::Grapheme) != "кот"; });
    ASSERT_TRUE(copy(TransferScope::AllShown).ok());
    EXPECT_EQ(entriesOfFile(target).size(), 2u);
    EXPECT_TRUE(lexicon.marks().empty());

    lexicon.clearFilter();
    // With the filter cleared, all three move, so the target holds 2 + 3 = 5 entries and the final
    // status is empty.
    ASSERT_TRUE(move(TransferScope::AllShown).ok());
    EXPECT_TRUE(lexicon.isEmpty());
    EXPECT_EQ(entriesOfFile(target).size(), 5u);
    EXPECT_EQ(feedback.statuses.back(), "");
}

TEST_F(PlsTransferTest, AMoveDeletesTheMovedRecordsAndClearsTheMarks)
{
    // After the move only кот is left, and no mark remains on the lexicon.
    mark({0, 2});
    const TransferResult result = move();
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.copied, 2u);
    EXPECT_EQ(entriesOf(lexicon), (std::vector<Entry>{{"кот", "kot", std::nullopt, std::nullopt, std::nullopt}}));
    EXPECT_TRUE(lexicon.marks().empty());
    EXPECT_EQ(entriesOfFile(target).size(), 2u);
}

// A name with room for the file but not for the temporary file beside it: writing fails for any
// user, root included.
const std::string kLongestName = "m" + std::string(250, 'x') + ".pls";

struct FailureCase {
    const char *name;
    std::string file;
    // The target's contents; none means no file.
    std::optional<std::string> bytes; // the target's contents; none = no file
    bool moving;
};

// Uses the fixture's lexicon, scratch table and target together with a parameter.
class PlsTransferFailure : public PlsTransferTest, public testing::WithParamInterface<FailureCase> {};

// On failure the error names the file and nothing counts as copied. The lexicon, its marks, and
// the target's bytes (or its absence) stay unchanged, the scratch table is empty, and the busy
// state is left.
TEST_P(PlsTransferFailure, LeavesTheTargetAndTheLexiconAsTheyWere)
{
    const FailureCase &c = GetParam();
    target = dir.file(c.file);
    if (c.bytes)
        test::writeFile(target, *c.bytes);
    mark({0, 1});
    const std::vector<Entry> before = entriesOf(lexicon);

    const TransferResult result = c.moving ? move() : copy();
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.file), std::string::npos) << result.error;
    EXPECT_EQ(result.copied, 0u);
    EXPECT_EQ(entriesOf(lexicon), before);
    EXPECT_EQ(lexicon.marks(), (std::vector<lexicon::Bookmark>{0, 1}));
    if (c.bytes) {
        EXPECT_EQ(test::readFile(target), *c.bytes);
    } else {
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    EXPECT_TRUE(scratch.isEmpty());
    EXPECT_EQ(feedback.busyDepth, 0);
}

// A target in the program's own layout, without a BOM prefix.
const std::string kOwnTarget = ownFile({{"лес", "lʲes", std::nullopt, std::nullopt, std::nullopt}});

INSTANTIATE_TEST_SUITE_P(
    PlsTransfer, PlsTransferFailure,
    testing::Values(FailureCase{"UnwritableCopy", kLongestName, kOwnTarget, false},
                    FailureCase{"UnwritableMove", kLongestName, kOwnTarget, true},
                    FailureCase{"UnwritableNewFile", kLongestName, std::nullopt, true},
                    FailureCase{"BrokenTargetCopy", "b.pls", "<lexicon><lexeme>", false},
                    FailureCase{"BrokenTargetMove", "b.pls", "<lexicon><lexeme>", true}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// The lexicon's own file, by any name that leads to it, is no target: what a copy or a move
// appended there would be lost at the lexicon's next save.
TEST_F(PlsTransferTest, TheLexiconsOwnFileIsRefusedByAnyName)
{
    // The same file is reached by its path, a symlink, a hard link and a path through "sub/..".
    // The last argument of copyTo and moveTo is the lexicon's own file. The hard link has its own
    // path, so the check has to compare the file itself, not just the path text.
    const std::string own = dir.file("own.pls");
    test::writeFile(own, kOwnTarget);
    std::filesystem::create_symlink(own, dir.file("link.pls"));
    std::filesystem::create_hard_link(own, dir.file("hard.pls"));
    std::filesystem::create_directory(dir.file("sub"));
    for (const std::string &name : {own, dir.file("link.pls"), dir.file("hard.pls"), dir.file("sub/../own.pls")}) {
        for (const bool moving : {false, true}) {
            // Marks are set again in each round, so every attempt has the same two records to
            // carry.
            mark({0, 1});
            const TransferResult result =
                moving ? PlsTransfer::moveTo(lexicon, scratch, name, TransferScope::Marked, feedback, own)
                       : PlsTransfer::copyTo(lexicon, scratch, name, TransferScope::Marked, feedback, own);
            // The refusal is exactly ownFileMessage for the name given. The lexicon keeps all
            // three records, and the own file keeps its bytes.
            EXPECT_EQ(result.error, PlsTransfer::ownFileMessage(name)) << name;
            EXPECT_EQ(lexicon.recordCount(), 3u) << name;
            EXPECT_EQ(test::readFile(own), kOwnTarget) << name;
        }
    }
    // Another file is a target as before.
    target = dir.file("other.pls");
    EXPECT_TRUE(PlsTransfer::copyTo(lexicon, scratch, target, TransferScope::Marked, feedback, own).ok());
}

// Undoing a move takes the records out of the target again, exactly as it was, and only while the
// target holds what the move wrote.
TEST_F(PlsTransferTest, TakeBackPutsTheTargetBackOnlyWhileItIsAsTheMoveLeftIt)
{
    // meanwhile changes the target between the move and takeBack. takenBack says whether the undo
    // should succeed.
    struct Row {
        const char *name;
        std::optional<std::string> before; // none: no target file yet
        std::function<void()> meanwhile;
        bool takenBack;
    };
    const std::vector<Row> rows = {
        {"existing target", kOwnTarget, [] {}, true},
        {"new target", std::nullopt, [] {}, true},
        {"changed since", kOwnTarget, [this] { test::writeFile(target, test::readFile(target) + "\n"); }, false},
        {"removed since", kOwnTarget, [this] { std::filesystem::remove(target); }, false},
    };
    // Each round starts from the row's own target state and marks only a freshly added лес record,
    // so every move carries exactly one record.
    for (const Row &row : rows) {
        std::filesystem::remove(target);
        if (row.before)
            test::writeFile(target, *row.before);
        add(lexicon, {"лес", "lʲes", std::nullopt, std::nullopt, std::nullopt});
        lexicon.clearMarks();
        mark({lexicon.bookmarkAt(lexicon.recordCount() - 1)});
        const TransferResult result = move();
        ASSERT_TRUE(result.ok()) << row.name << ": " << result.error;
        row.meanwhile();
        const bool exists = std::filesystem::exists(target);
        const std::string left = exists ? test::readFile(target) : std::string();
        // takeBack returns an empty text on success, otherwise an error. When it refuses, the
        // target's existence and bytes must be just as they were found.
        const std::string error = PlsTransfer::takeBack(result.change);
        EXPECT_EQ(error.empty(), row.takenBack) << row.name << ": " << error;
        if (!row.takenBack) {
            EXPECT_EQ(std::filesystem::exists(target), exists) << row.name;
            if (exists) {
                EXPECT_EQ(test::readFile(target), left) << row.name;
            }
        } else if (row.before) {
            EXPECT_EQ(test::readFile(target), *row.before) << row.name;
        } else {
            EXPECT_FALSE(std::filesystem::exists(target)) << row.name;
        }
    }
}

// Redoing a move that was taken back writes the moved records into the target again, and only
// while the target is as the undo left it.
TEST_F(PlsTransferTest, PutAgainRedoesTheMoveOnlyWhileTheTargetIsAsTheUndoLeftIt)
{
    for (const bool changedMeanwhile : {false, true}) {
        test::writeFile(target, kOwnTarget);
        mark({lexicon.bookmarkAt(0)});
        const TransferResult result = move();
        ASSERT_TRUE(result.ok()) << result.error;
        const std::string moved = test::readFile(target);
        // putAgain redoes the move only if the target still holds what takeBack left. Adding a
        // line break after the undo is enough to make it refuse and leave the file alone.
        ASSERT_EQ(PlsTransfer::takeBack(result.change), "");
        if (changedMeanwhile)
            test::writeFile(target, kOwnTarget + "\n");
        const std::string left = test::readFile(target);
        const std::string error = PlsTransfer::putAgain(result.change);
        EXPECT_EQ(error.empty(), !changedMeanwhile) << error;
        EXPECT_EQ(test::readFile(target), changedMeanwhile ? left : moved);
    }
}

TEST(PlsTransferName, IsTheFileNameWithoutFolderAndLastExtensionInLowerCase)
{
    // The name is the file name without its folder and last extension, fully lower-cased: İ
    // becomes i plus a combining dot. The trailing Σ becomes a plain σ, not the final form.
    const std::array<std::pair<std::string, std::string>, 6> cases = {{
        {"/any/where/Names.pls", "names"},
        {"ДОМА.PLS", "дома"},
        {"/x.d/Мой.Словарь.pls", "мой.словарь"},
        {"/a/ЁЛКИ", "ёлки"},
        {"/a/İstanbul.pls", "i\xCC\x87stanbul"}, // full case mapping: I with a combining dot
        {"/a/ΣΟΦΟΣ.pls", "σοφος"},
    }};
    for (const auto &[path, name] : cases)
        EXPECT_EQ(PlsTransfer::dictionaryName(path), name) << path;
}

// A width limits typing: an imported entry whose values are all longer than their fields comes
// in whole, and so does a copy of such a record into another file; the lexicon's own stay.
TEST(PlsTransferImport, LongValuesAreKeptWhole)
{
    test::TempDir dir;
    RecordTable source(lexicon::lexiconLayout());
    test::appendLongRecord(source);
    // The source file is written from a lexicon holding the long record. Importing it appends a
    // second record equal to that long record, except for its tag.
    test::writeFile(dir.file("in.pls"), lexicon::PlsWriter::write(source, true, "01.01.2000"));
    RecordTable lexicon(lexicon::lexiconLayout());
    test::appendLongRecord(lexicon);
    test::EventFeedback feedback;
    ASSERT_TRUE(PlsTransfer::importFrom(lexicon, dir.file("in.pls"), feedback));
    lexicon::Record read = test::longRecord();
    read.setValue(lexicon::Tag, std::nullopt); // no file keeps a tag
    ASSERT_EQ(lexicon.recordCount(), 2u);
    EXPECT_TRUE(lexicon.recordAt(0) == test::longRecord());
    EXPECT_TRUE(lexicon.recordAt(1) == read);

    RecordTable scratch(lexicon::scratchLayout());
    lexicon.setMarked(0, true);
    // Copying the lexicon's own long record writes every listed field whole into out.pls.
    ASSERT_TRUE(PlsTransfer::copyTo(lexicon, scratch, dir.file("out.pls"), TransferScope::Marked, feedback).ok());
    const lexicon::PlsReader::Result copied = lexicon::PlsReader::readFile(dir.file("out.pls"));
    ASSERT_EQ(copied.records.size(), 1u);
    for (const std::size_t field : {lexicon::Grapheme, lexicon::Grapheme2, lexicon::Grapheme3, lexicon::PhonemeField,
                                    lexicon::Alias, lexicon::Grammar})
        EXPECT_EQ(copied.records[0].value(field), test::longValue(field)) << field;
}

TEST(PlsTransferImport, AppendsTheEntriesAfterTheRecordsAndCountsThem)
{
    test::TempDir dir;
    const std::string source = dir.file("in.pls");
    test::writeFile(source, ownFile({{"лес", "lʲes", "x", "c", std::nullopt}, {"сад", "sat", std::nullopt,
                                                                                std::nullopt, std::nullopt}}));
    RecordTable lexicon(lexicon::lexiconLayout());
    add(lexicon, {"дом", "dom", std::nullopt, std::nullopt, std::nullopt});
    int scrolls = 0;
    // The scroll counter shows that importing never fires the lexicon's after-scroll callback.
    lexicon.setAfterScroll([&] { ++scrolls; });
    test::EventFeedback feedback;

    EXPECT_TRUE(PlsTransfer::importFrom(lexicon, source, feedback));
    EXPECT_EQ(entriesOf(lexicon), (std::vector<Entry>{{"дом", "dom", std::nullopt, std::nullopt, std::nullopt},
                                                     {"лес", "lʲes", "x", "c", std::nullopt},
                                                     {"сад", "sat", std::nullopt, std::nullopt, std::nullopt}}));
    // The status gives the total number of records after the import: one old plus two read.
    EXPECT_EQ(feedback.statuses.back(), "Всего - 3");
    EXPECT_EQ(scrolls, 0);

    // A missing file returns false and shows one message naming the file. The records and the last
    // status stay as they were.
    EXPECT_FALSE(PlsTransfer::importFrom(lexicon, dir.file("missing.pls"), feedback));
    EXPECT_EQ(lexicon.recordCount(), 3u);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_NE(feedback.messages[0].find("missing.pls"), std::string::npos);
    EXPECT_EQ(feedback.statuses.back(), "Всего - 3");
    EXPECT_EQ(feedback.busyDepth, 0);
}

} // namespace
} // namespace lexorama::exchange
