/*
 * Implements the buffered stream buffer in two modes. In block mode a 64 KiB put area fills up,
 * and drain writes it out when overflow finds it full, on sync and on destruction. In line mode
 * there is no put area: xsputn gathers text in line_, and sync writes it whenever a newline
 * arrives. writeAll loops over partial writes and EINTR, and it keeps the first errno.
 */
#include "cli/commands/output_buffer.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace lexorama::cli {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

OutputBuffer::OutputBuffer(int fd, bool flushEachLine) : fd_(fd), flushEachLine_(flushEachLine)
{
    // Line by line there is no put area: every character passes through xsputn or overflow,
    // which see the line ends.
    if (!flushEachLine_) {
        buffer_.resize(kBufferSize);
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
}

OutputBuffer::~OutputBuffer() { sync(); }

OutputBuffer::int_type OutputBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
    const char ch = traits_type::to_char_type(c);
    if (flushEachLine_)
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    // The put area is full here; drain empties it and resets pptr to the start, so the character
    // fits.
    if (!drain())
        return traits_type::eof();
    *pptr() = ch;
    pbump(1);
    return c;
}

std::streamsize OutputBuffer::xsputn(const char *s, std::streamsize n)
{
    if (!flushEachLine_)
        return std::streambuf::xsputn(s, n);
    line_.append(s, static_cast<std::size_t>(n));
    // All gathered text goes out once a newline arrives, including anything after that newline; if
    // the write fails, 0 characters are reported as taken.
    if (std::memchr(s, '\n', static_cast<std::size_t>(n)) && sync() != 0)
        return 0;
    return n;
}

int OutputBuffer::sync()
{
    if (flushEachLine_) {
        const bool written = writeAll(line_.data(), line_.size());
        line_.clear();
        return written ? 0 : -1;
    }
    return drain() ? 0 : -1;
}

bool OutputBuffer::drain()
{
    const bool written = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The put area is reset even when the write failed, so that text is dropped rather than sent
    // again.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

bool OutputBuffer::writeAll(const char *data, std::size_t size)
{
    // Once error_ is set no further write is tried, and every later call reports failure.
    while (size > 0 && error_ == 0) {
        const ssize_t n = ::write(fd_, data, size);
        // EINTR retries the same write, and a return of 0 loops without advancing.
        if (n < 0 && errno != EINTR)
            error_ = errno;
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        }
    }
    return error_ == 0;
}

} // namespace lexorama::cli
