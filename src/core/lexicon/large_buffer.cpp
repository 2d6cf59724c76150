/*
 * Owns a raw byte buffer: requests of 2 MiB and up get an anonymous mapping rounded up to whole 2
 * MiB units with a huge-page hint, while smaller ones or a failed mapping fall back to new[];
 * mapped_ tells the destructor which release to use.
 */
#include "lexicon/large_buffer.h"

#include <new>
#include <sys/mman.h>
#include <utility>

namespace lexorama::lexicon {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

LargeBuffer::LargeBuffer(std::size_t size)
    : capacity_(size)
{
    if (size >= kHugePage) {
        // Rounds up: a 3 MiB request maps 4 MiB, while capacity stays 3 MiB.
        const std::size_t length = (size + kHugePage - 1) / kHugePage * kHugePage;
        void *p = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            ::madvise(p, length, MADV_HUGEPAGE); // a hint: without it the buffer works the same
            data_ = static_cast<char *>(p);
            mapped_ = length;
            return;
        }
    }
    data_ = new char[size == 0 ? 1 : size];
}

LargeBuffer::LargeBuffer(LargeBuffer &&other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)),
      mapped_(std::exchange(other.mapped_, 0))
{
}

LargeBuffer::~LargeBuffer()
{
    if (mapped_ != 0)
        ::munmap(data_, mapped_);
    else
        delete[] data_;
}

} // namespace lexorama::lexicon
