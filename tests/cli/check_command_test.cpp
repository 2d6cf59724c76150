// check: one finding a TSV line or JSON, the exit code a voice's CI reads, --fix writing the
// safe fixes to another file and listing them, and its usage errors.
#include "cli/cli_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace lexorama::cli {
namespace {

// The first grapheme holds a Latin «o» as its second character, which yields the TXT-MIXED error
// in record 1. The XML comment lets the fix test show that text between entries is carried into
// the written file.
constexpr const char *kLexicon =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\"ipa\" xml:lang=\"ru-RU\">\n"
    "  <lexeme><grapheme>мoлокО</grapheme><phoneme>məlɐkˈo</phoneme></lexeme>\n"
    "  <!-- kept as it stands -->\n"
    "  <lexeme><grapheme>гОд</grapheme><phoneme>ɡˈot</phoneme></lexeme>\n"
    "</lexicon>\n";

// Plain substring test, used where only part of a message is fixed.
bool contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

TEST(CheckCommand, PrintsOneFindingALineAndFailsOnAnError)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    const CliRun r = runCliCaptured({"check", dir.file("in.pls"), "--no-dictionary"});
    EXPECT_EQ(r.code, BadInput) << r.err;
    // The TSV columns are code, severity, record number, field, character position, message and
    // fix, the same items the JSON test names.
    EXPECT_EQ(r.out, "TXT-MIXED\terror\t1\tgrapheme\t2\tлатинская буква «o» в русском слове «мoлокО»\t«o» → «о»\n");
    EXPECT_EQ(r.err, "");
}

// The only finding here is the polly note on «ɡ», and a note does not make the exit code nonzero.
TEST(CheckCommand, WarningsAndNotesAloneExitWithZero)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), "<lexicon alphabet=\"ipa\" xml:lang=\"ru-RU\"><lexeme><grapheme>год</grapheme>"
                                        "<phoneme>ɡˈot</phoneme></lexeme></lexicon>");
    const CliRun r = runCliCaptured({"check", dir.file("in.pls"), "--engine", "polly", "--no-dictionary"});
    EXPECT_EQ(r.code, Success) << r.err;
    EXPECT_TRUE(r.out.starts_with("ENG-MAP\tnote\t1\tphoneme\t1\t")) << r.out;
}

// JSON adds a "safe" flag, which --fix uses to choose which fixes to apply.
TEST(CheckCommand, WritesJsonForScripts)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    const CliRun r = runCliCaptured({"check", dir.file("in.pls"), "--format", "json", "--no-dictionary"});
    EXPECT_EQ(r.code, BadInput);
    EXPECT_EQ(r.out, "[\n {\"code\": \"TXT-MIXED\", \"severity\": \"error\", \"record\": 1, \"field\": \"grapheme\", "
                     "\"position\": 2, \"message\": \"латинская буква «o» в русском слове «мoлокО»\", "
                     "\"fix\": \"«o» → «о»\", \"safe\": true}\n]\n");
}

TEST(CheckCommand, FixWritesTheSafeFixesToAnotherFileAndListsThem)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    // --fix needs -o, which names a separate output file, so the input is never rewritten.
    const CliRun r = runCliCaptured({"check", dir.file("in.pls"), "--engine", "polly", "--no-dictionary", "--no-rules",
                                     "--fix", "-o", dir.file("out.pls")});
    EXPECT_EQ(r.code, Success) << r.err << r.out;
    // Stdout keeps only the finding that was not fixed: «ɐ» sits at phoneme position 4 of
    // «məlɐkˈo». Each applied fix, including the TXT-MIXED one, is listed on stderr instead.
    EXPECT_EQ(r.out, "ENG-NEAR\twarning\t1\tphoneme\t4\tу Amazon Polly (ru-RU) нет звука «ɐ»; ближайший: «a»\t«ɐ» → «a»\n");
    EXPECT_TRUE(contains(r.err, "исправлено: запись 1, grapheme, знак 2: «o» → «о» (TXT-MIXED)")) << r.err;
    EXPECT_TRUE(contains(r.err, "исправлено: запись 2, phoneme, знак 1: «ɡ» → «g» (ENG-MAP)")) << r.err;
    const std::string out = test::readFile(dir.file("out.pls"));
    EXPECT_TRUE(contains(out, "<grapheme>молокО</grapheme>")) << out;
    EXPECT_TRUE(contains(out, "<phoneme>gˈot</phoneme>")) << out;
    EXPECT_TRUE(contains(out, "<!-- kept as it stands -->")) << out;
    // The written file gets no UTF-8 byte-order mark, and the last check shows the input still
    // holds its original bytes.
    EXPECT_FALSE(out.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(test::readFile(dir.file("in.pls")), kLexicon);
}

TEST(CheckCommand, WrongUsageIsRefused)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    // The cases are no file, an unknown format, --fix without -o, -o without --fix, and an unknown
    // engine.
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"check"},
             {"check", dir.file("in.pls"), "--format", "xml"},
             {"check", dir.file("in.pls"), "--fix"},
             {"check", dir.file("in.pls"), "-o", dir.file("out.pls")},
             {"check", dir.file("in.pls"), "--engine", "rhvoice"}}) {
        const CliRun r = runCliCaptured(args);
        EXPECT_EQ(r.code, BadUsage) << args.back();
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_TRUE(contains(runCliCaptured({"check", dir.file("in.pls"), "--engine", "rhvoice"}).err,
                         "unknown engine: rhvoice (polly, azure, google, espeak-ng)"));
    // A missing input file is bad input, not bad usage.
    EXPECT_EQ(runCliCaptured({"check", dir.file("missing.pls")}).code, BadInput);
}

} // namespace
} // namespace lexorama::cli
