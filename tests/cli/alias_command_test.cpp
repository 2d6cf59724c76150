/*
 * Checks the alias command: it prints one reading per argument, or per standard-input line when
 * there are no arguments; a word that is not an abbreviation gives an empty line plus a warning on
 * stderr.
 */
#include "cli/cli_run.h"

#include <gtest/gtest.h>

namespace lexorama::cli {
namespace {

TEST(AliasCommand, PrintsTheReadingOfEachAbbreviation)
{
    const CliRun r = runCliCaptured({"alias", "МГУ", "ГУМ", "собАка", "ФСБ"});
    EXPECT_EQ(r.code, Success);
    EXPECT_EQ(r.out, "эм-гэ-у\nгум\n\nэф-эс-бэ\n");
    EXPECT_EQ(r.err, "warning: not an abbreviation: собАка\n");
}

TEST(AliasCommand, ReadsStandardInputWithoutWords)
{
    // The CRLF ending is dropped and the empty input line stays an empty output line.
    const CliRun r = runCliWithStdin("США\r\n\nМВДшник\n", {"alias"});
    EXPECT_EQ(r.code, Success);
    EXPECT_EQ(r.out, "сэ-шэ-а\n\nэм-вэ-дэшник\n");
    EXPECT_EQ(r.err, "");
}

TEST(AliasCommand, RefusesOptions)
{
    EXPECT_EQ(runCliCaptured({"alias", "--ipa", "МГУ"}).code, BadUsage);
}

} // namespace
} // namespace lexorama::cli
