#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace lexorama::cli {

/// What is done with one line of input: what it gives for standard output and for standard
/// error is appended to out and err.
using LineWork = std::function<void(const std::string &line, std::string &out, std::string &err)>;

/// Runs work on every line of in (without its line break and a trailing carriage return) on
/// `threads` threads, each with the work makeWork(thread) gives (thread 0 is the calling
/// one), `batch` lines per thread at a time; writes what they give to out and err in input
/// order, the error text of a batch before its output. Work that throws stops the run once
/// everything before its line is written, and the exception is thrown again here. With one
/// thread and a batch of one line, every line is answered before the next is read.
void forEachLineInParallel(std::istream &in, std::ostream &out, std::ostream &err, std::size_t threads,
                           std::size_t batch, const std::function<LineWork(std::size_t thread)> &makeWork);

} // namespace lexorama::cli
