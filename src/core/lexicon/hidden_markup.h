#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace lexorama::lexicon {

/// A count, by kind, of what a PLS file holds that the record fields do not show (kept for
/// saving all the same): "example elements", "attributes", "comments inside entries", ...
class HiddenMarkup {
public:
    void add(const std::string &kind, std::size_t count = 1);
    /// Kinds in the order they were first met, with their counts.
    const std::vector<std::pair<std::string, std::size_t>> &kinds() const { return kinds_; }
    bool empty() const { return kinds_.empty(); }

private:
    std::vector<std::pair<std::string, std::size_t>> kinds_;
};

} // namespace lexorama::lexicon
