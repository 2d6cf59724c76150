// Reading a standard PLS file whose transcriptions are X-SAMPA: which files say so, and the
// conversion to IPA with what it reports and what saving the lexicon then writes.
#include "exchange/xsampa_reading.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"
#include "support/event_feedback.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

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

TEST(XSampaReadingTest, AnotherProgramsFileKeepsItsLayoutWhenConverted)
{
    const std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lexicon version=\"1.0\"\n"
                             "    alphabet=\"x-sampa\" xml:lang=\"ru-RU\">\n"
                             "    <lexeme>\n        <grapheme>кот</grapheme>\n        <phoneme>k\"ot</phoneme>\n"
                             "    </lexeme>\n    <lexeme>\n        <grapheme>сад</grapheme>\n    </lexeme>\n"
                             "    <lexeme>\n        <grapheme>сам</grapheme>\n        <phoneme>s\"a*m</phoneme>\n"
                             "    </lexeme>\n</lexicon>\n";
    PlsReader::Result read = PlsReader::readBytes(file, "f");
    XSampaReading::convertToIpa(read);
    lexicon::RecordTable table(lexicon::lexiconLayout());
    test::EventFeedback feedback;
    lexicon::appendPls(table, std::move(read), feedback);
    test::TempDir dir;
    ASSERT_TRUE(lexicon::SaveFilePLS(table, dir.file("out.pls"), false, feedback));
    std::string expected = file;
    expected.replace(expected.find("x-sampa"), 7, "ipa");
    expected.replace(expected.find("k\"ot"), 4, "kˈot");
    // A transcription left in X-SAMPA says so; only its entry is written anew.
    expected.replace(expected.find("<phoneme>s"), 9, "<phoneme alphabet=\"x-sampa\">");
    EXPECT_EQ(test::readFile(dir.file("out.pls")), expected);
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

struct PhonemeElementText {
    std::string alphabet; // the element's own, else the file's
    std::string text;
    bool operator==(const PhonemeElementText &) const = default;
};

void PrintTo(const PhonemeElementText &p, std::ostream *os)
{
    *os << p.alphabet << ": " << p.text;
}

// Every phoneme element of a PLS file, in file order, with the alphabet it is labelled with.
std::vector<PhonemeElementText> phonemeElements(const std::string &file)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(file.data(), file.size()));
    const pugi::xml_node root = doc.document_element();
    std::vector<PhonemeElementText> found;
    for (const pugi::xml_node &lexeme : root.children())
        for (const pugi::xml_node &phoneme : lexeme.children("phoneme")) {
            PhonemeElementText element{phoneme.attribute("alphabet").as_string(root.attribute("alphabet").value()), {}};
            for (const pugi::xml_node &text : phoneme.children())
                if (text.type() == pugi::node_pcdata)
                    element.text += text.value();
            found.push_back(element);
        }
    return found;
}

// Every phoneme element, those the fields do not show too, is converted or else labelled
// "x-sampa" itself once the file says "ipa"; the saved file reads back labelled right.
TEST(XSampaReadingTest, SavedFileLabelsEveryPhonemeElementWithWhatItIs)
{
    PlsReader::Result read = PlsReader::readFile(test::dataFile("exchange/xsampa_lexicon.pls"));
    ASSERT_TRUE(read.ok()) << read.error;
    const XSampaReading::Conversion conversion = XSampaReading::convertToIpa(read);
    EXPECT_EQ(conversion.converted, 6u);
    EXPECT_EQ(conversion.problems, (std::vector<std::string>{
        "запись 2 «кот»: нет в IPA: «*» (U+002A), знак 4 — транскрипция оставлена как была",
        "запись 4 «ток»: нет в IPA: «*» (U+002A), знак 4 — транскрипция оставлена как была"}));

    const std::string file = saved(std::move(read));
    const std::vector<PhonemeElementText> expected = {
        {"ipa", "ɕːˈukə"},
        {"x-sampa", "k\"o*t"},
        {"ipa", "ɓˈɶk"},
        {"ipa", "pʼˈak"},
        {"x-sampa", "t\"o*&k"},
        {"ipa", "tˈok"},
        {"ipa", "tˈok"},
        {"ipa", "sˈɔk"},
        {"ipa", "sˈok"},
    };
    EXPECT_EQ(phonemeElements(file), expected) << file;
    EXPECT_NE(file.find("<phoneme>t<!-- ударение -->ˈok</phoneme>"), std::string::npos) << file;

    // The lexicon read back from the saved file converts nothing more.
    PlsReader::Result again = PlsReader::readBytes(file, "saved");
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(XSampaReading::convertToIpa(again).converted, 0u);
    EXPECT_EQ(phonemeElements(saved(std::move(again))), expected);
}

} // namespace
} // namespace lexorama::exchange
