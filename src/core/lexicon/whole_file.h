#pragma once

#include "lexicon/large_buffer.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lexorama::lexicon {

/// A whole file read into one large buffer, as the XML readers parse it in place.
class WholeFile {
public:
    /// Reads the file; a file over maxSize bytes is refused with EFBIG.
    static WholeFile read(const std::string &path, std::size_t maxSize = kMaxSize);

    static constexpr std::size_t kMaxSize = std::size_t(1) << 31;

    bool ok() const { return error_ == 0; }
    /// errno of the failure (ENOENT for a missing file), 0 when the file was read.
    int error() const { return error_; }
    /// Why the file could not be read, in Russian for a file too large, the system's text otherwise.
    std::string reason() const;

    char *data() { return buffer_.data(); }
    std::size_t size() const { return size_; }
    std::string_view bytes() const { return {buffer_.data(), size_}; }

private:
    explicit WholeFile(std::size_t capacity) : buffer_(capacity) {}

    LargeBuffer buffer_;
    std::size_t size_ = 0;
    int error_ = 0;
};

} // namespace lexorama::lexicon
