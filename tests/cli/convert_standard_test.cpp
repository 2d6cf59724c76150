// convert --standard: the standard PLS in either alphabet, its usage errors, and what it says
// when a transcription cannot be written in X-SAMPA.
#include "cli/cli_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace lexorama::cli {
namespace {

// One record with a length mark, stress and a lexname, so the runs show the alphabet conversion
// and show that lexname is left out of the standard file.
constexpr const char *kLexicon =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\"ipa\" xml:lang=\"ru\">"
    "<lexeme><grapheme>щука</grapheme><phoneme>ɕːˈukə</phoneme><lexname>рыбы</lexname></lexeme>"
    "</lexicon>";

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

TEST(ConvertStandard, WritesTheAlphabetAskedFor)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    // Each case adds options and gives a text the output must contain. The first case shows the
    // default keeps IPA, with CRLF line ends and a two-space indent per level. In X-SAMPA «ɕː»
    // becomes «s\:», stress «ˈ» becomes «"» and «ə» becomes «@».
    for (const auto &[arguments, phoneme] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{}, "alphabet=\"ipa\" xml:lang=\"ru\">\r\n  <lexeme>\r\n    <grapheme>щука</grapheme>\r\n"
                  "    <phoneme>ɕːˈukə</phoneme>\r\n  </lexeme>\r\n</lexicon>\r\n"},
             {{"--alphabet", "ipa"}, "<phoneme>ɕːˈukə</phoneme>"},
             {{"--alphabet", "x-sampa"}, "alphabet=\"x-sampa\" xml:lang=\"ru\">\r\n  <lexeme>\r\n"
                                         "    <grapheme>щука</grapheme>\r\n    <phoneme>s\\:\"uk@</phoneme>"}}) {
        std::vector<std::string> args = {"convert", dir.file("in.pls"), dir.file("out.pls"), "--standard"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        const CliRun r = runCliCaptured(args);
        EXPECT_EQ(r.code, Success) << r.err;
        EXPECT_EQ(r.err, "");
        const std::string out = test::readFile(dir.file("out.pls"));
        // The output starts with the XML declaration, with no byte-order mark before it, followed
        // by the lexicon root with the PLS namespace.
        EXPECT_TRUE(out.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<lexicon version=\"1.0\" "
                                    "xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\""));
        EXPECT_TRUE(contains(out, phoneme)) << out;
        // The lexname «рыбы» must not appear in the standard file.
        EXPECT_FALSE(contains(out, "рыбы"));
    }
}

// args[0] is the output file name; the remaining items are options added after it. message is a
// text stderr must contain.
struct UsageCase {
    std::vector<std::string> args;
    const char *message;
};

class ConvertStandardUsage : public ::testing::TestWithParam<UsageCase> {};

// Every refusal also prints the --standard usage and leaves the output file empty.
TEST_P(ConvertStandardUsage, IsRefusedAndWritesNothing)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    std::vector<std::string> args = {"convert", dir.file("in.pls"), dir.file(GetParam().args[0])};
    args.insert(args.end(), GetParam().args.begin() + 1, GetParam().args.end());
    const CliRun r = runCliCaptured(args);
    EXPECT_EQ(r.code, BadUsage);
    EXPECT_TRUE(contains(r.err, GetParam().message)) << r.err;
    EXPECT_TRUE(contains(r.err, "--standard [--alphabet ipa|x-sampa]")) << r.err;
    EXPECT_EQ(test::readFile(dir.file(GetParam().args[0])), "");
}

// The cases are an unknown alphabet, --alphabet with no value, --alphabet without --standard, an
// output that is not .pls, and --no-bom, which --standard refuses.
INSTANTIATE_TEST_SUITE_P(Arguments, ConvertStandardUsage, ::testing::Values(
    UsageCase{{"out.pls", "--standard", "--alphabet", "sampa"}, "unknown alphabet: sampa (ipa or x-sampa)"},
    UsageCase{{"out.pls", "--standard", "--alphabet"}, "Usage:"},
    UsageCase{{"out.pls", "--alphabet", "ipa"}, "Usage:"},
    UsageCase{{"out.lst", "--standard"}, "--standard writes OUT.pls"},
    UsageCase{{"out.pls", "--standard", "--no-bom"}, "without byte-order mark"}));

TEST(ConvertStandard, ASymbolWithoutXSampaIsNamedAndTheExitCodeSaysSo)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"),
                    "<lexicon version=\"1.0\" alphabet=\"ipa\" xml:lang=\"ru\">"
                    "<lexeme><grapheme>дом</grapheme><phoneme>dˈom</phoneme></lexeme>"
                    "<lexeme><grapheme>тон</grapheme><phoneme>t˭ˈon</phoneme></lexeme></lexicon>");
    const CliRun r = runCliCaptured({"convert", dir.file("in.pls"), dir.file("out.pls"), "--standard", "--alphabet",
                                     "x-sampa"});
    EXPECT_EQ(r.code, BadInput);
    // The message gives the record, its grapheme, the symbol, its code point and position 2, since
    // «t» is position 1. That record alone keeps IPA through its own alphabet attribute, and the
    // file is still written although the exit is BadInput.
    EXPECT_EQ(r.err, "запись 2 «тон»: не передать в X-SAMPA: «˭» (U+02ED), знак 2 — транскрипция записана в IPA\n");
    const std::string out = test::readFile(dir.file("out.pls"));
    EXPECT_TRUE(contains(out, "<phoneme>d\"om</phoneme>")) << out;
    EXPECT_TRUE(contains(out, "<phoneme alphabet=\"ipa\">t˭ˈon</phoneme>")) << out;
}

