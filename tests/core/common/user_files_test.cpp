/*
 * Checks two helpers for "name=path" lines. applyUserFiles passes each usable line's name and path
 * to a callback, in order, and stops once the callback returns false. setUserFile rewrites the
 * line for a name inside a vector of lines, or appends one.
 */
#include "common/user_files.h"

#include <gtest/gtest.h>

namespace lexorama {
namespace {

TEST(UserFiles, AppliesInOrderSkipsEmptyPathsAndStopsOnFailure)
{
    std::vector<std::string> seen;
    // An empty path and a line without '=' are both skipped. "/a=b.txt" shows that only the first
    // '=' splits a line. The callback returns false for Sclonjator_rexFileName, so the last line
    // is never passed on.
    applyUserFiles({"PhonemesAlphabetFileName=", "PhonemesFileName=/a=b.txt", "garbage", "Sclonjator_rexFileName=/x",
                    "PhonemesFixFileName=/never"},
                   [&](const std::string &name, const std::string &path) {
                       seen.push_back(name + "|" + path);
                       return name != "Sclonjator_rexFileName";
                   });
    EXPECT_EQ(seen, (std::vector<std::string>{"PhonemesFileName|/a=b.txt", "Sclonjator_rexFileName|/x"}));
}

TEST(UserFiles, SettingAPathReplacesItsLineOrAppendsOne)
{
    // The line "PhonemesFileNameOld=/x" stays, because a key must equal the whole name before '=',
    // not just its start. An empty path still writes "Other=".
    std::vector<std::string> lines{"PhonemesFileNameOld=/x", "PhonemesFileName=/old", "Other=1"};
    setUserFile(lines, "PhonemesFileName", "/new=1.txt");
    setUserFile(lines, "Sclonjator_rexFileName", "/rex.txt");
    setUserFile(lines, "Other", "");
    EXPECT_EQ(lines, (std::vector<std::string>{"PhonemesFileNameOld=/x", "PhonemesFileName=/new=1.txt", "Other=",
                                               "Sclonjator_rexFileName=/rex.txt"}));
}

} // namespace
} // namespace lexorama
