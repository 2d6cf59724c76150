// Processor time for the benchmarks: other work on the machine does not count.
#pragma once

#include <algorithm>
#include <ctime>
#include <functional>

namespace lexorama::bench {

/// Processor time of this process so far, in seconds.
inline double cpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The shortest processor time of runs runs of job; prepare, when given, runs untimed before
/// each run.
inline double bestSeconds(int runs, const std::function<void()> &job, const std::function<void()> &prepare = {})
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        const double start = cpuSeconds();
        job();
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

} // namespace lexorama::bench
