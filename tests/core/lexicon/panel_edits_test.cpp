#include "lexicon/panel_edits.h"

#include "lexicon/edit_panel_sync.h"
#include "lexicon/lexicon_layout.h"

#include <gtest/gtest.h>

namespace lexorama::lexicon {
namespace {

class PanelEditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto w : {"a", "b"}) {
            lexicon.append();
            lexicon.setText(Grapheme, w);
            lexicon.post();
        }
        lexicon.first();
        fill();
    }
    void fill()
    {
        EditPanelSync::showCurrent(lexicon, panel);
        edits.filled();
    }
    void type(std::size_t field, std::string_view text)
    {
        panel.setText(field, text);
        edits.typed();
    }

    RecordTable lexicon{lexiconLayout()};
    RecordTable panel{lexiconLayout()};
    PanelEdits edits{panel, lexicon};
};

TEST_F(PanelEditsTest, PendingOnlyWhileTypedValuesDifferFromTheirRecord)
{
    EXPECT_FALSE(edits.pending());
    panel.setText(PhonemeField, "computed"); // the program's own change, not the user's
    EXPECT_FALSE(edits.pending());
    type(Alias, "x");
    EXPECT_TRUE(edits.pending());
    type(Alias, "");
    panel.setStored(Alias, std::nullopt);
    panel.setStored(PhonemeField, std::nullopt);
    EXPECT_FALSE(edits.pending()); // typed back to what the record holds
    type(Alias, "x");
    lexicon.next();
    EXPECT_TRUE(edits.pending());
    EXPECT_FALSE(edits.onOwner());
    lexicon.prior();
    EXPECT_TRUE(edits.onOwner());
}

TEST_F(PanelEditsTest, StoreWritesTheOwnerAndNothingIsPendingThen)
{
    type(Alias, "x");
    lexicon.next();
    edits.store();
    EXPECT_FALSE(edits.pending());
    EXPECT_EQ(lexicon.recordAt(0).text(Alias), "x");
    EXPECT_EQ(lexicon.recordAt(1).value(Alias), std::nullopt);
}

TEST_F(PanelEditsTest, NothingIsPendingForADeletedOrNewRecord)
{
    type(Alias, "x");
    lexicon.deleteCurrent();
    EXPECT_FALSE(edits.pending());

    lexicon.append(); // a record being inserted is no one's until posted
    fill();
    type(Alias, "y");
    EXPECT_FALSE(edits.owner().has_value());
    EXPECT_FALSE(edits.pending());
}

} // namespace
} // namespace lexorama::lexicon
