/*
 * Checks verifyDictionaries against a DictionaryIndex. For each lexicon record it writes one
 * duplicates row per matching index row from a dictionary other than the open one. It then sets
 * the record's tag and the VerificationMarks dictionary from the last match. makeIndex builds the
 * index in one of two ways: with the full texts of long values, as after a build, or with only the
 * cut dBASE values, as after loading. addRecord fills RecordTables and rowsOf flattens them. The
 * parameterised cases run one record through these paths, and the other tests cover refilling,
 * cursor positions and cancelling through the feedback's answer to progress.
 */
#include "index/duplicate_verifier.h"

#include "common/feedback.h"
#include "index/dictionary_index.h"
#include "index/dictionary_index_table.h"
#include "index/verification_marks.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lexorama::index {
namespace {

using lexicon::RecordTable;

const std::string kLongPhoneme = "ˈdʲɪlʲɪnnəjə" + std::string(50, 'a'); // wider than the index's 50 bytes
const std::string kLongName = "a_dictionary_name_of_many_letters.pls"; // wider than its 30 bytes

// One index row as grapheme, phoneme and dictionary name, in the column order makeIndex appends
// them.
struct Row {
    std::string word, phoneme, lexname;
};

/// built: the cut texts are known, as after a build in this run; otherwise only the cuts, as
/// after loading the index file.
DictionaryIndex makeIndex(const std::vector<Row> &rows, bool built)
{
    Dbf7Table table = makeDictionaryIndexTable();
    FullTexts full;
    full.complete = built;
    // Row numbers are the vector positions, so the FullTexts keys match the table rows. A phoneme
    // over 50 bytes or a name over 30 bytes keeps its whole text under its row only when built is
    // set.
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        table.append({rows[i].word, rows[i].phoneme, rows[i].lexname});
        if (built && rows[i].phoneme.size() > 50)
            full.phoneme[i] = rows[i].phoneme;
        if (built && rows[i].lexname.size() > 30)
            full.lexname[i] = rows[i].lexname;
    }
    // When built is false, FullTexts stays empty and incomplete, so the index knows only the cut
    // values, like one opened from a saved file.
    DictionaryIndex index;
    index.open(std::move(table), std::move(full));
    return index;
}

// Appends and posts one record with the word and transcription; tag and comment default to
// nullopt, which the tests later read as an empty or null field.
void addRecord(RecordTable &lexicon, std::string_view word, std::string_view phoneme,
               std::optional<std::int32_t> tag = std::nullopt, std::optional<std::string_view> comment = std::nullopt)
{
    lexicon.append();
    lexicon.setStored(lexicon::Grapheme, word);
    lexicon.setStored(lexicon::PhonemeField, phoneme);
    lexicon.setInt(lexicon::Tag, tag);
    lexicon.setStored(lexicon::Comment, comment);
    lexicon.post();
}

// Flattens each record into its field texts joined by '|' in layout order, with no separator
// before the first field. In the lexicon layout the phoneme is the fourth field, as the expected
// "лес" row shows.
std::vector<std::string> rowsOf(const RecordTable &table)
{
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        std::string text;
        for (std::size_t f = 0; f < table.layout().size(); ++f)
            text += (f ? "|" : "") + std::string(table.recordAt(row).text(f));
        rows.push_back(text);
    }
    return rows;
}

// One record verified against one index: the index rows, whether their full texts are known, the
// open lexicon's name, the record's transcription, and the duplicates rows, tag and dictionary
// expected afterwards.
struct MarkCase {
    const char *name;
    std::vector<Row> index;
    bool built;
    std::string currentDictionary;
    std::string phoneme;              // of the lexicon's word "дом", which starts with tag 2 and a comment
    std::vector<std::string> duplicates;
    // The record starts with tag "2". With no match it stays "2"; a last match with the same
    // transcription also gives "2", and one with another transcription gives "1".
    std::string tag, dictionary;      // dictionary: the one the record matched last, if any
};

class VerifyMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(VerifyMarks, ListsOtherDictionariesAndMarksAfterTheLastMatch)
{
    const MarkCase &c = GetParam();
    const DictionaryIndex index = makeIndex(c.index, c.built);
    RecordTable lexicon(lexicon::lexiconLayout());
    addRecord(lexicon, "дом", c.phoneme, 2, "мой комментарий");
    const std::uint64_t changes = lexicon.changeCount();
    RecordTable duplicates(duplicatesLayout());
    SilentFeedback feedback;
    VerificationMarks marks;
    // The returned count equals the number of duplicates rows written, one per matching row of
    // another dictionary.
    EXPECT_EQ(verifyDictionaries(lexicon, index, c.currentDictionary, duplicates, marks, feedback), c.duplicates.size());
    EXPECT_EQ(rowsOf(duplicates), c.duplicates);
    EXPECT_EQ(lexicon.recordAt(0).text(lexicon::Tag), c.tag);
    EXPECT_EQ(marks.dictionaryOf(lexicon, lexicon.bookmarkAt(0)), c.dictionary);
    // The user's comment is the user's, and marks are no change of the file.
    EXPECT_EQ(lexicon.recordAt(0).text(lexicon::Comment), "мой комментарий");
    EXPECT_EQ(lexicon.changeCount(), changes);
}

// Neither "дома" nor the capitalised "Дом" matches "дом". Only the last matching row decides the
// tag and dictionary, whatever the row order. A long own name is skipped in both built and loaded
// indexes, and duplicates rows show values cut to the field widths while the dictionary mark keeps
// the whole name.
INSTANTIATE_TEST_SUITE_P(
    DuplicateVerifier, VerifyMarks,
    testing::Values(
        MarkCase{"OwnRowsAreSkipped", {{"дом", "x", "own.pls"}, {"дом", "dom", "a.pls"}}, true, "own.pls", "dom",
                 {"дом|dom|a.pls"}, "2", "a.pls"},
        MarkCase{"TwoOtherDictionariesGiveTwoRowsAndTheLastMarks",
                 {{"дом", "dom", "a.pls"}, {"дом", "dam", "b.pls"}}, true, "own.pls", "dom",
                 {"дом|dom|a.pls", "дом|dam|b.pls"}, "1", "b.pls"},
        MarkCase{"TheLastMatchWinsAlsoWhenItIsTheFullDuplicate",
                 {{"дом", "dam", "b.pls"}, {"дом", "dom", "a.pls"}}, true, "own.pls", "dom",
                 {"дом|dam|b.pls", "дом|dom|a.pls"}, "2", "a.pls"},
        MarkCase{"OnlyOwnRowsLeaveTheOldMarks", {{"дом", "dom", "own.pls"}}, true, "own.pls", "dom", {}, "2", ""},
        MarkCase{"NoRowLeavesTheOldMarks", {{"дома", "dom", "a.pls"}, {"Дом", "dom", "a.pls"}}, true, "own.pls", "dam",
                 {}, "2", ""},
        MarkCase{"LongEqualTranscriptionOfABuiltIndexIsAFullDuplicate", {{"дом", kLongPhoneme, "a.pls"}}, true,
                 "own.pls", kLongPhoneme, {"дом|ˈdʲɪlʲɪnnəjəaaaaaaaaaaa|a.pls"}, "2", "a.pls"},
        MarkCase{"LongEqualTranscriptionOfALoadedIndexIsAFullDuplicate", {{"дом", kLongPhoneme, "a.pls"}}, false,
                 "own.pls", kLongPhoneme, {"дом|ˈdʲɪlʲɪnnəjəaaaaaaaaaaa|a.pls"}, "2", "a.pls"},
        MarkCase{"LongTranscriptionDifferingPastTheCutDiffers", {{"дом", kLongPhoneme, "a.pls"}}, true, "own.pls",
                 kLongPhoneme + "b", {"дом|ˈdʲɪlʲɪnnəjəaaaaaaaaaaa|a.pls"}, "1", "a.pls"},
        MarkCase{"LongOwnNameOfABuiltIndexIsSkipped", {{"дом", "dom", kLongName}}, true, kLongName, "dom", {}, "2", ""},
        MarkCase{"LongOwnNameOfALoadedIndexIsSkipped", {{"дом", "dom", kLongName}}, false, kLongName, "dom", {}, "2", ""},
        MarkCase{"LongOtherNameIsListedCutAndMarksWhole", {{"дом", "dom", kLongName}}, true, "own.pls", "dom",
                 {"дом|dom|a_dictionary_name_of_many_lett"}, "2", kLongName}),
    [](const testing::TestParamInfo<MarkCase> &info) { return std::string(info.param.name); });

