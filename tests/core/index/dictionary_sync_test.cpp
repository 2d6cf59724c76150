#include "index/dictionary_sync.h"

#include "index/dictionary_index.h"
#include "index/duplicate_verifier.h"
#include "index/index_builder.h"
#include "index/index_file.h"
#include "index/verification_marks.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"
#include "support/event_feedback.h"
#include "support/long_record.h"
#include "support/temp_dir.h"
#include "support/xml_information.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace lexorama::index {
namespace {

using lexicon::RecordTable;

/// Records status texts, messages and progress reports.
class SyncFeedback : public test::EventFeedback {
public:
    bool progress(std::size_t done, std::size_t total, const std::string &what) override
    {
        reports.emplace_back(done, total, what);
        return true;
    }
    std::vector<std::tuple<std::size_t, std::size_t, std::string>> reports;
};

void addRecord(RecordTable &table, std::string_view word, std::optional<std::string_view> phoneme,
               std::optional<std::string_view> comment)
{
    table.append();
    table.setStored(lexicon::Grapheme, word);
    table.setStored(lexicon::PhonemeField, phoneme);
    table.setStored(lexicon::Comment, comment);
    table.post();
}

/// A PLS file in the program's own layout with these (word, transcription) entries.
std::string ownFile(const std::vector<std::pair<std::string, std::string>> &entries)
{
    RecordTable table(lexicon::lexiconLayout());
    for (const auto &[word, phoneme] : entries)
        addRecord(table, word, phoneme, std::nullopt);
    return lexicon::PlsWriter::write(table, true, lexicon::PlsWriter::today());
}

/// A duplicates table with one row: synchronisation only asks whether it has any.
RecordTable someDuplicates()
{
    RecordTable duplicates(duplicatesLayout());
    duplicates.append();
    duplicates.setStored(0, "дом");
    duplicates.post();
    return duplicates;
}

class DictionarySync : public testing::Test {
protected:
    DictionarySync() { marks.reset(lexicon, "own.pls"); }

    /// A lexicon record that verification found in the dictionary named (none for "").
    void addMarked(std::string_view word, std::optional<std::string_view> phoneme, std::string_view dictionary)
    {
        addRecord(lexicon, word, phoneme, std::nullopt);
        if (!dictionary.empty())
            marks.set(lexicon.bookmarkAt(lexicon.recordCount() - 1), dictionary);
    }

    SyncResult sync(DictionaryIndex *index = nullptr)
    {
        return updatePhonemes(lexicon, marks, {}, dir.path(), duplicates, index, feedback);
    }

