#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

namespace lexorama::cli {

/// The command line's standard output: a large buffer in front of a file descriptor, written
/// when full and at the end, so that a command printing a line per word does not make a
/// system call per line. With flushEachLine (standard output is a terminal) every line is
/// written as soon as it ends, so interactive use sees each answer at once.
class OutputBuffer : public std::streambuf {
public:
    OutputBuffer(int fd, bool flushEachLine);
    ~OutputBuffer() override;
    OutputBuffer(const OutputBuffer &) = delete;
    OutputBuffer &operator=(const OutputBuffer &) = delete;

    /// The errno of the first failed write, 0 while every write succeeded.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *s, std::streamsize n) override;
    int sync() override;

private:
    bool writeAll(const char *data, std::size_t size);
    bool drain();

    int fd_;
    bool flushEachLine_;
    std::vector<char> buffer_; // the put area when whole blocks are written
    std::string line_;         // the unfinished line when lines are written one by one
    int error_ = 0;
};

} // namespace lexorama::cli
