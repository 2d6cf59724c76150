#pragma once

#include <chrono>
#include <string>

namespace lexorama {

/// An elapsed time as the status bar shows it: minutes, seconds and milliseconds, "nn:ss.zzz".
/// Minutes go past 99 rather than wrap.
std::string elapsedText(std::chrono::milliseconds elapsed);

} // namespace lexorama
