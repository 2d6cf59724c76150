#include "common/huge_pages.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace lexorama {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

void adviseHugePages(std::uintptr_t begin, std::uintptr_t end)
{
    // Only whole huge pages inside the range: the advice is a hint and changes no contents.
    const std::uintptr_t first = (begin + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t last = end / kHugePage * kHugePage;
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

} // namespace

void growHeapInHugePages(std::size_t bytes)
{
    const auto room = static_cast<int>(bytes);
    ::mallopt(M_TOP_PAD, room);           // the heap grows by what a request lacks and this
    ::mallopt(M_TRIM_THRESHOLD, 2 * room); // and is not given back in between
    ::mallopt(M_MMAP_THRESHOLD, room);    // blocks up to this size come from the heap too
    // A block larger than the heap's free top makes it grow now; given back, it is where the
    // next block will start.
    void *const block = std::malloc(::mallinfo2().keepcost + 4096);
    const auto next = reinterpret_cast<std::uintptr_t>(block);
    std::free(block);
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    // The room below the first huge page boundary would be touched 4 KiB at a time: a block
    // that is never used fills it (it costs address space only), so that what the program
    // allocates next lies in huge pages.
    const std::uintptr_t boundary = (next + kHugePage - 1) / kHugePage * kHugePage;
    static void *spacer = nullptr;
    if (next != 0 && boundary - next > 4096 && boundary < end && !spacer)
        spacer = std::malloc(boundary - next - 64);
    adviseHugePages(boundary, end);
}

void reserveWithHugePages(std::string &text, std::size_t capacity)
{
    if (capacity <= text.capacity())
        return;
    text.reserve(capacity);
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    adviseHugePages(begin, begin + text.capacity());
}

} // namespace lexorama
