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

/// One thread's share of a round: its lines, what they gave, and the exception that stopped it.
struct Slice {
    std::vector<std::string> lines;
    std::string out;
    std::string err;
    std::exception_ptr failure;

    void run(const LineWork &work)
    {
        try {
            for (const std::string &line : lines)
                work(line, out, err);
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

/// Fills the slices with up to `batch` lines each; false when the input has no line left.
bool readRound(std::istream &in, std::vector<Slice> &slices, std::size_t batch)
{
    bool any = false;
    std::string line;
    for (Slice &slice : slices) {
        slice.lines.clear();
        slice.out.clear();
        slice.err.clear();
        slice.failure = nullptr;
        while (slice.lines.size() < batch && std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            slice.lines.push_back(std::move(line));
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
        for (std::size_t t = 1; t < threads && !slices[t].lines.empty(); ++t) {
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