// The three runs share one duplicates table. Passing true keeps the rows already there, so the
// second run appends two more; the default third run clears them first and counts only its own
// rows.
TEST(DuplicateVerifier, FillsTheDuplicatesInLexiconOrderAndEndsOnTheFirstRecords)
{
    const DictionaryIndex index = makeIndex({{"кот", "kot", "a.pls"}, {"дом", "dom", "b.pls"}}, true);
    RecordTable lexicon(lexicon::lexiconLayout());
    addRecord(lexicon, "кот", "kot");
    addRecord(lexicon, "лес", "lʲes");
    addRecord(lexicon, "дом", "dam");
    RecordTable duplicates(duplicatesLayout());
    SilentFeedback feedback;
    VerificationMarks marks;
    verifyDictionaries(lexicon, index, "own.pls", duplicates, marks, feedback);
    verifyDictionaries(lexicon, index, "own.pls", duplicates, marks, feedback, true);
    EXPECT_EQ(rowsOf(duplicates), (std::vector<std::string>{"кот|kot|a.pls", "дом|dom|b.pls", "кот|kot|a.pls",
                                                             "дом|dom|b.pls"}));
    int scrolls = 0;
    lexicon.setAfterScroll([&] { ++scrolls; });
    lexicon.moveTo(2);
    duplicates.moveTo(1);
    // Resetting after the cursors are moved counts only scrolls fired by the third run, which must
    // leave both cursors on their first record without firing the callback.
    scrolls = 0;
    EXPECT_EQ(verifyDictionaries(lexicon, index, "own.pls", duplicates, marks, feedback), 2u); // emptied first
    EXPECT_EQ(duplicates.recordCount(), 2u);
    EXPECT_EQ(lexicon.position(), 0u);
    EXPECT_EQ(duplicates.position(), 0u);
    EXPECT_EQ(scrolls, 0); // the edit panel was not synced record by record
    // "лес" has no index row, so its tag and comment stay empty; "дом" matched b.pls with another
    // transcription, hence tag "1".
    EXPECT_EQ(rowsOf(lexicon)[1], "лес|||lʲes|||||");
    EXPECT_EQ(lexicon.recordAt(2).text(lexicon::Tag), "1");
}

/// Cancels at the given progress report.
class CancellingFeedback : public SilentFeedback {
public:
    explicit CancellingFeedback(int at) : at_(at) {}
    // With at_ set to 2 the first report answers true (1 < 2) and the second false (2 < 2), which
    // stops the run.
    bool progress(std::size_t, std::size_t, const std::string &) override { return ++reports_ < at_; }

private:
    int at_;
    int reports_ = 0;
};

TEST(DuplicateVerifier, CancellingKeepsTheMarksSetSoFar)
{
    const DictionaryIndex index = makeIndex({{"дом", "dom", "a.pls"}}, true);
    RecordTable lexicon(lexicon::lexiconLayout());
    // Identical records that each match a.pls once, so every verified record adds exactly one
    // duplicates row.
    for (int i = 0; i < 5000; ++i)
        addRecord(lexicon, "дом", "dom");
    RecordTable duplicates(duplicatesLayout());
    CancellingFeedback feedback(2); // the report before the 4097th record
    VerificationMarks marks;
    // The run stops at the second report: the 4096 records before it keep their marks and rows,
    // while record 4096 is never reached and keeps a null tag.
    EXPECT_EQ(verifyDictionaries(lexicon, index, "own.pls", duplicates, marks, feedback), 4096u);
    EXPECT_EQ(lexicon.recordAt(4095).text(lexicon::Tag), "2");
    EXPECT_TRUE(lexicon.recordAt(4096).isNull(lexicon::Tag));
}

} // namespace
} // namespace lexorama::index
