#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama {

/// A rectangle on the desktop, in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect &) const = default;
};

/// "x,y,width,height", as the settings file keeps a window's place.
std::string rectText(const ScreenRect &rect);
/// The rectangle of rectText; empty for anything else or a size that is not positive.
std::optional<ScreenRect> parseRect(std::string_view text);

/// Where a window last seen at saved goes now, given the screens' free areas: where it was when a
/// good part of its top edge (where the caption is grabbed) lies on one of the screens (shrunk and
/// moved onto that screen only when it is bigger than the screen); otherwise centred on the
/// primary screen, shrunk to fit it.
ScreenRect placeWindow(const ScreenRect &saved, const std::vector<ScreenRect> &screens, const ScreenRect &primary);

} // namespace lexorama
