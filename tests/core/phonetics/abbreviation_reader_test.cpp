#include "common/utf8.h"
#include "phonetics/abbreviation_reader.h"
#include "phonetics/transcriber.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lexorama::phonetics {
namespace {

const AbbreviationReader &reader() { return AbbreviationReader::builtIn(); }

TEST(AbbreviationReaderTest, TellsAbbreviationsFromStressMarksAndCapitals)
{
    struct Row {
        const char *word;
        bool abbreviation;
    };
    for (const Row row : {Row{"МГУ", true}, Row{"ФСБ", true}, Row{"РФ", true}, Row{"МВДшник", true},
                          Row{"КамАЗ", true}, Row{"вУЗ", true}, Row{"собАка", false}, Row{"Москва", false},
                          Row{"ЭйнштЕйн", false}, Row{"АннА", false}, Row{"В", false}, Row{"Я", false}})
        EXPECT_EQ(AbbreviationReader::isAbbreviation(utf8::decode(row.word)), row.abbreviation) << row.word;
}

TEST(AbbreviationReaderTest, SaysAbbreviationsAsRussianSpeakersDo)
{
    struct Row {
        const char *word;
        const char *spoken;
        const char *transcription;
    };
    const Transcriber transcriber;
    for (const Row row : {
             // spelled out: each letter name keeps its own vowel, the last one is stressed
             Row{"МГУ", "эм-гэ-У", "ɛmɡɛˈu"},
             Row{"ФСБ", "эф-эс-бЭ", "ɛfɛsbˈɛ"},
             Row{"ГИБДД", "гэ-и-бэ-дэ-дЭ", "ɡɛibɛdɛdˈɛ"},
             Row{"СССР", "эс-эс-эс-Эр", "ɛsɛsɛsˈɛr"},
             Row{"ЖКХ", "жэ-ка-хА", "ʐɛkaxˈa"},
             // said as a word: it can be said as a chain of syllables, stress on the last vowel
             Row{"ОПЕК", "опЕк", "ɐpʲˈek"},
             Row{"ВИЧ", "вИч", "vʲˈit͡ɕ"},
             // settled readings of the built-in list
             Row{"ГУМ", "гУм", "ɡˈum"},
             Row{"НАТО", "нАто", "nˈatə"},
             Row{"МХАТ", "мхАт", "mxˈat"},
             Row{"США", "сэ-шэ-А", "sɛʂɛˈa"},
             // capitals inside a word: a run that cannot be said is spelled, the rest read
             Row{"МВДшник", "эм-вэ-дЭшник", "ɛmvɛdˈɛʂnʲɪk"},
             Row{"КамАЗ", "КамАЗ", "kɐmˈas"},
         }) {
        const auto reading = reader().read(utf8::decode(row.word));
        ASSERT_TRUE(reading) << row.word;
        EXPECT_EQ(reading->spoken, row.spoken) << row.word;
        EXPECT_EQ(transcriber.Phoneme(row.word), row.transcription) << row.word;
    }
}

TEST(AbbreviationReaderTest, AliasIsTheReadingInLowerCase)
{
    EXPECT_EQ(reader().alias("МГУ"), "эм-гэ-у");
    EXPECT_EQ(reader().alias("ГУМ"), "гум");
    EXPECT_EQ(reader().alias("собАка"), std::nullopt);
    EXPECT_EQ(reader().alias("МГУ имени"), std::nullopt); // one word only
}

TEST(AbbreviationReaderTest, MalformedListsAreRefusedWithTheLine)
{
    const std::string_view letters = "м;Эм;ˈɛm\n";
    EXPECT_NO_THROW(AbbreviationReader(letters, "; a comment\nМ=Эм\n"));
    for (const auto &[names, settled] : {std::pair{"м;Эм\n", ""}, std::pair{"мм;Эм;ˈɛm\n", ""},
                                         std::pair{"м;Эм;ˈɛm\n", "МГУ\n"}, std::pair{"м;Эм;ˈɛm\n", "=гум\n"}}) {
        try {
            AbbreviationReader(names, settled);
            ADD_FAILURE() << names << settled;
        } catch (const std::runtime_error &e) {
            EXPECT_NE(std::string(e.what()).find("malformed line"), std::string::npos) << e.what();
        }
    }
    // a settled reading naming a letter name the table lacks
    EXPECT_THROW(AbbreviationReader(letters, "МГ=эм-гэ\n").read(U"МГ"), std::runtime_error);
}

} // namespace
} // namespace lexorama::phonetics
