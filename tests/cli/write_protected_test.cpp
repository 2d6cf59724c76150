// Every command that writes over an existing file refuses one whose mode gives no write
// permission, whoever runs it, and leaves it as it was.
#include "cli/cli_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace lexorama::cli {
namespace {

// The lexicon written both as the input and as the protected file's content, so the file can be
// compared byte for byte afterwards.
constexpr const char *kLexicon =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<lexicon version=\"1.0\" xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\"ipa\" xml:lang=\"ru\">"
    "<lexeme><grapheme>кот</grapheme><phoneme>kot</phoneme></lexeme></lexicon>";

struct WriteCase {
    const char *name;
    // CSV is substituted as well, with the words.csv file.
    std::vector<std::string> args; // "IN" and "OUT" stand for the input lexicon and the protected file
    const char *out;
};

// Lets googletest show a case by its name.
std::ostream &operator<<(std::ostream &stream, const WriteCase &c)
{
    return stream << c.name;
}

class WriteProtected : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteProtected, IsRefusedAndLeftUntouched)
{
    test::TempDir dir;
    test::writeFile(dir.file("in.pls"), kLexicon);
    test::writeFile(dir.file("words.csv"), "дом;dom\n");
    const std::string out = dir.file(GetParam().out);
    test::writeFile(out, kLexicon);
    // 0444 gives everyone read permission and no one write permission. root could write anyway, so
    // the command must check the mode itself.
    ASSERT_EQ(::chmod(out.c_str(), 0444), 0);
    std::vector<std::string> args;
    for (const std::string &arg : GetParam().args)
        args.push_back(arg == "IN" ? dir.file("in.pls") : arg == "OUT" ? out : arg == "CSV" ? dir.file("words.csv") : arg);
    const CliRun r = runCliCaptured(args);
    EXPECT_EQ(r.code, BadInput) << r.err;
    // The message names the file as write-protected.
    EXPECT_NE(r.err.find("Файл " + out + " защищён от записи"), std::string::npos) << r.err;
    EXPECT_EQ(test::readFile(out), kLexicon);
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    // All mode bits, setuid and sticky included, must be exactly as set, so the command must not
    // change the permissions and put them back.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

// Every writing command, each with the output extension or name it writes.
INSTANTIATE_TEST_SUITE_P(Commands, WriteProtected, ::testing::Values(
    WriteCase{"convert to PLS", {"convert", "IN", "OUT"}, "out.pls"},
    WriteCase{"convert to the standard form", {"convert", "IN", "OUT", "--standard", "--alphabet", "ipa"}, "out.pls"},
    WriteCase{"convert to TXT", {"convert", "IN", "OUT"}, "out.txt"},
    WriteCase{"convert to LIST", {"convert", "IN", "OUT"}, "out.lst"},
    WriteCase{"import into a lexicon", {"import", "CSV", "--map", "1=grapheme,2=phoneme", "-o", "OUT"}, "out.pls"},
    WriteCase{"index build", {"index", "build", "-o", "OUT", "IN"}, "IndexPLS.ind"}));

} // namespace
} // namespace lexorama::cli
