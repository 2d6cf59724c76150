#pragma once

#include <cstddef>

namespace lexorama::lexicon {

/// Uninitialised memory for bulk data (a whole file, the XML parser's nodes). A large buffer gets
/// a mapping of its own that the system may back with huge pages: reading a big lexicon then
/// costs a handful of page faults instead of one per 4 KiB.
class LargeBuffer {
public:
    explicit LargeBuffer(std::size_t size);
    ~LargeBuffer();
    LargeBuffer(LargeBuffer &&other) noexcept;
    LargeBuffer &operator=(LargeBuffer &&) = delete;
    LargeBuffer(const LargeBuffer &) = delete;
    LargeBuffer &operator=(const LargeBuffer &) = delete;

    char *data() { return data_; }
    const char *data() const { return data_; }
    std::size_t capacity() const { return capacity_; }

private:
    char *data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t mapped_ = 0; // 0: allocated with new
};

} // namespace lexorama::lexicon
