#include "wordforms/stress_guide.h"

#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "support/temp_dir.h"
#include "support/long_record.h"
#include "wordforms/cp1251.h"
#include "wordforms/stress_records.h"
#include "wordforms/stressed_text.h"
#include "wordforms/word_forms_module.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace lexorama::wordforms {
namespace {

// Forms of several lemmas spelled alike (все, замка, руки), lemmas with two lines, a form
// with "ё" and no mark, secondary stress, a form with no stress at all.
const char *const kDictionary = "а#а\r\n"
                                "авиабаза#а`виаба'за,а`виаба'зы\r\n"
                                "авиабаза#авиаба'за\r\n"
                                "адрес-календарь#а'дрес-календа'рь,а'дрес-календари'\r\n"
                                "весь#ве'сь,вся',всё',все'\r\n"
                                "всё#всё'\r\n"
                                "ёж#ёж,ежи',ежа'\r\n"
                                "замок#за'мок,за'мки,за'мка\r\n"
                                "замок#замо'к,замки',замка'\r\n"
                                "идти#идти',идёшь,шла'\r\n"
                                "каша#каша\r\n"
                                "мука#му'ка,му'ки\r\n"
                                "мука#мука',муки'\r\n"
                                "рука#рука',ру'ки,руки',ру'к\r\n"
                                "стол#сто'л,столы',стола'\r\n";

// A rule that stresses what it generates, for guesses.
const char *const kRules = "\\b(\\w+)хак\\b=_$1хАк_ _$1хАка_\n";

SclonForms dictionary()
{
    const std::string text = cp1251::fromUtf8(kDictionary);
    uLongf size = compressBound(text.size());
    std::string zlib(size, '\0');
    compress2(reinterpret_cast<Bytef *>(zlib.data()), &size, reinterpret_cast<const Bytef *>(text.data()), text.size(), 9);
    zlib.resize(size);
    return SclonForms::inflate(zlib);
}

class StressGuideTest : public ::testing::Test {
protected:
    SclonForms forms = dictionary();
    StressIndex index{forms};
    SclonRules rules = SclonRules::fromUserFile(kRules);
    StressGuide guide{index, &rules};
};

struct StressCase {
    std::string word;
    StressKind kind;
    std::string spellings; // joined by "|"
    std::string guess = {};
};

void PrintTo(const StressCase &c, std::ostream *os)
{
    *os << c.word;
}

std::string joined(const std::vector<std::string> &spellings)
{
    std::string out;
    for (const std::string &s : spellings)
        out += (out.empty() ? "" : "|") + s;
    return out;
}

class StressCases : public StressGuideTest, public ::testing::WithParamInterface<StressCase> {};

TEST_P(StressCases, Answer)
{
    const StressAnswer answer = guide.stress(GetParam().word);
    EXPECT_EQ(answer.kind, GetParam().kind);
    EXPECT_EQ(joined(answer.spellings), GetParam().spellings);
    EXPECT_EQ(answer.guess.value_or(""), GetParam().guess);
}

INSTANTIATE_TEST_SUITE_P(Words, StressCases, ::testing::Values(
    StressCase{"стол", StressKind::Sure, "стОл"},
    StressCase{"стола", StressKind::Sure, "столА"},
    StressCase{"шла", StressKind::Sure, "шлА"},                 // a form, not a lemma
    StressCase{"Стол", StressKind::Sure, "СтОл"},               // upper-case consonants stay
    StressCase{"замок", StressKind::Homograph, "зАмок|замОк"},  // in dictionary order
    StressCase{"замка", StressKind::Homograph, "зАмка|замкА"},
    StressCase{"мука", StressKind::Homograph, "мУка|мукА"},
    StressCase{"руки", StressKind::Homograph, "рУки|рукИ"},     // two forms of one lemma
    StressCase{"ёж", StressKind::Sure, "Ёж"},                   // "ё" without a mark is stressed
    StressCase{"еж", StressKind::Sure, "Ёж"},                   // typed without "ё"
    StressCase{"идешь", StressKind::Sure, "идЁшь"},
    StressCase{"все", StressKind::Homograph, "всЁ|всЕ"},
    StressCase{"всё", StressKind::Sure, "всЁ"},                 // a typed "ё" keeps only its spellings
    StressCase{"а", StressKind::Sure, "А"},                     // one vowel, no mark
    StressCase{"авиабаза", StressKind::Sure, "`авиабАза"},      // differs only in secondary stress
    StressCase{"адрес-календарь", StressKind::Sure, "Адрес-календАрь"},
    StressCase{"стол-рука", StressKind::Sure, "стОл-рукА"},     // hyphenated: part by part
    StressCase{"стол-замок", StressKind::Homograph, "стОл-зАмок|стОл-замОк"},
    StressCase{"лайфхак", StressKind::Unknown, "", "лайфхАк"},  // the rules' stress
    StressCase{"Лайфхак", StressKind::Unknown, "", "ЛайфхАк"},
    StressCase{"стол-лайфхак", StressKind::Unknown, "", "стол-лайфхАк"},
    StressCase{"ёкарный", StressKind::Unknown, "", "Ёкарный"},  // no rule: the "ё"
    StressCase{"кринж", StressKind::Unknown, ""},
    StressCase{"каша", StressKind::Unknown, ""},                // the dictionary has no stress for it
    StressCase{"стОл", StressKind::NeedsNone, "стОл"},
    StressCase{"ЗАМОК", StressKind::NeedsNone, "ЗАМОК"},
    StressCase{"в", StressKind::NeedsNone, "в"},
    StressCase{"", StressKind::NeedsNone, ""}));

TEST_F(StressGuideTest, WithoutRulesThereIsNoRuleGuess)
{
    const StressGuide plain(index, nullptr);
    EXPECT_FALSE(plain.stress("лайфхак").guess);
    EXPECT_EQ(plain.stress("ёкарный").guess, "Ёкарный");
}

// The names lists answer only for a capitalised word the dictionary lacks.
TEST_F(StressGuideTest, CapitalisedWordsTheDictionaryLacksAreLookedUpInTheNamesLists)
{
    const StressGuide withNames{index, nullptr, &NamesList::builtIn()};
    struct Row {
        const char *word;
        StressKind kind;
        const char *spellings;
    };
    for (const Row row : {Row{"Шопен", StressKind::Sure, "ШопЕн"}, Row{"Шопена", StressKind::Sure, "ШопЕна"},
                          Row{"Москва", StressKind::Sure, "МосквА"},
                          Row{"шопен", StressKind::Unknown, ""},          // not capitalised
                          Row{"Стол", StressKind::Sure, "СтОл"},          // the dictionary's word
                          Row{"Бзыкин", StressKind::Unknown, ""}}) {       // in no list
        const StressAnswer answer = withNames.stress(row.word);
        EXPECT_EQ(answer.kind, row.kind) << row.word;
        EXPECT_EQ(joined(answer.spellings), row.spellings) << row.word;
    }
    EXPECT_EQ(guide.stress("Шопен").kind, StressKind::Unknown); // a guide without the lists
}

// A name no list holds is guessed from the listed names that end as it does; a lower-case word
// still gets the rules' guess, and a name with "ё" the stress of its "ё".
TEST_F(StressGuideTest, NamesNoListHoldsAreGuessedFromListedEndings)
{
    const StressGuide withNames{index, &rules, &NamesList::builtIn()};
    EXPECT_EQ(withNames.stress("Вестерфельд").guess, "ВестерфЕльд");
    EXPECT_EQ(withNames.stress("Пересветовым").guess, "ПересвЕтовым");
    EXPECT_EQ(withNames.stress("Телепнёв").guess, "ТелепнЁв");
    EXPECT_EQ(withNames.stress("лайфхак").guess, "лайфхАк");
    EXPECT_EQ(stressReport(stressSureWords(withNames, "стол Вестерфельда бзык")),
              "Ударение по словарю словоформ: стОл. "
              "Нет в словаре словоформ: Вестерфельда (предположительно ВестерфЕльда), бзык");
}

TEST_F(StressGuideTest, PhrasesGetTheStressOfTheirSureWordsOnly)
{
    const StressedText stressed = stressSureWords(guide, "красный стол, замок и «рука-стол»");
    EXPECT_EQ(stressed.text, "красный стОл, замок и «рукА-стОл»");
    ASSERT_EQ(stressed.words.size(), 5u); // «и» is not in this dictionary
    EXPECT_EQ(stressed.words[0].word, "красный");
    EXPECT_EQ(stressed.words[2].answer.kind, StressKind::Homograph);
    EXPECT_EQ(stressed.worst(), StressKind::Unknown);
    EXPECT_EQ(stressSureWords(guide, "стол, замок").worst(), StressKind::Homograph);
    EXPECT_EQ(stressSureWords(guide, "стОл, в").worst(), StressKind::NeedsNone);
}

lexicon::RecordTable tableOf(const std::vector<std::string> &graphemes)
{
    lexicon::RecordTable table(lexicon::lexiconLayout());
    for (const std::string &g : graphemes) {
        table.append();
        table.setText(lexicon::Grapheme, g);
        table.setText(lexicon::PhonemeField, "ipa");
        table.post();
    }
    table.first();
    return table;
}

std::vector<std::string> graphemes(const lexicon::RecordTable &table)
{
    std::vector<std::string> out;
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        out.emplace_back(table.recordAt(row).text(lexicon::Grapheme));
    return out;
}

TEST_F(StressGuideTest, StressRecordsStressesSureRecordsAndCountsTheRest)
{
    lexicon::RecordTable table = tableOf({"стол", "замок", "лайфхак", "стОл", "", "стола рука", "стол замок"});
    table.moveTo(2);
    const std::uint64_t changes = table.changeCount();
    const StressCounts counts = StressRecords(table, StressGuide(index, nullptr));
    EXPECT_EQ(graphemes(table),
              (std::vector<std::string>{"стОл", "замок", "лайфхак", "стОл", "", "столА рукА", "стол замок"}));
    EXPECT_EQ(counts.stressed, 2u);
    EXPECT_EQ(counts.homographs, 2u);
    EXPECT_EQ(counts.unknown, 1u);
    EXPECT_EQ(counts.alreadyStressed, 1u);
    EXPECT_EQ(table.changeCount(), changes + 2); // one replacement per stressed record
    EXPECT_EQ(table.position(), 2u);
    EXPECT_EQ(table.recordAt(0).text(lexicon::PhonemeField), "ipa");
    EXPECT_EQ(stressCountsText(counts),
              "Ударения расставлены: 2. Пропущены омографы: 2, слова не из словаря: 1. Уже с ударением: 1.");
}

// A width limits typing: a stressed word longer than grapheme's width is stored whole, and the
// record's other long values stay.
TEST_F(StressGuideTest, StressRecordsKeepsLongValuesWhole)
{
    lexicon::RecordTable table(lexicon::lexiconLayout());
    lexicon::Record record = test::longRecord();
    std::string words;
    std::string stressed;
    for (int i = 0; i < 20; ++i) {
        words += i ? " стол" : "стол";
        stressed += i ? " стОл" : "стОл";
    }
    record.setValue(lexicon::Grapheme, words);
    table.appendRecord(record);
    EXPECT_EQ(StressRecords(table, StressGuide(index, nullptr)).stressed, 1u);
    record.setValue(lexicon::Grapheme, stressed);
    EXPECT_TRUE(table.recordAt(0) == record);
}

TEST_F(StressGuideTest, StressRecordsTakesOnlyTheMarkedRecordsWhenThereAreMarks)
{
    lexicon::RecordTable table = tableOf({"стол", "рука", "замок"});
    table.setMarked(table.bookmarkAt(1), true);
    table.setMarked(table.bookmarkAt(2), true);
    const StressCounts counts = StressRecords(table, StressGuide(index, nullptr));
    EXPECT_EQ(graphemes(table), (std::vector<std::string>{"стол", "рукА", "замок"}));
    EXPECT_EQ(counts.stressed, 1u);
    EXPECT_EQ(counts.homographs, 1u);
    EXPECT_EQ(table.marks().size(), 2u);
}

TEST(StressGuideModule, TheModuleIndexesItsDictionaryInTheBackground)
{
    const std::string bytes = test::readFile(test::dataFile("wordforms/fixture_forms.zlib"));
    WordFormsModule module{std::string_view(bytes)};
    const StressGuide guide = module.stressGuide();
    EXPECT_TRUE(module.stressGuideReady());
    EXPECT_EQ(joined(guide.stress("замок").spellings), "зАмок|замОк");
    EXPECT_EQ(joined(guide.stress("шла").spellings), "шлА");
    EXPECT_EQ(guide.stress("лайфхак").kind, StressKind::Unknown); // the built-in rules carry no stress
}

TEST(StressGuideModule, AModuleWithoutDictionaryKnowsNoStress)
{
    WordFormsModule module{std::nullopt};
    EXPECT_EQ(module.stressGuide().stress("стол").kind, StressKind::Unknown);
}

} // namespace
} // namespace lexorama::wordforms
