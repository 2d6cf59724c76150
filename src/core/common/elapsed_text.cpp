#include "common/elapsed_text.h"

#include <cstdio>

namespace lexorama {

std::string elapsedText(std::chrono::steady_clock::duration elapsed)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    const long long total = ms < 0 ? 0 : ms;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld.%03lld", total / 60000, total / 1000 % 60, total % 1000);
    return text;
}

} // namespace lexorama
