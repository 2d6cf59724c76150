#pragma once

#include <cstddef>
#include <string>

namespace lexorama {

/// Reserves capacity bytes for text and asks the system to back the reserved memory with huge
/// pages where it can, so that filling a large buffer costs a handful of page faults instead of
/// one per 4 KiB. Pages that are never written take no memory.
void reserveWithHugePages(std::string &text, std::size_t capacity);

} // namespace lexorama
