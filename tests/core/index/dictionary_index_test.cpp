#include "index/dictionary_index.h"
#include "index/dictionary_index_table.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace lexorama::index {
namespace {

const std::string kPhonemeWiderThanItsField(60, 'a'); // wider than the 50 bytes of phoneme
const std::string kNameWiderThanItsField = "a_dictionary_name_of_many_letters.pls"; // wider than 30

/// Rows дом/a.pls, кот/b.pls, дом/b.pls and a row whose transcription and name were cut;
/// complete: whether the cut texts are known, as after a build.
DictionaryIndex sample(bool complete)
{
    Dbf7Table table = makeDictionaryIndexTable();
    table.append({"дом", "dom", "a.pls"});
    table.append({"кот", "kot", "b.pls"});
    table.append({"дом", "dam", "b.pls"});
    table.append({"лес", kPhonemeWiderThanItsField, kNameWiderThanItsField});
    FullTexts full;
    full.complete = complete;
    if (complete) {
        full.phoneme[3] = kPhonemeWiderThanItsField;
        full.lexname[3] = kNameWiderThanItsField;
    }
    DictionaryIndex index;
    index.open(std::move(table), std::move(full));
    return index;
}

TEST(DictionaryIndexTest, LookupGivesEveryRowOfTheWholeWordInTableOrder)
{
    const DictionaryIndex index = sample(true);
    EXPECT_EQ(index.lookup("дом"), (std::vector<std::uint32_t>{0, 2}));
    EXPECT_TRUE(index.lookup("до").empty());
    EXPECT_TRUE(index.lookup("Дом").empty());
    EXPECT_EQ(index.phonemeOf("дом"), "dom");
    EXPECT_EQ(index.phonemeOf("сад"), std::nullopt);
}

TEST(DictionaryIndexTest, CutValuesAreComparedInFullWhenKnown)
{
    const DictionaryIndex built = sample(true);
    EXPECT_TRUE(built.phonemeEquals(3, kPhonemeWiderThanItsField));
    EXPECT_FALSE(built.phonemeEquals(3, kPhonemeWiderThanItsField + "b"));
    EXPECT_FALSE(built.phonemeEquals(3, kPhonemeWiderThanItsField.substr(0, 50)));
    EXPECT_TRUE(built.lexnameEquals(3, kNameWiderThanItsField));
    EXPECT_EQ(built.lexname(3), kNameWiderThanItsField);

    const DictionaryIndex loaded = sample(false); // only the cuts are known
    EXPECT_TRUE(loaded.phonemeEquals(3, kPhonemeWiderThanItsField));
    EXPECT_TRUE(loaded.lexnameEquals(3, kNameWiderThanItsField));
    EXPECT_FALSE(loaded.lexnameEquals(3, "b.pls"));
    EXPECT_EQ(loaded.lexname(3), kNameWiderThanItsField.substr(0, 30));
}

// The batch lookup walks the ordered rows with growing steps from one word to the next: it
// must give for every word, in any order and at any distance, what a single lookup gives.
TEST(DictionaryIndexTest, LookupManyGivesWhatLookupGivesForEachWord)
{
    Dbf7Table table = makeDictionaryIndexTable();
    for (int i = 0; i < 3000; ++i)
        table.append({"слово" + std::to_string(i % 1000 * 7), "p", i % 3 ? "a.pls" : "b.pls"});
    table.append({std::string(80, 'w'), "p", "a.pls"}); // cut to 70 bytes
    FullTexts full;
    full.complete = true;
    full.grapheme[3000] = std::string(80, 'w');
    DictionaryIndex index;
    index.open(std::move(table), std::move(full));

    std::vector<std::string> words = {"слово6993", "слово0", "слово1", "", "слово0", "слово6993 ", "Слово7",
                                      std::string(80, 'w'), std::string(70, 'w'), "яяя"};
    for (int i = 0; i < 7000; i += 13)
        words.push_back("слово" + std::to_string(i));
    const std::vector<std::string_view> views(words.begin(), words.end());
    const DictionaryIndex::WordRows found = index.lookupMany(views);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::span<const std::uint32_t> rows = found.of(i);
        EXPECT_EQ(std::vector<std::uint32_t>(rows.begin(), rows.end()), index.lookup(words[i])) << words[i];
    }
    EXPECT_EQ(found.of(0).size(), 3u);
    EXPECT_EQ(found.of(7).size(), 1u);
    EXPECT_TRUE(found.of(8).empty()); // the cut of a longer word is not that word

    index.close();
    EXPECT_TRUE(index.lookupMany(views).of(0).empty());
}

TEST(DictionaryIndexTest, ClosedIndexFindsNothing)
{
    DictionaryIndex index = sample(true);
    index.close();
    EXPECT_FALSE(index.isOpen());
    EXPECT_TRUE(index.lookup("дом").empty());
    EXPECT_EQ(index.rowCount(), 0u);
}

} // namespace
} // namespace lexorama::index
