/*
 * Tests tagFilter, which turns a filter code into a predicate on a record's tag, and
 * filterCodeOfItem, which maps a selector item to a code. Each row of cases lists, for six sample
 * tags, whether the code shows the record. Under code 0, null, "", "0" and "-1" are all shown
 * together.
 */
#include "tools/tag_filter.h"

#include "lexicon/lexicon_layout.h"
#include "lexicon/record.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace lexorama::tools {
namespace {

lexicon::Record withTag(std::optional<std::string_view> tag)
{
    lexicon::Record record(lexicon::LexiconFieldCount);
    record.setValue(lexicon::Grapheme, "дом");
    record.setValue(lexicon::Tag, tag);
    return record;
}

TEST(TagFilterTest, EachCodeShowsTheRecordsOfItsMarks)
{
    // tags: null, "", "0", "1", "2", "-1"
    const std::optional<std::string_view> tags[] = {std::nullopt, "", "0", "1", "2", "-1"};
    // Each row gives one code and its expected result for each of the six tags, in order; code 7
    // stands for any unlisted code and shows everything.
    const struct {
        int code;
        bool shown[6];
    } cases[] = {
        {0, {true, true, true, false, false, true}},   // new words
        {1, {false, false, false, true, false, false}}, // transcriptions differ
        {2, {false, false, false, false, true, false}}, // full duplicates
        {3, {false, false, false, true, true, false}},  // repeated words
        {7, {true, true, true, true, true, true}},      // any other code
    };
    for (const auto &c : cases)
        for (std::size_t i = 0; i < std::size(tags); ++i)
            EXPECT_EQ(tagFilter(c.code)(withTag(tags[i])), c.shown[i]) << "code " << c.code << ", tag #" << i;
}

TEST(TagFilterTest, SelectorItemsGiveTheirCodesAndAllWordsKeepsTheCode)
{
    // Item 0 has no code; items 1 to 4 map to codes 0, 3, 1 and 2, which is not the order of the
    // items.
    EXPECT_EQ(filterCodeOfItem(0), std::nullopt);
    EXPECT_EQ(filterCodeOfItem(1), 0);
    EXPECT_EQ(filterCodeOfItem(2), 3);
    EXPECT_EQ(filterCodeOfItem(3), 1);
    EXPECT_EQ(filterCodeOfItem(4), 2);
}

} // namespace
} // namespace lexorama::tools
