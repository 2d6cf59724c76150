#pragma once

#include "index/dictionary_rows.h"

#include <cstddef>
#include <deque>
#include <future>
#include <string>
#include <vector>

namespace lexorama::index {

/// Reads dictionaries in list order, a few files ahead of the caller on other threads, so that
/// parsing the next files overlaps with storing the rows of the current one.
class DictionaryQueue {
public:
    /// paths must outlive the queue.
    explicit DictionaryQueue(const std::vector<std::string> &paths, std::size_t ahead = 2)
        : paths_(paths), ahead_(ahead) {}

    /// The rows of the next file of the list; waits for them when they are still being read.
    DictionaryRows next();

private:
    void launch();

    const std::vector<std::string> &paths_;
    std::size_t ahead_;
    std::size_t launched_ = 0;
    std::deque<std::future<DictionaryRows>> pending_;
};

} // namespace lexorama::index
