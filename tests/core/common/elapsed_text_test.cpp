#include "common/elapsed_text.h"

#include <gtest/gtest.h>

namespace lexorama {
namespace {

TEST(ElapsedTextTest, MinutesSecondsMilliseconds)
{
    using namespace std::chrono;
    const std::pair<steady_clock::duration, const char *> cases[] = {
        {milliseconds(0), "00:00.000"},
        {milliseconds(1250), "00:01.250"},
        {minutes(2) + seconds(3) + milliseconds(4), "02:03.004"},
        {minutes(75), "75:00.000"}, // an hour is not dropped
        {milliseconds(-5), "00:00.000"},
    };
    for (const auto &[elapsed, text] : cases)
        EXPECT_EQ(elapsedText(elapsed), text);
}

} // namespace
} // namespace lexorama