    test::TempDir dir;
    RecordTable lexicon{lexicon::lexiconLayout()};
    VerificationMarks marks;
    RecordTable duplicates = someDuplicates();
    SyncFeedback feedback;
    std::string file(const std::string &name) const { return test::readFile(dir.file(name)); }
};

// The lexicon keeps its order: the dictionaries come from the marks, not from a sort by comment.
TEST_F(DictionarySync, WritesEachNamedDictionaryOnceAndLeavesTheLexiconInItsOrder)
{
    test::writeFile(dir.file("a.pls"), ownFile({{"бор", "bor"}, {"дом", "dom"}, {"кот", "kot"}}));
    test::writeFile(dir.file("B.pls"), ownFile({{"лес", "lʲes"}, {"дом", "dom"}}));
    test::writeFile(dir.file("c.pls"), ownFile({{"сад", "sat"}}));
    addMarked("кот", "kˈot", "a.pls");
    addMarked("лес", "lʲˈes", "B.pls");
    addMarked("сад", std::nullopt, "c.pls"); // no transcription: c.pls is not written
    addMarked("сад", "", "c.pls");
    addMarked("бор", "bˈor", "a.pls");
    addMarked("дом", "dˈom", ""); // no dictionary named
    addMarked("пруд", "prut", "a.pls"); // not in a.pls: changes nothing there

    const SyncResult result = sync();
    EXPECT_EQ(result.filesWritten, 2u);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(file("a.pls"), ownFile({{"бор", "bˈor"}, {"дом", "dom"}, {"кот", "kˈot"}}));
    EXPECT_EQ(file("B.pls"), ownFile({{"лес", "lʲˈes"}, {"дом", "dom"}}));
    EXPECT_EQ(file("c.pls"), ownFile({{"сад", "sat"}}));
    EXPECT_EQ(feedback.statuses, (std::vector<std::string>{"Обрабатывается файл " + dir.file("a.pls"),
                                                           "Обрабатывается файл " + dir.file("B.pls"),
                                                           "Обновлено файлов: 2"}));
    using Report = std::tuple<std::size_t, std::size_t, std::string>;
    EXPECT_EQ(feedback.reports, (std::vector<Report>{{0, 2, dir.file("a.pls")}, {1, 2, dir.file("B.pls")}, {2, 2, ""}}));
    std::vector<std::string> order;
    for (std::size_t row = 0; row < lexicon.recordCount(); ++row)
        order.emplace_back(lexicon.recordAt(row).text(lexicon::Grapheme));
    EXPECT_EQ(order, (std::vector<std::string>{"кот", "лес", "сад", "сад", "бор", "дом", "пруд"}));
}

TEST_F(DictionarySync, NamesDifferingOnlyInCaseAreTwoFilesEachWrittenOnce)
{
    test::writeFile(dir.file("a.pls"), ownFile({{"бор", "bor"}, {"кот", "kot"}}));
    test::writeFile(dir.file("A.pls"), ownFile({{"дом", "dom"}}));
    addMarked("бор", "b1", "a.pls");
    addMarked("дом", "d1", "A.pls"); // sorts between the two words of a.pls
    addMarked("кот", "k1", "a.pls");
    EXPECT_EQ(sync().filesWritten, 2u);
    EXPECT_EQ(file("a.pls"), ownFile({{"бор", "b1"}, {"кот", "k1"}}));
    EXPECT_EQ(file("A.pls"), ownFile({{"дом", "d1"}}));
}

TEST_F(DictionarySync, OnlyTheFirstEntryOfAWordChangesAndLongWordsSurvive)
{
    const std::string longWord(200, 'w'); // wider than any field of the lexicon layout
    test::writeFile(dir.file("a.pls"), ownFile({{"дом", "d1"}, {longWord, "w1"}, {"дом", "d2"}}));
    addMarked("дом", "first", "a.pls");
    addMarked("дом", "second", "a.pls"); // the same word again: the later wins
    addMarked(longWord, "w2", "a.pls");
    EXPECT_EQ(sync().filesWritten, 1u);
    EXPECT_EQ(file("a.pls"), ownFile({{"дом", "second"}, {longWord, "w2"}, {"дом", "d2"}}));
}

// A width limits typing: an entry whose every value is longer than its field's width gets the
// lexicon's long transcription whole and keeps the rest.
TEST_F(DictionarySync, EveryLongValueSurvives)
{
    const auto fileOf = [](const lexicon::Record &record) {
        RecordTable table(lexicon::lexiconLayout());
        table.appendRecord(record);
        return lexicon::PlsWriter::write(table, true, lexicon::PlsWriter::today());
    };
    lexicon::Record entry = test::longRecord();
    test::writeFile(dir.file("a.pls"), fileOf(entry));
    lexicon::Record synchronised = entry;
    synchronised.setValue(lexicon::PhonemeField, test::longValue(lexicon::PhonemeField) + "ˈa");
    lexicon.appendRecord(synchronised);
    marks.set(0, "a.pls");
    EXPECT_EQ(sync().filesWritten, 1u);
    entry.setValue(lexicon::PhonemeField, synchronised.value(lexicon::PhonemeField));
    EXPECT_EQ(file("a.pls"), fileOf(entry));
    EXPECT_TRUE(lexicon.recordAt(0) == synchronised);
}

TEST_F(DictionarySync, AnotherProgramsFileChangesOnlyInTheTranscription)
{
    const auto dictionary = [](const std::string &phoneme) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\"ipa\" "
               "xml:lang=\"ru-RU\">\n  <!-- names -->\n"
               "  <lexeme role=\"noun\"><grapheme>дом</grapheme><phoneme>d0</phoneme>"
               "<phoneme prefer=\"true\">" + phoneme + "</phoneme><example>мой дом</example></lexeme>\n"
               "  <lexeme><grapheme>кот</grapheme><alias>котик</alias></lexeme>\n</lexicon>\n";
    };
    test::writeFile(dir.file("a.pls"), dictionary("dom"));
    addMarked("дом", "dˈom", "a.pls");
    EXPECT_EQ(sync().filesWritten, 1u);
    EXPECT_EQ(file("a.pls"), dictionary("dˈom")) << "no byte-order mark, LF lines, only the transcription changed";
}

