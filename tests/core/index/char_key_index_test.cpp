#include "index/char_key_index.h"
#include "index/dbf7_table.h"
#include "index/dictionary_index_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexorama::index {
namespace {

using Rows = std::vector<std::uint32_t>;

Rows asRows(std::span<const std::uint32_t> rows)
{
    return {rows.begin(), rows.end()};
}

class CharKeyIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string words[] = {"дом", "кот", "дом", "Дом", "дома", "ёж", "еж", std::string(70, 'a')};
        for (const std::string &word : words)
            ASSERT_FALSE(table.append({word, "", "x.pls"}));
    }

    Dbf7Table table = makeDictionaryIndexTable();
};

TEST_F(CharKeyIndexTest, OrdersRowsByTheStoredBytes)
{
    const CharKeyIndex index(table, kGrapheme);
    // Byte order of UTF-8: Latin, then capitals before small letters, and ё after я.
    EXPECT_EQ(asRows(index.rows()), (Rows{7, 3, 0, 2, 4, 6, 1, 5}));
}

TEST_F(CharKeyIndexTest, LookupFindsTheRowsOfTheWholeWordInTableOrder)
{
    const CharKeyIndex index(table, kGrapheme);
    const struct {
        std::string word;
        Rows rows;
    } cases[] = {
        {"дом", {0, 2}},
        {"дом  ", {0, 2}},                  // trailing blanks are not part of a key
        {"Дом", {3}},                       // letter case counts
        {"до", {}},                         // a prefix is not the word
        {"дома", {4}},
        {"е", {}},
        {"", {}},
        {std::string(80, 'a'), {7}},        // cut to the field's 70 bytes, as when it was stored
    };
    for (const auto &c : cases)
        EXPECT_EQ(asRows(index.lookup(c.word)), c.rows) << c.word;
}

TEST_F(CharKeyIndexTest, RangeIncludesBothEnds)
{
    const CharKeyIndex index(table, kGrapheme);
    const struct {
        std::string low, high;
        Rows rows;
    } cases[] = {
        {"дом", "дома", {0, 2, 4}},
        {"д", "к", {0, 2, 4, 6}},
        {"дом", "дом", {0, 2}},
        {"кот", "дом", {}},                 // high below low
        {"я", "яя", {}},
        {"", "\xFF", {7, 3, 0, 2, 4, 6, 1, 5}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(asRows(index.range(c.low, c.high)), c.rows) << c.low << ".." << c.high;
}

TEST(CharKeyIndex, LeavesDeletedRowsOut)
{
    Dbf7Table table({{"w", 'C', 3, false}}, DbfLanguageDriver::russianWindows());
    ASSERT_FALSE(table.append({"b"}));
    ASSERT_FALSE(table.append({"a"}));
    std::string image = table.image();
    image[table.headerSize()] = '*'; // delete the first record
    const auto read = Dbf7Table::fromImage(image);
    ASSERT_TRUE(read.ok()) << read.error;

    const CharKeyIndex index(*read.table, 0);

    EXPECT_EQ(asRows(index.rows()), Rows{1});
    EXPECT_TRUE(index.lookup("b").empty());
}

} // namespace
} // namespace lexorama::index
