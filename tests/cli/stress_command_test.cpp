/*
 * Runs the stress command, which marks each word's stressed vowel with a capital letter using a
 * word-form dictionary. It also runs transcribe --auto-stress, which stresses words that way
 * before transcribing them. Words come from arguments or from standard input. Sure words are
 * marked, homographs list their readings, and unknown words are printed with a question mark or
 * left with a warning. The fixture dictionary from the test data is shared by every test.
 */
#include "cli/cli_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <iostream>

namespace lexorama::cli {
namespace {

const std::string kFixture = test::dataFile("wordforms/fixture_forms.zlib");

TEST(StressCommand, SureHomographUnknownAndStressedWords)
{
    const CliRun r = runCliCaptured({"stress", "--dictionary", kFixture, "рука", "шла", "замок", "ёж", "лайфхак",
                                     "стОл", "Стол", "стол, лодка"});
    EXPECT_EQ(r.code, Success);
    // Trace: sure words get one capital vowel; замок gives both readings joined by |; ёж becomes
    // Ёж; the unknown лайфхак gets a question mark. стОл is kept as given; Стол keeps its capital
    // С and gains О. A phrase is stressed word by word, keeping its comma.
    EXPECT_EQ(r.out, "рукА\nшлА\nзАмок|замОк\nЁж\nлайфхак?\nстОл\nСтОл\nстОл, лОдка\n");
    EXPECT_EQ(r.err, "");
}

TEST(StressCommand, ReadsStandardInputWithoutWords)
{
    // The carriage return is dropped, the empty line stays empty, and идешь comes back with its ё
    // restored.
    const CliRun r = runCliWithStdin("стол\r\n\nидешь\n", {"stress", "--dictionary", kFixture});
    EXPECT_EQ(r.code, Success);
    EXPECT_EQ(r.out, "стОл\n\nидЁшь\n");
}

TEST(StressCommand, AGuessOfTheGeneratorRulesIsPrintedWithAQuestionMark)
{
    test::TempDir dir;
    const std::string rules = dir.file("rules.txt");
    // A rules line is a pattern, =, then space-separated replacements; a word no rule matches
    // stays as it is, still with the question mark.
    test::writeFile(rules, "\\b(\\w+)хак\\b=_$1хАк_ _$1хАка_\n");
    const CliRun r = runCliCaptured({"stress", "--dictionary", kFixture, "--rules", rules, "лайфхак", "кринж"});
    EXPECT_EQ(r.out, "лайфхАк?\nкринж?\n");
}

TEST(StressCommand, BadUsageAndMissingFiles)
{
    EXPECT_EQ(runCliCaptured({"stress", "--frobnicate"}).code, BadUsage);
    const CliRun missing = runCliCaptured({"stress", "--dictionary", "/nonexistent/forms.zlib", "стол"});
    EXPECT_EQ(missing.code, BadInput);
    EXPECT_EQ(missing.err, "Unable to open file \"/nonexistent/forms.zlib\"\n");
    // --dictionary is refused for transcribe unless --auto-stress is also given.
    EXPECT_EQ(runCliCaptured({"transcribe", "--dictionary", kFixture, "стол"}).code, BadUsage); // needs --auto-stress
}

TEST(TranscribeAutoStress, SureWordsGetTheDictionaryStressOthersAreLeftWithAWarning)
{
    const CliRun r = runCliCaptured({"transcribe", "--auto-stress", "--dictionary", kFixture, "рука", "замок",
                                     "лодка лайфхак", "рУки"});
    EXPECT_EQ(r.code, Success);
    const CliRun plain = runCliCaptured({"transcribe", "рукА", "замок", "лОдка лайфхак", "рУки"});
    // Output equals transcribing the words already stressed by hand, with the homograph and the
    // unknown word passed on unstressed; standard error names each of those two.
    EXPECT_EQ(r.out, plain.out);
    EXPECT_EQ(r.err, "warning: homograph left unstressed: замок (зАмок|замОк)\n"
                     "warning: not in the word-form dictionary, left unstressed: лайфхак\n");
}

TEST(TranscribeAutoStress, ACapitalisedWordTheDictionaryLacksIsReadAsAName)
{
    const CliRun r = runCliCaptured({"transcribe", "--auto-stress", "--dictionary", kFixture, "Вестерфельд"});
    // A capitalised unknown word is not left unstressed but read as a name, and transcribed the
    // same as ВестерфЕльд.
    EXPECT_EQ(r.out, runCliCaptured({"transcribe", "ВестерфЕльд"}).out);
    EXPECT_EQ(r.err, "warning: not in the word-form dictionary, read as a name: Вестерфельд\n");
}

TEST(TranscribeAutoStress, PipedLinesToo)
{
    const CliRun r = runCliWithStdin("рука\nстол\n", {"transcribe", "--auto-stress", "--bulk", "--dictionary", kFixture});
    EXPECT_EQ(r.out, runCliCaptured({"transcribe", "--bulk", "рукА", "стОл"}).out);
}

} // namespace
} // namespace lexorama::cli
