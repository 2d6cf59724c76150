/*
 * Routes pugixml's allocations into bump-allocated buffers of the innermost arena alive on this
 * thread. Arenas nest through outer_, and the hooks fall back to malloc and free when no arena is
 * current.
 */
#include "lexicon/parse_arena.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

namespace lexorama::lexicon {

namespace {

thread_local ParseArena *current = nullptr;

constexpr std::size_t kAlignment = alignof(std::max_align_t);
constexpr std::size_t kMinimumBuffer = std::size_t(64) << 10;

} // namespace

ParseArena::ParseArena(std::size_t expectedBytes)
    : outer_(current)
{
    // Set once: every other document keeps using malloc and free through these.
    static const bool installed = [] {
        pugi::set_memory_management_functions(&ParseArena::allocate, &ParseArena::deallocate);
        return true;
    }();
    (void)installed;
    // The first buffer holds at least 64 KiB, however small expectedBytes is.
    buffers_.emplace_back(std::max(expectedBytes, kMinimumBuffer));
    current = this;
}

ParseArena::~ParseArena()
{
    current = outer_;
}

void *ParseArena::allocate(std::size_t size)
{
    return current ? current->take(size) : std::malloc(size);
}

void ParseArena::deallocate(void *p)
{
    // A block from any arena on the chain, not only the innermost, is left to that arena.
    for (const ParseArena *arena = current; arena; arena = arena->outer_)
        if (arena->owns(p))
            return; // freed with the arena
    std::free(p);
}

void *ParseArena::take(std::size_t size)
{
    // Sizes round up to the largest alignment: with an alignment of 16, a request of 40 takes 48.
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (used_ + size > buffers_.back().capacity()) {
        // A full last buffer is followed by one at least twice its capacity, and what is left of
        // the old one stays unused.
        buffers_.emplace_back(std::max(size, 2 * buffers_.back().capacity()));
        used_ = 0;
    }
    void *p = buffers_.back().data() + used_;
    used_ += size;
    return p;
}

bool ParseArena::owns(const void *p) const
{
    const auto *c = static_cast<const char *>(p);
    return std::any_of(buffers_.begin(), buffers_.end(), [c](const LargeBuffer &b) {
        return c >= b.data() && c < b.data() + b.capacity();
    });
}

} // namespace lexorama::lexicon
