#include "common/huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace lexorama {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

} // namespace

void reserveWithHugePages(std::string &text, std::size_t capacity)
{
    if (capacity <= text.capacity())
        return;
    text.reserve(capacity);
    // Only whole huge pages inside the buffer: the advice is a hint and changes no contents.
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t first = (begin + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t last = (begin + text.capacity()) / kHugePage * kHugePage;
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

} // namespace lexorama
