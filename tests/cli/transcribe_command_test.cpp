/*
 * Runs the transcribe command, which turns Russian words, with stress marked by a capital vowel,
 * into IPA. Words come one per argument or one per line of standard input. Options add a bulk
 * form, user rule and fix files, a hard-consonant list and parallel batches. The tests compare
 * exact outputs and exit codes, and where error messages point when a file is broken.
 */
#include "cli/cli_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <iostream>
#include <utility>

namespace lexorama::cli {
namespace {

TEST(TranscribeCommand, WordsFromArgumentsOneLineEach)
{
    const CliRun r = runCliCaptured({"transcribe", "собАка", "из-зА", "красное винО"});
    EXPECT_EQ(r.code, Success);
    // Each argument gives one line; the hyphen of из-зА becomes a space, and the stress mark ˈ
    // stands before the stressed vowel.
    EXPECT_EQ(r.out, "sɐbˈakə\nɪz zˈa\nkrɐsnɐʲɪ vʲɪnˈo\n");
    EXPECT_EQ(r.err, "");
}

TEST(TranscribeCommand, BulkKeepsHyphenAndCapitalYo)
{
    const CliRun r = runCliCaptured({"transcribe", "--bulk", "из-зА", "кто-нибудь", "ещЁ"});
    // With --bulk the hyphenated parts are written together, and a capital Ё counts as stressed.
    EXPECT_EQ(r.out, "ɪzzˈa\nktɐnʲɪbʊdʲ\njɪɕːˈo\n");
}

TEST(TranscribeCommand, ReadsStandardInputWithoutWords)
{
    const CliRun r = runCliWithStdin("мАма\r\n\nМосква\n", {"transcribe"});
    EXPECT_EQ(r.code, Success);
    // The carriage return is dropped, and the empty input line gives an empty output line.
    EXPECT_EQ(r.out, "mˈamə\n\nmɐskvˈa\n");
}

// --hard-consonants gives the loanword decision list read before the table, a user's one too;
// a broken list is refused with its line.
TEST(TranscribeCommand, HardConsonantListFromAFile)
{
    test::TempDir dir;
    const std::string good = dir.file("good.txt"), bad = dir.file("bad.txt");
    test::writeFile(good, "< сЕ вер H\n");
    test::writeFile(bad, "# header\nсЕ вер H\n");
    EXPECT_EQ(runCliCaptured({"transcribe", "сЕверный"}).out, "sʲˈevʲɪrnᵻj\n");
    // With the list, с before the stressed е stays hard: sʲˈe becomes sˈɛ.
    EXPECT_EQ(runCliCaptured({"transcribe", "--hard-consonants", good, "сЕверный"}).out, "sˈɛvʲɪrnᵻj\n");
    const CliRun r = runCliCaptured({"transcribe", "--hard-consonants", bad, "сЕверный"});
    EXPECT_EQ(r.code, BadInput);
    EXPECT_NE(r.err.find("строка 2: "), std::string::npos) << r.err;
    // --hard-consonants with no path is a usage error.
    EXPECT_EQ(runCliCaptured({"transcribe", "--hard-consonants"}).code, BadUsage);
}

TEST(TranscribeCommand, ReadsAbbreviationsAndNames)
{
    const CliRun r = runCliCaptured({"transcribe", "МГУ", "Шопен"});
    EXPECT_EQ(r.out, "ɛmɡɛˈu\nʂɐpˈɛn\n");
}

// Piped words are transcribed in batches, with --parallel on several threads; the answers
// keep the order of the words across batches and threads.
TEST(TranscribeCommand, ManyPipedWordsKeepTheirOrder)
{
    // Five words are cycled, one of them empty. 12001 lines cover several batches, and every
    // seventh line ends in CRLF; the expected output has no carriage returns.
    const std::pair<const char *, const char *> words[] = {
        {"собАка", "sɐbˈakə"}, {"мАма", "mˈamə"}, {"рукА", "rʊkˈa"}, {"", ""}, {"вОдка", "vˈotkə"}};
    std::string input, expected;
    for (int i = 0; i < 12'001; ++i) {
        input += std::string(words[i % 5].first) + (i % 7 == 0 ? "\r\n" : "\n");
        expected += std::string(words[i % 5].second) + "\n";
    }
    for (const std::vector<std::string> &args : {std::vector<std::string>{"transcribe"}, {"transcribe", "--parallel"}}) {
        SCOPED_TRACE(args.back());
        const CliRun r = runCliWithStdin(input, args);
        EXPECT_EQ(r.code, Success);
        // EXPECT_TRUE rather than EXPECT_EQ, so that a mismatch prints only the two sizes and not
        // the whole text.
        EXPECT_TRUE(r.out == expected) << "the output differs (" << r.out.size() << " bytes, " << expected.size()
                                       << " expected)";
    }
}

// A rule that fails on one word of a long piped list stops there: every word before it is
// answered, none after it.
TEST(TranscribeCommand, RuleErrorInALaterBatchStopsAtItsWord)
{
    test::TempDir dir;
    test::writeFile(dir.file("rules.txt"), "б=" + std::string(70'000, 'x') + "\n");
    std::string input, expected;
    // With only this rule file, а passes through unchanged, so the expected output is the 5000
    // lines before б.
    for (int i = 0; i < 5'000; ++i) {
        input += "а\n";
        expected += "а\n";
    }
    input += "б\n";
    for (int i = 0; i < 5'000; ++i)
        input += "а\n";
    const std::vector<std::string> oneThread{"transcribe", "--rules", dir.file("rules.txt")};
    std::vector<std::string> parallel = oneThread;
    parallel.push_back("--parallel");
    for (const std::vector<std::string> &args : {oneThread, parallel}) {
        SCOPED_TRACE(args.back());
        const CliRun r = runCliWithStdin(input, args);
        EXPECT_EQ(r.code, BadInput);
        EXPECT_TRUE(r.out == expected) << r.out.size() << " bytes written, " << expected.size() << " expected";
        EXPECT_NE(r.err.find("строке 1"), std::string::npos) << r.err.substr(0, 200);
    }
}

TEST(TranscribeCommand, UserRuleAndFixFiles)
{
    test::TempDir dir;
    test::writeFile(dir.file("rules.txt"), ";mine\nа=#A#\n");
    test::writeFile(dir.file("fixes.txt"), "A</w>=Z</w>\n");
    const CliRun r = runCliCaptured({"transcribe", "--rules", dir.file("rules.txt"), "--fixes",
                                     dir.file("fixes.txt"), "мама"});
    EXPECT_EQ(r.code, Success);
    // Each а becomes A, and the fix turns an A at the word's end, written A</w>, into Z, so мама
    // gives мAмZ.
    EXPECT_EQ(r.out, "мAмZ\n");
}

TEST(TranscribeCommand, BadRuleFileAndUsage)
{
    test::TempDir dir;
    test::writeFile(dir.file("bad.txt"), ";c\n(а=x\n");
    const CliRun bad = runCliCaptured({"transcribe", "--rules", dir.file("bad.txt"), "мама"});
    EXPECT_EQ(bad.code, BadInput);
    EXPECT_NE(bad.err.find("строка 2"), std::string::npos) << bad.err;
    const CliRun missing = runCliCaptured({"transcribe", "--rules", dir.file("none.txt"), "мама"});
    EXPECT_EQ(missing.code, BadInput);
    EXPECT_NE(missing.err.find("Unable to open file"), std::string::npos);
    // --rules with no path and an unknown option are both usage errors.
    EXPECT_EQ(runCliCaptured({"transcribe", "--rules"}).code, BadUsage);
    EXPECT_EQ(runCliCaptured({"transcribe", "--fast", "мама"}).code, BadUsage);
}

} // namespace
} // namespace lexorama::cli
