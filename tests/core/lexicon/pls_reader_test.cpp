#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_reader.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

namespace lexorama::lexicon {
namespace {

std::string lexicon(const std::string &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lexicon version=\"1.0\" "
           "xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\"ipa\" xml:lang=\"ru-RU\">\n"
        + body + "\n</lexicon>\n";
}

// A record as "field=value" pairs for its non-null fields, "|" between them.
std::string describe(const Record &r)
{
    static const char *names[] = {"g", "g2", "g3", "ph", "alias", "grammar", "lexname", "comment", "tag"};
    std::string out;
    for (std::size_t f = 0; f < LexiconFieldCount; ++f) {
        if (auto v = r.value(f)) {
            if (!out.empty())
                out += "|";
            out += std::string(names[f]) + "=" + std::string(*v);
        }
    }
    return out.empty() ? "<all null>" : out;
}

std::vector<std::string> read(const std::string &body)
{
    const PlsReader::Result result = PlsReader::readBytes(lexicon(body), "test.pls");
    EXPECT_TRUE(result.ok()) << result.error;
    std::vector<std::string> out;
    for (const Record &r : result.records)
        out.push_back(describe(r));
    for (const std::string &e : result.elementErrors)
        out.push_back("message: " + e);
    return out;
}

struct ReadCase {
    const char *name;
    std::string body;
    std::vector<std::string> expected;
};

class PlsReaderCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PlsReaderCases, ReadsEntries)
{
    EXPECT_EQ(read(GetParam().body), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Entries, PlsReaderCases, ::testing::Values(
    ReadCase{"ThreeGraphemesAndAFourthDropped",
             "<lexeme><grapheme>a</grapheme><grapheme>b</grapheme><grapheme>c</grapheme>"
             "<grapheme>d</grapheme><phoneme>x</phoneme></lexeme>",
             {"g=a|g2=b|g3=c|ph=x"}},
    ReadCase{"LastPhonemeWins",
             "<lexeme><grapheme>a</grapheme><phoneme>1</phoneme><phoneme>2</phoneme></lexeme>",
             {"g=a|ph=2"}},
    ReadCase{"AllFields",
             "<lexeme><grapheme>a</grapheme><phoneme>p</phoneme><alias>al</alias><grammar>n</grammar>"
             "<lexname>d</lexname><comment>c</comment></lexeme>",
             {"g=a|ph=p|alias=al|grammar=n|lexname=d|comment=c"}},
    ReadCase{"OnlyExampleGivesAnAllNullRecord",
             "<lexeme><example>text</example></lexeme>", {"<all null>"}},
    ReadCase{"EmptyLexemeAndCommentsGiveNothing",
             "<lexeme/><!-- note --><lexeme>  </lexeme><lexeme><grapheme>a</grapheme></lexeme>", {"g=a"}},
    ReadCase{"StrayElementAfterTheFirstEntryIsAnEntry",
             "<lexeme><grapheme>a</grapheme></lexeme><meta>text</meta>", {"g=a", "<all null>"}},
    ReadCase{"ElementsBeforeTheFirstLexemeAreNotLookedAt",
             "<meta>text</meta><lexeme><grapheme>a</grapheme></lexeme>", {"g=a"}},
    ReadCase{"NoLexemeNoRecord", "<meta>text</meta>", {}},
    ReadCase{"EmptyElementsReadAsEmptyStrings",
             "<lexeme><grapheme>a</grapheme><alias/><comment></comment></lexeme>", {"g=a|alias=|comment="}},
    ReadCase{"ElementWithoutTextIsReportedAndTheEntryKept",
             "<lexeme><alias><!--x--></alias><grapheme>слово</grapheme><phoneme><b/></phoneme>"
             "<lexname>d</lexname></lexeme>",
             {"g=слово|lexname=d", "message: ERROR:  - ошибка при обработке.",
              "message: ERROR: слово - ошибка при обработке."}},
    ReadCase{"EntitiesCdataAndAttributes",
             "<lexeme><grapheme>a&amp;b &lt;c&gt;</grapheme><phoneme alphabet=\"x-sampa\"><![CDATA[<p>]]></phoneme>"
             "</lexeme>",
             {"g=a&b <c>|ph=<p>"}},
    ReadCase{"PaddingAndLineBreaksAreKept",
             "<lexeme><grapheme>\r\n  et\r\n  </grapheme><alias> </alias></lexeme>", {"g=\n  et\n  |alias= "}},
    ReadCase{"NamesAreCaseSensitive",
             "<lexeme><Grapheme>a</Grapheme><grapheme>b</grapheme></lexeme>", {"g=b"}},
    ReadCase{"CharacterReferencesKeepControlCharacters",
             "<lexeme><grapheme>a&#x9;b&#xD;</grapheme></lexeme>", {"g=a\tb\r"}},
    ReadCase{"LongValuesAreKeptWhole",
             "<lexeme><grapheme>" + std::string(400, 'x') + "</grapheme></lexeme>",
             {"g=" + std::string(400, 'x')}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlsReader, RootNameAndAttributesAreIgnored)
{
    const auto result = PlsReader::readBytes(
        "<whatever alphabet=\"x-sampa\"><lexeme><grapheme>a</grapheme></lexeme></whatever>", "x.pls");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.records.size(), 1u);
}

struct BadCase {
    const char *name;
    std::string bytes;
    std::string expectedStart;
};

class PlsReaderErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(PlsReaderErrors, RefusesWithLineAndColumn)
{
    const auto result = PlsReader::readBytes(GetParam().bytes, "bad.pls");
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.records.empty());
    EXPECT_EQ(result.error.substr(0, GetParam().expectedStart.size()), GetParam().expectedStart) << result.error;
}

INSTANTIATE_TEST_SUITE_P(Broken, PlsReaderErrors, ::testing::Values(
    BadCase{"MismatchedEndTag", "<lexicon>\n<lexeme>\n<grapheme>a</graphem>\n</lexeme></lexicon>",
            "ERROR: bad.pls: строка 3, позиция 14: "},
    BadCase{"Unclosed", "<lexicon><lexeme>", "ERROR: bad.pls: строка 1"},
    BadCase{"Empty", "", "ERROR: bad.pls: строка 1, позиция 1: нет корневого элемента"},
    BadCase{"InvalidUtf8InAValue", "<lexicon>\n<lexeme><grapheme>ab\xFF</grapheme></lexeme></lexicon>",
            "ERROR: bad.pls: строка 2, позиция 21: недопустимая последовательность UTF-8"},
    BadCase{"UnknownEncoding", "<?xml version=\"1.0\" encoding=\"x-no-such\"?><lexicon/>",
            "ERROR: bad.pls: неподдерживаемая кодировка x-no-such"},
    // The parser would end the text at a NUL and keep the half before it.
    BadCase{"NulCharacter", std::string("<lexicon>\n<lexeme><grapheme>a</grapheme></lexeme>\0<lexeme/></lexicon>", 69),
            "ERROR: bad.pls: строка 2, позиция 40: недопустимый символ U+0000"},
    // The root's start tag is written back as it stands, so it must be valid text (found by fuzzing).
    BadCase{"NulInTheRootTag", std::string("<\xFF/\0>", 5), "ERROR: bad.pls: строка 1, позиция 4: недопустимый символ U+0000"},
    // The parser takes declarations XML does not allow; written back they would break the file
    // (found by fuzzing: an unclosed quote swallowed the text up to the next quote).
    BadCase{"DeclarationWithAnUnclosedVersion", "<?xml version='1.0\n\" a=\"b'?><lexicon/>",
            "ERROR: bad.pls: строка 1, позиция 3: ошибка в объявлении XML"},
    BadCase{"DeclarationWithABadStandalone", "<?xml version=\"1.0\" standalone=\"maybe\"?><lexicon/>",
            "ERROR: bad.pls: строка 1, позиция 3: ошибка в объявлении XML"},
    BadCase{"DeclarationWithABadEncodingName", "<?xml version=\"1.0\" encoding=\"utf 8\"?><lexicon/>",
            "ERROR: bad.pls: "},
    BadCase{"InvalidUtf8InARootAttribute", "<lexicon a=\"\xFF\"><lexeme><grapheme>a</grapheme></lexeme></lexicon>",
            "ERROR: bad.pls: строка 1, позиция 13: недопустимая последовательность UTF-8"}),
    [](const auto &info) { return std::string(info.param.name); });

// text (UTF-8) in another encoding, through ICU.
std::string encoded(const std::string &text, const char *encoding)
{
    std::string out(text.size() * 4 + 16, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_convert(encoding, "UTF-8", out.data(), static_cast<int32_t>(out.size()), text.data(),
                                   static_cast<int32_t>(text.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << encoding;
    out.resize(static_cast<std::size_t>(n));
    return out;
}

struct EncodingCase {
    const char *name;
    const char *converter;    // how the test encodes the file
    const char *declared;     // the declaration's encoding; null: no declaration
    std::string byteOrderMark;
};

class PlsReaderEncodings : public ::testing::TestWithParam<EncodingCase> {};

// The file is decoded once: the parser is told the text is UTF-8 after our own conversion.
TEST_P(PlsReaderEncodings, ReadsEveryCharacterOnce)
{
    const EncodingCase &c = GetParam();
    const bool latin = std::string_view(c.name).starts_with("Latin");
    const std::string word = latin ? "café naïve" : "ёжик в тумане";
    std::string text = c.declared ? "<?xml version=\"1.0\" encoding=\"" + std::string(c.declared) + "\"?>\n" : "";
    text += "<lexicon>\n<lexeme><grapheme>" + word + "</grapheme></lexeme></lexicon>\n";
    const auto result = PlsReader::readBytes(c.byteOrderMark + encoded(text, c.converter), "enc.pls");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0].text(Grapheme), word);
}

INSTANTIATE_TEST_SUITE_P(Declared, PlsReaderEncodings, ::testing::Values(
    EncodingCase{"Latin1Iso88591", "ISO-8859-1", "ISO-8859-1", ""},
    EncodingCase{"Latin1ShortName", "ISO-8859-1", "latin1", ""},
    EncodingCase{"Windows1251", "windows-1251", "windows-1251", ""},
    EncodingCase{"Koi8r", "KOI8-R", "KOI8-R", ""},
    EncodingCase{"Iso88595", "ISO-8859-5", "ISO-8859-5", ""},
    EncodingCase{"Utf8WithMark", "UTF-8", "UTF-8", "\xEF\xBB\xBF"},
    EncodingCase{"Utf16LeWithMark", "UTF-16LE", "UTF-16", std::string("\xFF\xFE", 2)},
    EncodingCase{"Utf16BeWithMark", "UTF-16BE", "UTF-16", std::string("\xFE\xFF", 2)},
    EncodingCase{"Utf16LeWithoutMark", "UTF-16LE", "UTF-16", ""},
    EncodingCase{"Utf16BeWithoutMark", "UTF-16BE", nullptr, ""},
    EncodingCase{"Utf32LeWithMark", "UTF-32LE", "UTF-32", std::string("\xFF\xFE\0\0", 4)}),
    [](const auto &info) { return std::string(info.param.name); });

class PlsReaderErrorPositions : public ::testing::TestWithParam<EncodingCase> {};

// Line and column count characters of the file as it is, whatever its encoding.
TEST_P(PlsReaderErrorPositions, CountCharactersOfTheFile)
{
    const EncodingCase &c = GetParam();
    std::string text = c.declared ? "<?xml version=\"1.0\" encoding=\"" + std::string(c.declared) + "\"?>\r\n" : "";
    text += "<lexicon>\r\n<lexeme><grapheme>ёж</graphem></lexeme></lexicon>\n";
    const auto result = PlsReader::readBytes(c.byteOrderMark + encoded(text, c.converter), "bad.pls");
    const std::string expected = "ERROR: bad.pls: строка " + std::to_string(c.declared ? 3 : 2) + ", позиция 23: ";
    EXPECT_EQ(result.error.substr(0, expected.size()), expected) << result.error;
}

INSTANTIATE_TEST_SUITE_P(AnyEncoding, PlsReaderErrorPositions, ::testing::Values(
    EncodingCase{"Utf8", "UTF-8", nullptr, ""},
    EncodingCase{"Utf8WithMark", "UTF-8", nullptr, "\xEF\xBB\xBF"},
    EncodingCase{"Windows1251", "windows-1251", "windows-1251", ""},
    EncodingCase{"Utf16LeWithMark", "UTF-16LE", nullptr, std::string("\xFF\xFE", 2)},
    EncodingCase{"Utf16BeWithoutMark", "UTF-16BE", "UTF-16", ""},
    EncodingCase{"Utf32BeWithMark", "UTF-32BE", nullptr, std::string("\0\0\xFE\xFF", 4)}),
    [](const auto &info) { return std::string(info.param.name); });

// The parser's nodes outgrow the memory set aside for them (a node takes far more than "<a/>").
TEST(PlsReader, DocumentsOfTinyElementsReadWhole)
{
    std::string body = "<lexeme><grapheme>a</grapheme></lexeme>";
    for (int i = 0; i < 20000; ++i)
        body += "<a/>";
    const auto result = PlsReader::readBytes(lexicon(body + "<lexeme><grapheme>b</grapheme></lexeme>"), "tiny.pls");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.records.size(), 2u);
    EXPECT_EQ(result.records[1].text(Grapheme), "b");
    ASSERT_FALSE(result.hidden.kinds().empty());
    EXPECT_EQ(result.hidden.kinds().back(), std::make_pair(std::string("nodes between entries"), std::size_t(20000)));
}

TEST(PlsReader, MissingFileIsReported)
{
    const auto result = PlsReader::readFile("/nonexistent/x.pls");
    EXPECT_EQ(result.error.rfind("ERROR: /nonexistent/x.pls: ", 0), 0u) << result.error;
}

} // namespace
} // namespace lexorama::lexicon
