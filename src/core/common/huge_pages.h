#pragma once

#include <cstddef>
#include <string>

namespace lexorama {

/// Reserves capacity bytes for text and asks the system to back the reserved memory with huge
/// pages where it can, so that filling a large buffer costs a handful of page faults instead of
/// one per 4 KiB. Pages that are never written take no memory.
void reserveWithHugePages(std::string &text, std::size_t capacity);

/// Grows the heap by about `bytes` at once and asks the system to back that room with huge
/// pages where it can, for a short-lived process that builds large tables at its start: on a
/// virtual machine every first touch of a 4 KiB page costs about 10 µs, and building the
/// transcription tables touches some 800 of them. The heap is kept at that size (not trimmed
/// back when memory is freed). Does nothing where the system has no such pages.
void growHeapInHugePages(std::size_t bytes);

} // namespace lexorama
