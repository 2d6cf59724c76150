#include "common/elapsed_text.h"

#include <cstdio>

namespace lexorama {

std::string elapsedText(std::chrono::milliseconds elapsed)
{
    const auto ms = elapsed.count() < 0 ? 0 : elapsed.count();
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld.%03lld", static_cast<long long>(ms / 60000),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
    return text;
}

} // namespace lexorama
