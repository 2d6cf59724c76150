#include "common/recent_files.h"

#include <gtest/gtest.h>

namespace lexorama {
namespace {

using Paths = std::vector<std::string>;

Paths numbered(int from, int to)
{
    Paths paths;
    for (int i = from; i <= to; ++i)
        paths.push_back("/l/" + std::to_string(i) + ".pls");
    return paths;
}

TEST(RecentFiles, StoredListLosesDuplicatesAndEmptyLinesAndKeepsTen)
{
    Paths stored{"/a.pls", "", "/b.pls", "/a.pls"};
    const Paths many = numbered(1, 12);
    stored.insert(stored.end(), many.begin(), many.end());
    Paths expected{"/a.pls", "/b.pls"};
    const Paths first = numbered(1, 8);
    expected.insert(expected.end(), first.begin(), first.end());
    EXPECT_EQ(RecentFiles(stored).paths(), expected);
}

TEST(RecentFiles, AddingPutsThePathFirstOnceAndDropsTheOldest)
{
    RecentFiles recent(numbered(1, 10));
    recent.add("/l/5.pls");
    EXPECT_EQ(recent.paths().front(), "/l/5.pls");
    EXPECT_EQ(recent.paths().size(), 10u);
    recent.add("/new.pls");
    Paths expected{"/new.pls", "/l/5.pls", "/l/1.pls", "/l/2.pls", "/l/3.pls", "/l/4.pls", "/l/6.pls", "/l/7.pls",
                   "/l/8.pls", "/l/9.pls"};
    EXPECT_EQ(recent.paths(), expected);
    recent.add("");
    EXPECT_EQ(recent.paths(), expected);
}

TEST(RecentFiles, RemovingTakesOutOnlyThatPath)
{
    RecentFiles recent({"/a.pls", "/b.pls", "/c.pls"});
    recent.remove("/b.pls");
    recent.remove("/missing.pls");
    EXPECT_EQ(recent.paths(), (Paths{"/a.pls", "/c.pls"}));
}

} // namespace
} // namespace lexorama
