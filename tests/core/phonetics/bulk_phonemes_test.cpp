/*
 * Tests the bulk phoneme commands on a lexicon `RecordTable` that is linked to a panel table. The
 * fixture hooks every cursor move so that it copies the current record into the panel and counts
 * the copies, which shows when a command detaches that hook during its walk. `AllNewPhonemes`
 * fills only null or empty phonemes, `RenewAllPhonemes` rewrites from the cursor downwards, and
 * `UpdateMarkedPhonemes` works through the panel on marked records. `PhonemePopup` takes a chosen
 * column when the panel has no phoneme. `EventFeedback` runs a pending action in the middle of a
 * walk and counts how deep the busy state is nested, so the tests can change the table while a
 * walk is running.
 */
#include "common/feedback.h"
#include "lexicon/edit_panel_sync.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "phonetics/bulk_phonemes.h"
#include "phonetics/rule_error.h"
#include "phonetics/transcriber.h"
#include "support/event_feedback.h"
#include "support/long_record.h"

#include <functional>

#include <gtest/gtest.h>

namespace lexorama::phonetics {
namespace {

using lexicon::Grapheme;
using lexicon::PhonemeField;

class BulkPhonemesTest : public testing::Test {
protected:
    BulkPhonemesTest()
    {
        // Each scroll syncs the panel once. A command that walks the table with this hook attached
        // would raise `syncs` for every record.
        lexicon.setAfterScroll([this] {
            ++syncs;
            lexicon::EditPanelSync::showCurrent(lexicon, panel);
        });
    }

    // `nullopt` leaves the phoneme null, while an empty string stores empty text. The commands
    // must treat the two cases alike where a test says so.
    void add(const std::string &word, std::optional<std::string> phoneme)
    {
        lexicon.append();
        lexicon.setText(Grapheme, word);
        if (phoneme)
            lexicon.setText(PhonemeField, *phoneme);
        lexicon.post();
    }

    std::vector<std::string> phonemes() const
    {
        std::vector<std::string> out;
        // Null phonemes read as "<null>", so a record never written is told apart from one holding
        // empty text.
        for (std::size_t row = 0; row < lexicon.recordCount(); ++row)
            out.emplace_back(lexicon.recordAt(row).value(PhonemeField).value_or("<null>"));
        return out;
    }

    static const Transcriber &transcriber()
    {
        // Built once and shared by every test in the binary.
        static const Transcriber t;
        return t;
    }

