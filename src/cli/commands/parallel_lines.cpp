#include "cli/commands/parallel_lines.h"

#include <algorithm>
#include <exception>
#include <istream>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

namespace lexorama::cli {

namespace {

/// One thread's share of a round: its lines, what they gave, and the exception that stopped
/// it. A cache line of its own, since two threads write into neighbouring slices.
struct alignas(64) Slice {
    std::vector<std::string> lines; // the first `count` are this round's (the rest keep their memory)
    std::size_t count = 0;
    std::string out;
    std::string err;
    std::exception_ptr failure;

    void run(const LineWork &work)
    {
        try {
            for (std::size_t i = 0; i < count; ++i)
                work(lines[i], out, err);
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

/// Fills the slices with up to `batch` lines each; false when the input has no line left.
bool readRound(std::istream &in, std::vector<Slice> &slices, std::size_t batch)
{
    bool any = false;
    for (Slice &slice : slices) {
        slice.count = 0;
        slice.out.clear();
        slice.err.clear();
        slice.failure = nullptr;
        while (slice.count < batch) {
            if (slice.count == slice.lines.size())
                slice.lines.emplace_back();
            std::string &line = slice.lines[slice.count];
            if (!std::getline(in, line))
                break;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            ++slice.count;
            any = true;
        }
    }
    return any;
}

} // namespace

void forEachLineInParallel(std::istream &in, std::ostream &out, std::ostream &err, std::size_t threads,
                           std::size_t batch, const std::function<LineWork(std::size_t thread)> &makeWork)
{
    threads = std::max<std::size_t>(threads, 1);
    std::vector<LineWork> works;
    for (std::size_t t = 0; t < threads; ++t)
        works.push_back(makeWork(t));
    std::vector<Slice> slices(threads);
    while (readRound(in, slices, std::max<std::size_t>(batch, 1))) {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threads && slices[t].count != 0; ++t) {
            try {
                helpers.emplace_back([&slice = slices[t], &work = works[t]] { slice.run(work); });
            } catch (const std::system_error &) { // no thread to be had: do its share here
                slices[t].run(works[t]);
            }
        }
        slices[0].run(works[0]);
        helpers.clear(); // joins
        for (const Slice &slice : slices) {
            err << slice.err;
            out << slice.out;
            if (slice.failure)
                std::rethrow_exception(slice.failure);
        }
    }
}

} // namespace lexorama::cli
