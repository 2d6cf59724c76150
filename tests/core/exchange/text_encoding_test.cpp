/*
 * Checks how raw bytes are classified into a text encoding and decoded to UTF-8 text with any byte
 * order mark removed. detectEncoding picks the encoding. decodeText turns the bytes into text
 * under a given encoding, whether or not it is the detected one. encodingByName maps a name to an
 * encoding. Malformed input becomes U+FFFD instead of failing.
 */
#include "exchange/text_encoding.h"

#include <gtest/gtest.h>

using namespace lexorama::exchange;

namespace {

// Case label, input bytes, the encoding detection must choose, and the decoded text.
struct EncodingCase {
    const char *name;
    std::string bytes;
    TextEncoding detected;
    std::string text;
};

// Lets googletest print the case label instead of the struct's bytes.
std::ostream &operator<<(std::ostream &out, const EncodingCase &c)
{
    return out << c.name;
}

class DetectAndDecode : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(DetectAndDecode, MarkNeverReachesTheText)
{
    const EncodingCase &c = GetParam();
    EXPECT_EQ(detectEncoding(c.bytes), c.detected);
    EXPECT_EQ(decodeText(c.bytes, c.detected).text(), c.text);
}

// The UTF-16 inputs are built with explicit lengths because they contain zero bytes. In the
// lone-surrogate case the unpaired high surrogate becomes U+FFFD, "x" decodes normally, and the
// trailing odd byte is dropped.
INSTANTIATE_TEST_SUITE_P(Cases, DetectAndDecode, ::testing::Values(
    EncodingCase{"plain 7-bit text", "a;b\r\n", TextEncoding::Utf8, "a;b\r\n"},
    EncodingCase{"empty", "", TextEncoding::Utf8, ""},
    EncodingCase{"UTF-8 without mark", "ёж;Ж", TextEncoding::Utf8, "ёж;Ж"},
    EncodingCase{"UTF-8 with mark", "\xEF\xBB\xBFёж;x", TextEncoding::Utf8, "ёж;x"},
    EncodingCase{"Windows-1251", "\xB8\xE6;\xC6", TextEncoding::Cp1251, "ёж;Ж"},
    EncodingCase{"UTF-16 LE with mark", std::string("\xFF\xFE\x51\x04\x36\x04;\x00", 8), TextEncoding::Utf16LE, "ёж;"},
    EncodingCase{"UTF-16 BE with mark", std::string("\xFE\xFF\x04\x51\x04\x36\x00;", 8), TextEncoding::Utf16BE, "ёж;"},
    EncodingCase{"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), TextEncoding::Utf16LE, "😀"},
    EncodingCase{"UTF-16 lone surrogate and odd byte", std::string("\xFF\xFE\x00\xD8x\x00!", 7), TextEncoding::Utf16LE,
                 "\xEF\xBF\xBDx"},
    EncodingCase{"UTF-16 mark alone", "\xFF\xFE", TextEncoding::Utf16LE, ""}));

TEST(DecodeText, BrokenUtf8BecomesReplacementCharacters)
{
    EXPECT_EQ(decodeText("a\xC3(b\xFF", TextEncoding::Utf8).text(), "a\xEF\xBF\xBD(b\xEF\xBF\xBD");
}

TEST(DecodeText, WellFormedUtf8IsNotCopied)
{
    const std::string bytes = "\xEF\xBB\xBF" "abc";
    // The decoded text points three bytes into the input, just past the mark. Well-formed UTF-8 is
    // therefore returned as a view of the caller's bytes and must not outlive them.
    EXPECT_EQ(decodeText(bytes, TextEncoding::Utf8).text().data(), bytes.data() + 3);
}

TEST(DecodeText, AnyEncodingCanBeForcedOnTheSameBytes)
{
    const std::string bytes = "\xEF\xBB\xBF\xD0\x96";
    EXPECT_EQ(decodeText(bytes, TextEncoding::Utf8).text(), "Ж");
    // Under Windows-1251 the UTF-8 mark is not recognised, so its bytes come through as letters.
    EXPECT_EQ(decodeText(bytes, TextEncoding::Cp1251).text(), "п»їР–");
    // A UTF-8 mark is no UTF-16 mark: it is read as text.
    EXPECT_EQ(decodeText(std::string("\xFF\xFE", 2), TextEncoding::Utf8).text(), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(EncodingByName, KnowsTheFourNames)
{
    // Names match without regard to case.
    EXPECT_EQ(encodingByName("UTF-8"), TextEncoding::Utf8);
    EXPECT_EQ(encodingByName("utf-16le"), TextEncoding::Utf16LE);
    EXPECT_EQ(encodingByName("utf-16BE"), TextEncoding::Utf16BE);
    EXPECT_EQ(encodingByName("cp1251"), TextEncoding::Cp1251);
    EXPECT_EQ(encodingByName("latin1"), std::nullopt);
}

} // namespace
