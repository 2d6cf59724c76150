/*
 * Reads a file into a LargeBuffer sized from fstat and records errno on failure instead of
 * throwing; a caller checks ok() before using data() or bytes(), and reason() turns the recorded
 * errno into text.
 */
#include "lexicon/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexorama::lexicon {

WholeFile WholeFile::read(const std::string &path, std::size_t maxSize)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // errno is copied into error_ before close runs, since close may set errno itself.
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        WholeFile failed(0);
        failed.error_ = errno;
        if (fd >= 0)
            ::close(fd);
        return failed;
    }
    const auto wanted = static_cast<std::size_t>(info.st_size);
    // An oversized file gets an empty buffer, so nothing is allocated and the read loop never
    // runs.
    WholeFile file(wanted > maxSize ? 0 : wanted);
    if (wanted > maxSize)
        file.error_ = EFBIG;
    while (file.ok() && file.size_ < wanted) {
        const ssize_t n = ::read(fd, file.buffer_.data() + file.size_, wanted - file.size_);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            file.error_ = errno;
        if (n <= 0)
            break; // an error, or the file got shorter
        file.size_ += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return file;
}

std::string WholeFile::reason() const
{
    return error_ == EFBIG ? "файл слишком велик для словаря" : std::strerror(error_);
}

} // namespace lexorama::lexicon
