// Reading a standard PLS file whose transcriptions are X-SAMPA: which files say so, and the
// conversion to IPA with what it reports and what saving the lexicon then writes.
#include "exchange/xsampa_reading.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"
#include "support/event_feedback.h"

#include <gtest/gtest.h>

namespace lexorama::exchange {
namespace {

using lexicon::PlsReader;

std::string standardFile(std::string_view alphabet, std::string_view lexemes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lexicon version=\"1.0\" "
           "xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\""
        + std::string(alphabet) + "\" xml:lang=\"ru-RU\">\n" + std::string(lexemes) + "</lexicon>\n";
}

// What saving the lexicon read from result writes.
std::string saved(PlsReader::Result &&result)
{
    lexicon::RecordTable table(lexicon::lexiconLayout());
    test::EventFeedback feedback;
    lexicon::appendPls(table, std::move(result), feedback);
    return lexicon::PlsWriter::write(table, false, "01.01.2024");
}

TEST(XSampaReadingTest, OnlyAForeignRootThatNamesXSampaDeclaresIt)
{
    const std::string lexeme = "<lexeme><grapheme>a</grapheme><phoneme>a</phoneme></lexeme>";
    EXPECT_TRUE(XSampaReading::declaresXSampa(PlsReader::readBytes(standardFile("x-sampa", lexeme), "f")));
    EXPECT_TRUE(XSampaReading::declaresXSampa(PlsReader::readBytes(standardFile("X-SAMPA", lexeme), "f")));
    EXPECT_FALSE(XSampaReading::declaresXSampa(PlsReader::readBytes(standardFile("ipa", lexeme), "f")));
    // The program's own layout says "x-sampa" over IPA values.
    lexicon::RecordTable own(lexicon::lexiconLayout());
    own.appendRecord(lexicon::Record::fromValues(std::vector<std::optional<std::string_view>>{"a", {}, {}, "ˈa"}));
    EXPECT_FALSE(XSampaReading::declaresXSampa(PlsReader::readBytes(lexicon::PlsWriter::write(own, true, "d"), "f")));
}

// A transcription with a symbol IPA has no spelling for stays as it stood and is reported; the
// file then says "ipa", so that saving the lexicon writes what its values are.
TEST(XSampaReadingTest, ConvertsTranscriptionsReportsTheRestAndTheFileThenSaysIpa)
{
    PlsReader::Result read = PlsReader::readBytes(
        standardFile("x-sampa", "<lexeme><grapheme>щука</grapheme><phoneme>s\\:\"uk@</phoneme></lexeme>\n"
                                "<lexeme><grapheme>кот</grapheme><alias>кошка</alias></lexeme>\n"
                                "<lexeme><grapheme> кот\n</grapheme><phoneme>k\"o*t</phoneme></lexeme>\n"),
        "f");
    const XSampaReading::Conversion conversion = XSampaReading::convertToIpa(read);
    EXPECT_EQ(conversion.converted, 1u);
    EXPECT_EQ(conversion.problems, std::vector<std::string>{
        "запись 3 «кот»: нет в IPA: «*» (U+002A), знак 4 — транскрипция оставлена как была"});
    EXPECT_EQ(read.records[0].text(lexicon::PhonemeField), "ɕːˈukə");
    EXPECT_EQ(read.records[2].text(lexicon::PhonemeField), "k\"o*t");
    EXPECT_FALSE(XSampaReading::declaresXSampa(read));
    const std::string file = saved(std::move(read));
    EXPECT_NE(file.find("alphabet=\"ipa\" xml:lang=\"ru-RU\">"), std::string::npos) << file;
    EXPECT_NE(file.find("<phoneme>ɕːˈukə</phoneme>"), std::string::npos) << file;
}

TEST(XSampaReadingTest, APhonemesOwnAlphabetDecides)
{
    PlsReader::Result read = PlsReader::readBytes(
        standardFile("x-sampa", "<lexeme><grapheme>тон</grapheme><phoneme alphabet=\"ipa\">t˭ˈon</phoneme></lexeme>\n"
                                "<lexeme><grapheme>дом</grapheme><phoneme prefer=\"true\" alphabet='x-sampa'>d\"om</phoneme></lexeme>\n"),
        "f");
    const XSampaReading::Conversion conversion = XSampaReading::convertToIpa(read);
    EXPECT_EQ(conversion.converted, 1u);
    EXPECT_EQ(read.records[0].text(lexicon::PhonemeField), "t˭ˈon");
    EXPECT_EQ(read.records[1].text(lexicon::PhonemeField), "dˈom");
    const std::string file = saved(std::move(read));
    EXPECT_NE(file.find("<phoneme alphabet=\"ipa\">t˭ˈon</phoneme>"), std::string::npos) << file;
    EXPECT_NE(file.find("<phoneme prefer=\"true\" alphabet=\"ipa\">dˈom</phoneme>"), std::string::npos) << file;

    PlsReader::Result inIpa = PlsReader::readBytes(
        standardFile("ipa", "<lexeme><grapheme>дом</grapheme><phoneme alphabet=\"x-sampa\">d\"om</phoneme></lexeme>\n"), "f");
    EXPECT_EQ(XSampaReading::convertToIpa(inIpa).converted, 1u);
    EXPECT_EQ(inIpa.records[0].text(lexicon::PhonemeField), "dˈom");
}

} // namespace
} // namespace lexorama::exchange
