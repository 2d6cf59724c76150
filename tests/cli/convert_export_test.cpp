// convert writes the LIST, DIC and TXT exports when OUT's extension asks for them.
#include "cli/cli_run.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace lexorama::cli {
namespace {

// Record 1's comment holds a semicolon, and record 2 has «=» in its grapheme and a quote in its
// phoneme, so each export shows how it writes these characters.
constexpr const char *kLexicon =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\"ipa\" xml:lang=\"ru\">"
    "<lexeme><grapheme>кот</grapheme><phoneme>kot</phoneme><comment>a;b</comment></lexeme>"
    "<lexeme><grapheme>a=b</grapheme><phoneme>x\"y</phoneme></lexeme>"
    "</lexicon>";

// The output file name, whose extension picks the export, and the exact bytes expected in that
// file.
struct ExportCase {
    const char *out;
    const char *expected;
};

class ConvertExport : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ConvertExport, WritesTheExportTheExtensionNames)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    const CliRun r = runCliCaptured({"convert", dir.file("in.pls"), dir.file(GetParam().out)});
    EXPECT_EQ(r.code, Success) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(test::readFile(dir.file(GetParam().out)), GetParam().expected);
}

// Each export starts with a UTF-8 byte-order mark and ends its lines with CRLF, and «out.DIC»
// shows that the extension's case is ignored. LIST and DIC write «a=b» and the quote as they are.
// TXT has nine columns: it quotes a cell holding «;» or «"» and doubles any inner quote.
INSTANTIATE_TEST_SUITE_P(Extensions, ConvertExport, ::testing::Values(
    ExportCase{"out.lst", "\xEF\xBB\xBF" "кот=kot\r\na=b=x\"y\r\n"},
    ExportCase{"out.DIC", "\xEF\xBB\xBF" "кот=<phoneme ph=\"kot\"/>\r\na=b=<phoneme ph=\"x\"y\"/>\r\n"},
    ExportCase{"out.txt", "\xEF\xBB\xBF" "grapheme;grapheme2;grapheme3;phoneme;alias;grammar;lexname;comment;tag\r\n"
                          "кот;;;kot;;;;\"a;b\";\r\na=b;;;\"x\"\"y\";;;;;\r\n"}));

TEST(ConvertExport, RefusesAnUnknownExtensionOrNoBomWithAnExportAndWritesNothing)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    const CliRun unknown = runCliCaptured({"convert", dir.file("in.pls"), dir.file("out.csv")});
    EXPECT_EQ(unknown.code, BadUsage);
    EXPECT_NE(unknown.err.find(".pls, .lst, .dic or .txt"), std::string::npos) << unknown.err;
    // --no-bom is refused for an export even when the extension is known.
    const CliRun noBom = runCliCaptured({"convert", dir.file("in.pls"), dir.file("out.lst"), "--no-bom"});
    EXPECT_EQ(noBom.code, BadUsage);
    // Both refused runs must leave their output paths without content.
    EXPECT_EQ(test::readFile(dir.file("out.csv")), "");
    EXPECT_EQ(test::readFile(dir.file("out.lst")), "");
}

// The output's folder does not exist, so the write fails with the system's ENOENT text and
// BadInput.
TEST(ConvertExport, AFailingWriteIsReportedAndKeepsNoCutFile)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    const CliRun r = runCliCaptured({"convert", dir.file("in.pls"), dir.file("missing/out.txt")});
    EXPECT_EQ(r.code, BadInput);
    EXPECT_NE(r.err.find(std::strerror(ENOENT)), std::string::npos) << r.err;
}

} // namespace
} // namespace lexorama::cli
