#pragma once

#include <chrono>
#include <string>

namespace lexorama {

/// How long a job took, as the status bar says it: minutes, seconds and milliseconds, "nn:ss.zzz"
/// ("00:01.250"); an hour or more counts on in minutes ("75:00.000").
std::string elapsedText(std::chrono::steady_clock::duration elapsed);

} // namespace lexorama