    lexicon::RecordTable lexicon{lexicon::lexiconLayout()};
    lexicon::RecordTable panel{lexicon::lexiconLayout()};
    test::EventFeedback feedback;
    int syncs = 0;
};

TEST_F(BulkPhonemesTest, NewPhonemesFillOnlyEmptyOnesAndReturnToTheCurrentRecord)
{
    add("мАма", std::nullopt);
    add("кто-нибудь", std::string());
    add("собАка", "kept");
    lexicon.moveTo(1);
    syncs = 0;
    // Rows 0 and 1 hold a null and an empty phoneme and get transcribed. Row 2 already holds
    // "kept" and is left alone.
    AllNewPhonemes(lexicon, transcriber(), feedback);
    EXPECT_EQ(phonemes(), (std::vector<std::string>{"mˈamə", "ktɐnʲɪbʊdʲ", "kept"}));
    EXPECT_EQ(lexicon.position(), 1u);
    EXPECT_EQ(syncs, 1); // detached during the walk, one sync on the way back
    EXPECT_EQ(panel.text(PhonemeField), "ktɐnʲɪbʊdʲ");
    EXPECT_FALSE(lexicon.controlsDisabled());
}

TEST_F(BulkPhonemesTest, RenewBelowCursorOverwritesFromTheCurrentRecord)
{
    add("мАма", "old");
    add("из-зА", "old");
    add("ещЁ", "old");
    lexicon.moveTo(1);
    // Starts at row 1, so row 0 keeps "old" while rows 1 and 2 are rewritten.
    RenewAllPhonemes(lexicon, transcriber(), feedback);
    EXPECT_EQ(phonemes(), (std::vector<std::string>{"old", "ɪzzˈa", "jɪɕːˈo"}));
    lexicon.moveTo(0);
    lexicon.last();
    lexicon.edit();
    // The last record is set back to "old", so the second run must bring back only that record's
    // transcription.
    lexicon.setText(PhonemeField, "old");
    lexicon.post();
    RenewAllPhonemes(lexicon, transcriber(), feedback); // on the last record: that one only
    EXPECT_EQ(phonemes(), (std::vector<std::string>{"old", "ɪzzˈa", "jɪɕːˈo"}));
}

TEST_F(BulkPhonemesTest, MarkedRecordsGoThroughThePanelWithPhoneme)
{
    add("кто-нибудь", std::nullopt);
    add("мАма", "old");
    add("собАка", std::nullopt);
    lexicon.setMarked(lexicon.bookmarkAt(0), true);
    lexicon.setMarked(lexicon.bookmarkAt(2), true);
    UpdateMarkedPhonemes(lexicon, panel, transcriber(), Grapheme);
    // Row 0 gets a transcription with a space, unlike the joined one `AllNewPhonemes` gives for
    // the same word. The cursor ends on the last marked row, and the marks stay in place.
    EXPECT_EQ(phonemes(), (std::vector<std::string>{"ktɐ nʲɪbʊdʲ", "old", "sɐbˈakə"}));
    EXPECT_EQ(lexicon.position(), 2u);
    EXPECT_EQ(lexicon.marks().size(), 2u);
}

TEST_F(BulkPhonemesTest, PopupTakesTheSelectedCellWhenPanelHasNoPhoneme)
{
    add("first", std::nullopt);
    add("ignored", std::nullopt);
    // The current record after the second `add` is "ignored", so its `Comment` becomes "мАма".
    lexicon.edit();
    lexicon.setText(lexicon::Comment, "мАма");
    lexicon.post();
    lexicon.moveTo(1); // panel sync copies the record into the panel
    // The panel has no phoneme, so the command reads the `Comment` cell. It writes that text and
    // its transcription into the current record without adding a record.
    PhonemePopup(lexicon, panel, transcriber(), lexicon::Comment);
    ASSERT_EQ(lexicon.recordCount(), 2u);
    EXPECT_EQ(lexicon.recordAt(1).value(Grapheme), "мАма");
    EXPECT_EQ(lexicon.recordAt(1).value(PhonemeField), "mˈamə");
}

TEST_F(BulkPhonemesTest, NothingMarkedNothingDone)
{
    add("мАма", "old");
    UpdateMarkedPhonemes(lexicon, panel, transcriber(), Grapheme);
    EXPECT_EQ(phonemes(), std::vector<std::string>{"old"});
}

// A width limits typing: a transcription longer than the phoneme field is stored whole, and the
// other fields of a record a file brought in longer than their widths stay as they are.
TEST_F(BulkPhonemesTest, NoCommandCutsALongValue)
{
    const std::string word = test::longValue(Grapheme);
    struct Row {
        const char *command;
        std::function<void()> run;
        std::optional<std::string> renewed; // the new phoneme, if the command gives one
    };
    const std::vector<Row> rows = {
        {"new phonemes", [this] { AllNewPhonemes(lexicon, transcriber(), feedback); }, std::nullopt},
        {"renew all", [this] { RenewAllPhonemes(lexicon, transcriber(), feedback); },
         transcriber().CreateCurrentPhoneme(word)},
        {"marked through the panel",
         [this] {
             lexicon.setMarked(lexicon.bookmarkAt(1), true);
             UpdateMarkedPhonemes(lexicon, panel, transcriber(), Grapheme);
         },
         transcriber().Phoneme(word)},
    };
    for (const Row &row : rows) {
        lexicon.emptyTable();
        add("мАма", "old");
        // The long record is row 1. Moving to the first record makes the renew command cover it
        // too.
        test::appendLongRecord(lexicon);
        lexicon.first();
        row.run();
        lexicon::Record expected = test::longRecord();
        if (row.renewed)
            expected.setValue(PhonemeField, *row.renewed);
        // Guards the test itself: the expected phoneme must be longer than the field's width, or
        // nothing would prove that no cutting takes place.
        EXPECT_GT(expected.text(PhonemeField).size(), lexicon::lexiconLayout()[PhonemeField].width);
        ASSERT_EQ(lexicon.recordCount(), 2u) << row.command;
        EXPECT_TRUE(lexicon.recordAt(1) == expected) << row.command;
    }
}

// The walk lets window events run every 256 records; whatever they do to the table, the walk
// must not write into records it did not start with nor add blank ones.
TEST_F(BulkPhonemesTest, WalkStopsWhenEventsChangeTheTable)
{
    struct Row {
        const char *change;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"emptied", [this] { lexicon.emptyTable(); }, {}},
        {"another lexicon opened",
         [this] {
             // The walk still holds the bookmarks of the old records. The new records must stay
             // null even though they reuse those bookmarks.
             lexicon.emptyTable(); // its records get the bookmarks the walk still holds
             for (int i = 0; i < 300; ++i)
                 add("дОм", std::nullopt);
         },
         std::vector<std::string>(300, "<null>")},
        {"every record deleted",
         [this] {
             std::vector<lexicon::Bookmark> all;
             for (std::size_t row = 0; row < lexicon.recordCount(); ++row)
                 all.push_back(lexicon.bookmarkAt(row));
             lexicon.deleteRecords(all);
         },
         {}},
    };
    for (const Row &row : rows) {
        lexicon.emptyTable();
        // 600 records take the walk past the 256-record event points, so the pending change fires
        // during the walk.
        for (int i = 0; i < 600; ++i)
            add("мАма", std::nullopt);
        feedback.pending = row.act;
        AllNewPhonemes(lexicon, transcriber(), feedback);
        EXPECT_EQ(phonemes(), row.expected) << row.change;
        EXPECT_FALSE(lexicon.isEditing()) << row.change;
        // Zero means every busy state entered was also left, even though the walk ended early.
        EXPECT_EQ(feedback.busyDepth, 0) << row.change;
    }
}

TEST_F(BulkPhonemesTest, BrokenRuleEndsTheWalkWithCursorEditStateAndPanelSyncRestored)
{
    Transcriber broken;
    // A rule text with an unclosed parenthesis, so transcribing throws `RuleError` partway through
    // the walk.
    broken.applyUserRules(RuleList::fromText("(а=c"));
    add("мАма", "old");
    add("собАка", "old");
    lexicon.moveTo(0);
    EXPECT_THROW(RenewAllPhonemes(lexicon, broken, feedback), RuleError);
    EXPECT_EQ(feedback.busyDepth, 0);
    EXPECT_FALSE(lexicon.isEditing());
    EXPECT_FALSE(lexicon.controlsDisabled());
    // Neither record was changed, because the error came before any phoneme was stored.
    EXPECT_EQ(phonemes(), (std::vector<std::string>{"old", "old"}));
    syncs = 0;
    // One sync for one move shows the scroll hook was reattached despite the exception.
    lexicon.moveTo(1);
    EXPECT_EQ(syncs, 1);
}

} // namespace
} // namespace lexorama::phonetics
