#pragma once

#include "lexicon/large_buffer.h"

#include <cstddef>
#include <vector>

namespace lexorama::lexicon {

/// Memory for the XML parser's nodes while one document is read on this thread: pugixml takes
/// its pages from a few large buffers instead of thousands of small allocations, and gives them
/// back all at once when the arena ends. The document must be released before its arena.
class ParseArena {
public:
    /// expectedBytes: about what the nodes will take, for the first buffer.
    explicit ParseArena(std::size_t expectedBytes);
    ~ParseArena();
    ParseArena(const ParseArena &) = delete;
    ParseArena &operator=(const ParseArena &) = delete;

private:
    static void *allocate(std::size_t size);
    static void deallocate(void *p);
    void *take(std::size_t size);
    bool owns(const void *p) const;

    std::vector<LargeBuffer> buffers_;
    std::size_t used_ = 0; // in the last buffer
    ParseArena *outer_;
};

} // namespace lexorama::lexicon
