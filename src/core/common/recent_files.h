#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lexorama {

/// The files opened or saved last, most recent first: no path twice, no empty path, at most
/// kLimit of them.
class RecentFiles {
public:
    static constexpr std::size_t kLimit = 10;

    /// A list as stored with the settings; duplicates and empty lines are dropped, the rest cut
    /// to kLimit.
    explicit RecentFiles(const std::vector<std::string> &paths = {});

    /// Puts path first, taking it out of its old place.
    void add(const std::string &path);
    void remove(const std::string &path);
    const std::vector<std::string> &paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
};

} // namespace lexorama
