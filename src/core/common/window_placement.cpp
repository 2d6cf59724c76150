#include "common/window_placement.h"

#include <algorithm>
#include <charconv>

namespace lexorama {

namespace {

// How much of the window's top edge must lie on a screen for the user to reach its caption.
constexpr int kReachableWidth = 100;

// The width of the window's top edge that lies on screen.
int reachableWidth(const ScreenRect &window, const ScreenRect &screen)
{
    const bool topOnScreen = window.y >= screen.y && window.y < screen.y + screen.height;
    if (!topOnScreen)
        return 0;
    const int left = std::max(window.x, screen.x);
    const int right = std::min(window.x + window.width, screen.x + screen.width);
    return std::max(0, right - left);
}

ScreenRect fitted(ScreenRect window, const ScreenRect &screen)
{
    window.width = std::min(window.width, screen.width);
    window.height = std::min(window.height, screen.height);
    window.x = std::clamp(window.x, screen.x, screen.x + screen.width - window.width);
    window.y = std::clamp(window.y, screen.y, screen.y + screen.height - window.height);
    return window;
}

} // namespace

std::string rectText(const ScreenRect &rect)
{
    return std::to_string(rect.x) + ',' + std::to_string(rect.y) + ',' + std::to_string(rect.width) + ','
        + std::to_string(rect.height);
}

std::optional<ScreenRect> parseRect(std::string_view text)
{
    int numbers[4] = {};
    const char *p = text.data();
    const char *end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (p == end || *p != ',')
                return std::nullopt;
            ++p;
        }
        const auto [next, error] = std::from_chars(p, end, numbers[i]);
        if (error != std::errc())
            return std::nullopt;
        p = next;
    }
    if (p != end || numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return ScreenRect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

ScreenRect placeWindow(const ScreenRect &saved, const std::vector<ScreenRect> &screens, const ScreenRect &primary)
{
    const int needed = std::min(kReachableWidth, saved.width);
    for (const ScreenRect &screen : screens)
        if (reachableWidth(saved, screen) >= needed)
            return saved.width <= screen.width && saved.height <= screen.height ? saved : fitted(saved, screen);
    ScreenRect centred = fitted(saved, primary);
    centred.x = primary.x + (primary.width - centred.width) / 2;
    centred.y = primary.y + (primary.height - centred.height) / 2;
    return centred;
}

} // namespace lexorama