// The confirmation tells which files change and in how many entries, before anything is written.
TEST_F(DictionarySync, ThePreviewCountsTheEntriesOfEachFile)
{
    test::writeFile(dir.file("a.pls"), ownFile({{"дом", "dom"}, {"кот", "kot"}}));
    addMarked("дом", "dˈom", "a.pls");
    addMarked("сад", "sˈat", "b.pls");
    addMarked("кот", "kˈot", "a.pls");
    addMarked("", "x", "a.pls"); // no word: nothing to change
    EXPECT_EQ(syncPreview(lexicon, marks),
              (std::vector<std::pair<std::string, std::size_t>>{{"a.pls", 2}, {"b.pls", 1}}));
    EXPECT_EQ(file("a.pls"), ownFile({{"дом", "dom"}, {"кот", "kot"}}));
}

// The dictionary comes from the verification's marks: the user's comment plays no part.
TEST_F(DictionarySync, TheUsersCommentNamesNoDictionary)
{
    test::writeFile(dir.file("a.pls"), ownFile({{"дом", "dom"}}));
    test::writeFile(dir.file("b.pls"), ownFile({{"дом", "dom"}}));
    addMarked("дом", "dˈom", "a.pls");
    lexicon.moveTo(0);
    lexicon.edit();
    lexicon.setStored(lexicon::Comment, "b.pls");
    lexicon.post();
    addRecord(lexicon, "дом", "dˈom", "b.pls"); // commented, not marked
    EXPECT_EQ(sync().filesWritten, 1u);
    EXPECT_EQ(file("a.pls"), ownFile({{"дом", "dˈom"}}));
    EXPECT_EQ(file("b.pls"), ownFile({{"дом", "dom"}}));
}

// A record without a word has no entry to change: it is counted, and an entry without a word
// in the dictionary is never written into.
TEST_F(DictionarySync, RecordsWithoutAWordAreSkippedAndCounted)
{
    const std::string dictionary = "<lexicon><lexeme><phoneme>x</phoneme></lexeme>"
                                   "<lexeme><grapheme>дом</grapheme><phoneme>dom</phoneme></lexeme></lexicon>";
    test::writeFile(dir.file("a.pls"), dictionary);
    addMarked("", "new", "a.pls");
    const SyncResult result = sync();
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.filesWritten, 0u);
    EXPECT_EQ(result.skippedWithoutWord, 1u);
    EXPECT_EQ(file("a.pls"), dictionary);
    EXPECT_EQ(feedback.statuses.back(), "Обновлено файлов: 0. Пропущено записей без слова: 1");
}

