/*
 * Runs the say command, which prints espeak phoneme codes for a word or an IPA transcription and
 * speaks them aloud or into a WAV file. The tests check the printed codes, the WAV header fields,
 * the help text and the voice list. They also check the message when no sound server can be
 * reached, and a table of refused argument lists with their exit codes and messages.
 */
#include "cli_run.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace lexorama::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Reads four bytes starting at at as a little-endian unsigned number, going from the highest byte
// down and shifting left by 8 each step: bytes 22 56 00 00 give 0x5622, which is 22050. The caller
// must make sure at + 4 does not pass the end.
std::uint32_t le32(const std::string &bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

TEST(SayCommand, WritesTheTranscriptionAsEspeakSpeaksIt)
{
    test::TempDir dir;
    const std::string wav = dir.file("x.wav");
    // --ipa takes the argument as an IPA transcription, and --phonemes prints the espeak codes on
    // standard output as well as writing the file.
    const CliRun run = runCliCaptured({"say", "--ipa", "--wav", wav, "--phonemes", "sɐbˈakə"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "s V# b A k @\n"); // s-ɐ-b-ˈa-k-ə: the stressed a is espeak's A

    const std::string bytes = test::readFile(wav);
    // 44 bytes is the length of the plain RIFF/WAVE header, so anything beyond it is sound data.
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(bytes, 24), 22050u);                 // samples per second
    EXPECT_EQ(le32(bytes, 28), 44100u);                 // bytes per second: mono, 16 bits
    EXPECT_EQ(bytes.substr(36, 4), "data");
    // The data chunk length at offset 40 must equal exactly the bytes after the header.
    EXPECT_EQ(le32(bytes, 40), bytes.size() - 44);
    EXPECT_GT(bytes.size() - 44, 22050u / 4);           // at least a quarter of a second
}

TEST(SayCommand, HelpGoesToTheOutput)
{
    const CliRun run = runCliCaptured({"say", "--help"});
    EXPECT_EQ(run.code, 0);
    EXPECT_THAT(run.out, HasSubstr("--list-voices"));
}

TEST(SayCommand, ListsTheRussianVoiceFirst)
{
    const CliRun run = runCliCaptured({"say", "--list-voices"});
    ASSERT_EQ(run.code, 0) << run.err;
    // Each voice line is the voice name, a tab, then its identifier; the Russian voice comes
    // first.
    EXPECT_THAT(run.out, StartsWith("Russian\tzle/ru\n"));
}

TEST(SayCommand, SpeaksPlainTextWithAChosenVoiceAndRate)
{
    test::TempDir dir;
    const CliRun russian = runCliCaptured({"say", "--wav", dir.file("a.wav"), "--phonemes", "дом"});
    EXPECT_EQ(russian.out, "d o m\n");
    const CliRun english =
        runCliCaptured({"say", "--voice", "gmw/en", "--rate", "5", "--wav", dir.file("b.wav"), "--phonemes", "home"});
    ASSERT_EQ(english.code, 0) << english.err;
    // The same command with another voice and word gives different codes.
    EXPECT_NE(english.out, russian.out);
}

// With no sound server to reach, speaking out loud fails with the reason and the way to a
// file; the phonemes asked for are still printed.
TEST(SayCommand, WithoutASoundDeviceSaysSoAndOffersAFile)
{
    test::TempDir dir;
    // Points the sound client at a socket path that does not exist, so connecting fails. The
    // variable is process-wide, so it is removed right after the two runs and before any check,
    // leaving later tests unaffected.
    setenv("PULSE_SERVER", ("unix:" + dir.file("none")).c_str(), 1);
    const CliRun aloud = runCliCaptured({"say", "дом"});
    const CliRun phonemes = runCliCaptured({"say", "--phonemes", "дом"});
    unsetenv("PULSE_SERVER");
    for (const CliRun &run : {aloud, phonemes}) {
        // Both runs exit with 1, because --phonemes without --wav still tries to speak aloud; it
        // only adds the printed codes.
        EXPECT_EQ(run.code, 1);
        EXPECT_THAT(run.err, StartsWith("Нет устройства вывода звука: "));
        EXPECT_THAT(run.err, HasSubstr("lexorama-cli say --wav"));
    }
    EXPECT_EQ(phonemes.out, "d o m\n");
}

// One refused argument list with its expected exit code and a piece of its expected error message.
struct BadArgs {
    std::vector<std::string> args;
    int code;
    std::string message;
};

// googletest uses this to show a failing parameter as its arguments separated by spaces.
void PrintTo(const BadArgs &bad, std::ostream *out)
{
    for (const std::string &arg : bad.args)
        *out << arg << ' ';
}

class SayCommandErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(SayCommandErrors, Refuses)
{
    const CliRun run = runCliCaptured(GetParam().args);
    EXPECT_EQ(run.code, GetParam().code);
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
}

// Code 2 with the usage text covers a missing word, a rate of 11 or a non-number (while 5 is
// accepted), --wav without a path and an unknown option. Code 1 covers an unknown voice and a WAV
// path whose folder does not exist.
INSTANTIATE_TEST_SUITE_P(Cases, SayCommandErrors, ::testing::Values(
    BadArgs{{"say"}, 2, "Usage"},
    BadArgs{{"say", "--rate", "11", "дом"}, 2, "Usage"},
    BadArgs{{"say", "--rate", "x", "дом"}, 2, "Usage"},
    BadArgs{{"say", "--wav"}, 2, "Usage"},
    BadArgs{{"say", "--loud", "дом"}, 2, "Usage"},
    BadArgs{{"say", "--voice", "Vulcan", "дом"}, 1, "Unknown voice: Vulcan"},
    BadArgs{{"say", "--wav", "/nonexistent-folder/x.wav", "дом"}, 1, "nonexistent-folder"}));

} // namespace
} // namespace lexorama::cli
