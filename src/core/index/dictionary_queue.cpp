/*
 * Keeps up to ahead dictionary reads in flight as futures and returns their rows in list order:
 * each next() first tops the queue up, then waits on the oldest.
 */
#include "index/dictionary_queue.h"

#include <algorithm>
#include <system_error>

namespace lexorama::index {

DictionaryRows DictionaryQueue::next()
{
    // An ahead of 0 still launches one read; next() must not be called more times than there are
    // paths.
    while (launched_ < paths_.size() && pending_.size() < std::max<std::size_t>(ahead_, 1))
        launch();
    DictionaryRows rows = pending_.front().get();
    pending_.pop_front();
    return rows;
}

void DictionaryQueue::launch()
{
    const std::string &path = paths_[launched_++];
    try {
        pending_.push_back(std::async(std::launch::async, &DictionaryRows::fromFile, std::cref(path)));
    } catch (const std::system_error &) { // no thread to be had: read when asked for
        pending_.push_back(std::async(std::launch::deferred, &DictionaryRows::fromFile, std::cref(path)));
    }
}

} // namespace lexorama::index