// After a synchronisation the index and the marks tell what the files now hold: the
// synchronised record is a full duplicate, also after the index is saved and loaded again.
TEST_F(DictionarySync, TheIndexAndTheMarksAreRenewed)
{
    const std::string longPhoneme = std::string(60, 'a');
    test::writeFile(dir.file("a.pls"), ownFile({{"дом", "dom"}, {"кот", "kot"}}));
    test::writeFile(dir.file("b.pls"), ownFile({{"кот", "kat"}}));
    IndexBuilder::Result built = IndexBuilder::build({dir.file("a.pls"), dir.file("b.pls")}, feedback);
    DictionaryIndex &index = built.index;
    addRecord(lexicon, "дом", longPhoneme, std::nullopt);
    addRecord(lexicon, "кот", "kot", std::nullopt);
    verifyDictionaries(lexicon, index, "own.pls", duplicates, marks, feedback);
    EXPECT_EQ(lexicon.recordAt(0).text(lexicon::Tag), "1");
    EXPECT_EQ(lexicon.recordAt(1).text(lexicon::Tag), "1"); // kat of b.pls matched last

    ASSERT_EQ(sync(&index).error, "");
    std::vector<std::string> tags;
    for (std::size_t row = 0; row < lexicon.recordCount(); ++row)
        tags.emplace_back(lexicon.recordAt(row).text(lexicon::Tag));
    EXPECT_EQ(tags, (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(index.phonemeOf("дом"), longPhoneme);

    ASSERT_EQ(IndexFile::save(index.table(), dir.file("IndexPLS.ind")), "");
    Dbf7Table::ReadResult loaded = IndexFile::load(dir.file("IndexPLS.ind"));
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    DictionaryIndex reloaded;
    reloaded.open(std::move(*loaded.table));
    RecordTable fresh(lexicon::lexiconLayout());
    addRecord(fresh, "дом", longPhoneme, std::nullopt);
    addRecord(fresh, "кот", "kot", std::nullopt);
    VerificationMarks freshMarks;
    verifyDictionaries(fresh, reloaded, "own.pls", duplicates, freshMarks, feedback);
    EXPECT_EQ(fresh.recordAt(0).text(lexicon::Tag), "2");
    EXPECT_EQ(fresh.recordAt(1).text(lexicon::Tag), "2");
}

TEST_F(DictionarySync, WithoutDuplicatesNothingHappens)
{
    test::writeFile(dir.file("a.pls"), "<lexicon/>");
    addMarked("дом", "dom", "a.pls");
    duplicates.emptyTable();
    EXPECT_EQ(sync().filesWritten, 0u);
    EXPECT_EQ(file("a.pls"), "<lexicon/>");
    EXPECT_TRUE(feedback.statuses.empty());
}

struct FailureCase {
    const char *name;
    std::string failing;               // the name of the second dictionary
    std::optional<std::string> bytes;  // its content; none: the file is missing
    std::string errorStart;            // relative to the folder
};

class DictionarySyncFailure : public DictionarySync, public testing::WithParamInterface<FailureCase> {};

TEST_P(DictionarySyncFailure, StopsThereAndKeepsWhatWasWritten)
{
    const FailureCase &c = GetParam();
    const std::string before = ownFile({{"дом", "dom"}});
    for (const std::string name : {"a.pls", "z.pls"})
        test::writeFile(dir.file(name), before);
    if (c.bytes)
        test::writeFile(dir.file(c.failing), *c.bytes);
    for (const std::string &name : {std::string("a.pls"), c.failing, std::string("z.pls")})
        addMarked("дом", "dˈom", name);

    const SyncResult result = sync();
    EXPECT_EQ(result.filesWritten, 1u);
    EXPECT_EQ(result.error.rfind("ERROR: " + dir.path() + "/" + c.errorStart, 0), 0u) << result.error;
    EXPECT_EQ(file("a.pls"), ownFile({{"дом", "dˈom"}}));
    EXPECT_EQ(file("z.pls"), before);
    if (c.bytes) {
        EXPECT_EQ(file(c.failing), *c.bytes);
    }
    EXPECT_EQ(feedback.statuses.back(), "Обрабатывается файл " + dir.file(c.failing));
}

// A name with room for the file but not for the temporary file beside it: writing fails for
// any user, root included.
const std::string kLongestName = "m" + std::string(250, 'x') + ".pls";

INSTANTIATE_TEST_SUITE_P(
    DictionarySync, DictionarySyncFailure,
    testing::Values(FailureCase{"Missing", "m.pls", std::nullopt, "m.pls: "},
                    FailureCase{"BrokenXml", "m.pls", "<lexicon><lexeme>", "m.pls: строка 1"},
                    FailureCase{"Unwritable", kLongestName, ownFile({{"дом", "dom"}}), kLongestName + ": "}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

TEST(DictionaryPath, AnActiveDictionaryOfTheNameWinsOverTheFolder)
{
    const std::vector<std::string> active = {"/voice/a.pls", "/elsewhere/b.pls", "/other/B.pls"};
    EXPECT_EQ(dictionaryPath(active, "/folder", "b.pls"), "/elsewhere/b.pls");
    EXPECT_EQ(dictionaryPath(active, "/folder", "B.pls"), "/other/B.pls"); // names are exact
    EXPECT_EQ(dictionaryPath(active, "/folder", "c.pls"), "/folder/c.pls");
    EXPECT_EQ(dictionaryPath({}, "", "c.pls"), "/c.pls");
}

} // namespace
} // namespace lexorama::index
