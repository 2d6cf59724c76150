/*
 * Tests runCli with no command or an unknown command: --version prints the program name and the
 * project's version define, and a wrong or absent command prints usage on stderr with BadUsage.
 */
#include "cli/cli_run.h"

#include <gtest/gtest.h>

namespace lexorama::cli {
namespace {

TEST(CommandList, VersionComesFromTheProject)
{
    const CliRun r = runCliCaptured({"--version"});
    EXPECT_EQ(r.code, Success);
    EXPECT_EQ(r.out, std::string("lexorama-cli ") + LEXORAMA_VERSION + "\n");
    EXPECT_NE(std::string(LEXORAMA_VERSION), "");
}

TEST(CommandList, UnknownCommandIsNamedBeforeTheUsage)
{
    // The mistyped command is named before the usage line.
    const CliRun r = runCliCaptured({"transcibe", "мама"});
    EXPECT_EQ(r.code, BadUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("unknown command: transcibe\nUsage: lexorama-cli COMMAND ARGS...\n")) << r.err;
}

TEST(CommandList, NoCommandShowsOnlyTheUsage)
{
    const CliRun r = runCliCaptured({});
    EXPECT_EQ(r.code, BadUsage);
    EXPECT_TRUE(r.err.starts_with("Usage: lexorama-cli")) << r.err;
}

} // namespace
} // namespace lexorama::cli
