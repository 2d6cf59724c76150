#include "phonetics/hard_consonant_list.h"

#include <gtest/gtest.h>

namespace lexorama::phonetics {
namespace {

// A small list: стер hard after a stressed syllable, but not after ма (мастер); тЕ at the start
// of a word before ст hard, unless о follows (тесто); the short context не soft everywhere.
constexpr std::string_view kSmallList = "# a comment line\n"
                                      ". те р H\n"
                                      "ас те р S\n"
                                      "< тЕ ст H\n"
                                      "< тЕ сто S\n"
                                      ". не . S\r\n"
                                      "\n";

const HardConsonantList &smallList()
{
    static const HardConsonantList list = [] {
        std::string error;
        auto read = HardConsonantList::fromText(kSmallList, error);
        EXPECT_TRUE(read) << error;
        return std::move(*read);
    }();
    return list;
}

struct ChunkCase {
    const char *text;
    const char *expected;
};

class HardConsonantCases : public testing::TestWithParam<ChunkCase> {};

TEST_P(HardConsonantCases, RewritesTheChunksTheListDecidesHard)
{
    std::string text = GetParam().text;
    smallList().apply(text);
    EXPECT_EQ(text, GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Words, HardConsonantCases,
    testing::Values(
        // the first listed context from the widest decides; none listed: soft
        ChunkCase{"прИнтер", "прИн#tᵻ#р"}, ChunkCase{"мАстер", "мАстер"}, ChunkCase{"тЕст", "#tˈɛ#ст"},
        ChunkCase{"тЕсто", "тЕсто"}, ChunkCase{"тЕма", "тЕма"},
        // stressed and unstressed е are different chunks; the stress of the letters around
        // does not count
        ChunkCase{"тест", "тест"}, ChunkCase{"принтЕр", "принтЕр"}, ChunkCase{"постЕр", "постЕр"},
        // a doubled consonant reads once; several chunks in one word
        ChunkCase{"каттер", "ка#tᵻ#р"}, ChunkCase{"тЕстер", "#tˈɛ#с#tᵻ#р"},
        // a word ends at any character that is not a Russian letter: each word on its own
        ChunkCase{"тЕсто тЕст", "тЕсто #tˈɛ#ст"}, ChunkCase{"тЕст-тЕсто", "#tˈɛ#ст-тЕсто"}, ChunkCase{"x тЕст", "x #tˈɛ#ст"},
        // no chunk at all, or a chunk after no paired consonant, or at the very start
        ChunkCase{"", ""}, ChunkCase{"е", "е"}, ChunkCase{"жер", "жер"}, ChunkCase{"тер", "#tᵻ#р"}));

TEST(HardConsonantListTest, BadLinesAreRefusedWithTheirNumber)
{
    for (const std::string_view line : {"те р H", ". те р X", ". же р H", ". те рааа H", ". те р> H extra",
                                        "а< те р H", ". те >р H", ". те 1 H"}) {
        std::string error;
        EXPECT_FALSE(HardConsonantList::fromText(std::string("# header\n") + std::string(line), error)) << line;
        EXPECT_TRUE(error.starts_with("строка 2: ")) << error;
    }
}

TEST(HardConsonantListTest, BuiltInListReadsAndKeepsNativeWordsSoft)
{
    const auto &list = HardConsonantList::builtIn();
    ASSERT_TRUE(list);
    EXPECT_GT(list->size(), 0u);
    for (const char *word : {"тЕсто", "мЕсто", "хлЕб", "дЕнь", "сЕверный", "тЕсть", "мЕнее"}) {
        std::string text = word;
        list->apply(text);
        EXPECT_EQ(text, word);
    }
}

} // namespace
} // namespace lexorama::phonetics
