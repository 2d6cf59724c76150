/*
 * Tests how the edit panel, a table with the lexicon's layout that holds one record, is copied
 * into the lexicon and back. add always appends the panel's record. save appends while the lexicon
 * has at most one record and otherwise replaces the current one. showCurrent fills the panel from
 * the lexicon's current record, and store writes into the record that a bookmark names. add and
 * save also complete an insert already open in the lexicon and do not call its after-scroll
 * handler, while scrolling with that handler set overwrites whatever was typed in the panel.
 */
#include "lexicon/edit_panel_sync.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <gtest/gtest.h>

namespace lexorama::lexicon {
namespace {

class EditPanelSyncTest : public ::testing::Test {
protected:
    // The panel is put into edit mode before a value is set. From an empty panel this leaves it
    // holding one record.
    void type(std::string_view word)
    {
        panel.edit();
        panel.setText(Grapheme, word);
    }
    std::vector<std::string> words() const
    {
        std::vector<std::string> out;
        // Reads records by index, so the result does not depend on where the cursor stands.
        for (std::size_t i = 0; i < lexicon.recordCount(); ++i)
            out.emplace_back(lexicon.recordAt(i).text(Grapheme));
        return out;
    }

    RecordTable lexicon{lexiconLayout()};
    // Both tables share one layout, so a field index means the same field in panel and lexicon.
    RecordTable panel{lexiconLayout()};
};

TEST_F(EditPanelSyncTest, AddAppendsThePanelRecordEachTime)
{
    type("кот");
    EditPanelSync::add(panel, lexicon);
    EditPanelSync::add(panel, lexicon);
    EXPECT_EQ(words(), (std::vector<std::string>{"кот", "кот"}));
    // Two adds leave the panel with its single record: the panel is copied, not moved.
    EXPECT_EQ(panel.recordCount(), 1u);
}

TEST_F(EditPanelSyncTest, SaveAppendsOnEmptyAndOneRecordThenReplaces)
{
    type("a");
    EditPanelSync::save(panel, lexicon);
    EXPECT_EQ(words(), (std::vector<std::string>{"a"}));
    type("b");
    EditPanelSync::save(panel, lexicon); // one record: appends a second
    EXPECT_EQ(words(), (std::vector<std::string>{"a", "b"}));
    lexicon.first();
    type("c");
    EditPanelSync::save(panel, lexicon); // two records: replaces the current one
    EXPECT_EQ(words(), (std::vector<std::string>{"c", "b"}));
}

TEST_F(EditPanelSyncTest, ScrollingOverwritesTypedValues)
{
    // With showCurrent as the after-scroll handler, every cursor move refills the panel from the
    // lexicon.
    lexicon.setAfterScroll([this] { EditPanelSync::showCurrent(lexicon, panel); });
    type("x");
    EditPanelSync::add(panel, lexicon);
    type("y");
    EditPanelSync::add(panel, lexicon);
    lexicon.first();
    type("typed");
    // Moving on drops "typed": the handler refilled the panel from "y", and the first record still
    // reads "x".
    lexicon.next();
    EXPECT_EQ(panel.text(Grapheme), "y");
    EXPECT_EQ(words(), (std::vector<std::string>{"x", "y"}));
}

TEST_F(EditPanelSyncTest, ClearedBoxHoldsEmptyStringNotNull)
{
    type("слово");
    EditPanelSync::add(panel, lexicon);
    // Grapheme2 was never set, so after add the lexicon holds null there.
    EXPECT_FALSE(lexicon.value(Grapheme2).has_value());
    panel.edit();
    panel.setText(Grapheme2, "x");
    panel.setText(Grapheme2, "");
    EditPanelSync::save(panel, lexicon);
    lexicon.last();
    // A field that was set and then cleared is stored as an empty string, not turned back into
    // null.
    EXPECT_EQ(lexicon.value(Grapheme2), std::string_view());
}

TEST_F(EditPanelSyncTest, AddAndSaveDoNotRefreshThePanelFromTheLexicon)
{
    int syncs = 0;
    lexicon.setAfterScroll([&] { ++syncs; });
    type("a");
    EditPanelSync::add(panel, lexicon);
    EditPanelSync::save(panel, lexicon);
    // Neither add nor save fired the handler, although both changed the lexicon.
    EXPECT_EQ(syncs, 0);
    lexicon.first();
    EXPECT_EQ(syncs, 1); // and the handler is back afterwards
}

TEST_F(EditPanelSyncTest, AddAndSaveCompleteTheRecordTheLexiconIsInserting)
{
    lexicon.append(); // the navigator's "Вставить"
    type("a");
    EditPanelSync::add(panel, lexicon);
    EXPECT_EQ(words(), (std::vector<std::string>{"a"}));
    lexicon.append();
    type("b");
    EditPanelSync::save(panel, lexicon);
    EXPECT_EQ(words(), (std::vector<std::string>{"a", "b"}));

    lexicon.first();
    lexicon.edit(); // an edit begun in the lexicon is given up by Add, not posted
    lexicon.setText(Grapheme, "changed");
    type("c");
    EditPanelSync::add(panel, lexicon);
    // The lexicon's own edit left no trace: "a" was not replaced by "changed", and add appended
    // "c".
    EXPECT_EQ(words(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(EditPanelSyncTest, StoreWritesTheRecordThePanelCameFromWhereverTheCursorStands)
{
    for (auto w : {"a", "b"}) {
        type(w);
        EditPanelSync::add(panel, lexicon);
    }
    lexicon.first();
    EditPanelSync::showCurrent(lexicon, panel);
    // The bookmark records which lexicon record the panel was filled from.
    const Bookmark owner = *lexicon.bookmark();
    panel.setText(Alias, "typed");
    lexicon.next();
    lexicon.append();
    EditPanelSync::store(panel, lexicon, owner);
    // store leaves the lexicon's open insert in place. The cancel that follows drops it.
    EXPECT_EQ(lexicon.state(), TableState::Insert);
    lexicon.cancel();
    EXPECT_EQ(lexicon.recordAt(0).text(Alias), "typed");
    EXPECT_EQ(lexicon.recordAt(0).text(Grapheme), "a");
    // After the cancel the cursor is back on "b", while the write went to the first record.
    EXPECT_EQ(lexicon.text(Grapheme), "b");

    lexicon.first();
    lexicon.deleteCurrent();
    const std::uint64_t changes = lexicon.changeCount();
    EditPanelSync::store(panel, lexicon, owner); // gone: nothing to write
    // With the owner deleted, store makes no change, as the unchanged change count shows.
    EXPECT_EQ(lexicon.changeCount(), changes);
    EXPECT_EQ(words(), (std::vector<std::string>{"b"}));
}

} // namespace
} // namespace lexorama::lexicon
