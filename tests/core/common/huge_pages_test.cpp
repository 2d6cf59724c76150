#include "common/huge_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace lexorama {
namespace {

TEST(HugePagesTest, GrownHeapStaysUsable)
{
    growHeapInHugePages(std::size_t{8} << 20);
    auto *block = static_cast<char *>(std::malloc(1 << 20));
    ASSERT_NE(block, nullptr);
    std::memset(block, 'x', 1 << 20);
    EXPECT_EQ(block[(1 << 20) - 1], 'x');
    std::free(block);
}

TEST(HugePagesTest, ReservedTextKeepsItsContents)
{
    std::string text = "собака";
    reserveWithHugePages(text, std::size_t{4} << 20);
    EXPECT_GE(text.capacity(), std::size_t{4} << 20);
    EXPECT_EQ(text, "собака");
}

} // namespace
} // namespace lexorama