TEST(ConvertStandard, TextXmlCannotHoldWritesNoFile)
{
    test::TempDir dir;
    // &#x1; reads as U+0001, which the writer refuses as XML text, so no output file content is
    // produced.
    test::writeFile(dir.file("in.pls"), "<lexicon><lexeme><grapheme>a</grapheme><phoneme>&#x1;</phoneme></lexeme></lexicon>");
    const CliRun r = runCliCaptured({"convert", dir.file("in.pls"), dir.file("out.pls"), "--standard"});
    EXPECT_EQ(r.code, BadInput);
    EXPECT_EQ(r.err, "ERROR: запись 1 «a», phoneme: символ U+0001 нельзя записать в XML\n");
    EXPECT_EQ(test::readFile(dir.file("out.pls")), "");
}

// --engine: the engine's symbols, language and notation; each change listed, what cannot be
// mended named and the exit code 1; a lexicon too large for the engine in numbered files.
TEST(ConvertStandard, WritesForAnEngine)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    // Each case gives the engine, a text the file must contain and a text stderr must contain.
    // espeak-ng appears twice to check its x-espeak alphabet header, its «|»-separated phonemes
    // and its notice that it does not read PLS.
    const struct {
        const char *engine;
        const char *written;
        const char *told;
    } cases[] = {
        {"polly", "<phoneme>ɕ:ˈukə</phoneme>", "изменено: запись 1 «щука»: «ɕː» → «ɕ:»"},
        {"azure", "<phoneme>ɕːˈukə</phoneme>", "изменено: xml:lang «ru» → «ru-RU»"},
        {"espeak-ng", "alphabet=\"x-espeak\" xml:lang=\"ru\">", "изменено: запись 1 «щука»: «ɕː» → «S;»"},
        {"espeak-ng", "<phoneme>S;|'u|k|@</phoneme>", "espeak-ng не читает PLS"},
    };
    for (const auto &c : cases) {
        const CliRun r = runCliCaptured({"convert", dir.file("in.pls"), dir.file("out.pls"), "--standard", "--engine", c.engine});
        EXPECT_EQ(r.code, Success) << c.engine << r.err;
        EXPECT_TRUE(contains(r.err, c.told)) << c.engine << ": " << r.err;
        EXPECT_TRUE(contains(test::readFile(dir.file("out.pls")), c.written)) << c.engine;
    }
    // --alphabet next to --engine is refused as usage, and so is an unknown engine.
    EXPECT_EQ(runCliCaptured({"convert", dir.file("in.pls"), dir.file("out.pls"), "--standard", "--engine", "azure",
                              "--alphabet", "x-sampa"}).code, BadUsage);
    EXPECT_EQ(runCliCaptured({"convert", dir.file("in.pls"), dir.file("out.pls"), "--standard", "--engine", "ivona"}).code,
              BadUsage);
}

TEST(ConvertStandard, ALexiconTooLargeForTheEngineIsSplit)
{
    test::TempDir dir;
    std::string lexicon = "<lexicon alphabet=\"ipa\" xml:lang=\"ru-RU\">";
    // The 120 entries exceed Polly's limit, so the output is split into parts named with -1, -2,
    // -3 before the extension. The plain OUT path stays empty, and the test checks each part is at
    // most 8000 bytes and closes the lexicon.
    for (int i = 0; i < 120; ++i)
        lexicon += "<lexeme><grapheme>слово" + std::to_string(i) + "</grapheme><phoneme>slˈovə</phoneme></lexeme>";
    test::writeFile(dir.file("in.pls"), lexicon + "</lexicon>");
    const CliRun r = runCliCaptured({"convert", dir.file("in.pls"), dir.file("out.pls"), "--standard", "--engine", "polly"});
    EXPECT_EQ(r.code, Success) << r.err;
    EXPECT_TRUE(contains(r.err, "словарь больше предела Amazon Polly (ru-RU), разделён на 3 файла: out-1.pls, out-2.pls, out-3.pls"))
        << r.err;
    EXPECT_EQ(test::readFile(dir.file("out.pls")), "");
    for (const char *part : {"out-1.pls", "out-2.pls", "out-3.pls"}) {
        const std::string bytes = test::readFile(dir.file(part));
        EXPECT_LE(bytes.size(), 8000u);
        EXPECT_TRUE(bytes.ends_with("</lexicon>\r\n")) << part;
    }
    // Entries keep their order, so the last one lands in the last part.
    EXPECT_TRUE(contains(test::readFile(dir.file("out-3.pls")), "слово119"));
}

} // namespace
} // namespace lexorama::cli
