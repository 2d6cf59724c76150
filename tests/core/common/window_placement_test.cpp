/*
 * Tests two things. The first is the "x,y,width,height" text form of a ScreenRect. The second is
 * placeWindow, which takes a saved rect, the list of screens and the primary screen. It keeps the
 * saved place while enough of the window's top edge lies on some screen. If the window is taller
 * than its screen, it is shrunk onto that screen. Otherwise the window is centred on the primary
 * and clipped to it.
 */
#include "common/window_placement.h"

#include <gtest/gtest.h>

namespace lexorama {
namespace {

TEST(WindowPlacement, RectTextRoundTripsAndRejectsAnythingElse)
{
    const ScreenRect rect{-1920, 24, 940, 588};
    EXPECT_EQ(rectText(rect), "-1920,24,940,588");
    EXPECT_EQ(parseRect(rectText(rect)), rect);
    // Rejected inputs are the wrong count, a non-number, a blank inside or after the text, a zero
    // width and a negative height. A negative x, as in -1920, is accepted.
    for (const char *bad : {"", "1,2,3", "1,2,3,4,5", "1,2,3,x", "1, 2,3,4", "1,2,0,4", "1,2,3,-4", "1,2,3,4 "})
        EXPECT_EQ(parseRect(bad), std::nullopt) << bad;
}

struct PlacementCase {
    const char *what;
    ScreenRect saved;
    ScreenRect expected;
};

class WindowPlacementOnScreens : public testing::TestWithParam<PlacementCase> {};

// A primary screen at the origin and a second one to its left, lower and smaller.
const ScreenRect kPrimary{0, 0, 1280, 800};
// kLeft spans x from -1024 to 0 and y from 100 to 800. So a window at y 150 is inside it, while y
// 50 lies only on the primary.
const ScreenRect kLeft{-1024, 100, 1024, 700};

TEST_P(WindowPlacementOnScreens, KeepsAReachablePlaceElseCentresOnThePrimary)
{
    const PlacementCase &c = GetParam();
    EXPECT_EQ(placeWindow(c.saved, {kPrimary, kLeft}, kPrimary), c.expected) << c.what;
}

// In the "centred" rows, 170 = (1280 - 940) / 2 and 106 = (800 - 588) / 2. The shrunk row keeps x
// -1010 and takes kLeft's top 100 and height 700. The last row exceeds the primary in both
// directions, so it becomes the primary rect exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementOnScreens,
    testing::Values(
        PlacementCase{"on the primary", {100, 50, 940, 588}, {100, 50, 940, 588}},
        PlacementCase{"on the second screen", {-1000, 150, 800, 500}, {-1000, 150, 800, 500}},
        PlacementCase{"across both screens", {-300, 120, 940, 588}, {-300, 120, 940, 588}},
        PlacementCase{"partly off the right edge, caption reachable", {1000, 50, 940, 588}, {1000, 50, 940, 588}},
        PlacementCase{"taller than the second screen: shrunk onto it", {-1010, 150, 1000, 900}, {-1010, 100, 1000, 700}},
        PlacementCase{"on a screen that is gone", {2000, 50, 940, 588}, {170, 106, 940, 588}},
        PlacementCase{"top edge above every screen", {100, -600, 940, 588}, {170, 106, 940, 588}},
        PlacementCase{"only a sliver of the top edge on screen", {1230, 50, 940, 588}, {170, 106, 940, 588}},
        PlacementCase{"gone and bigger than the primary", {5000, 0, 3000, 2000}, {0, 0, 1280, 800}}));

} // namespace
} // namespace lexorama
