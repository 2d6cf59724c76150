#include "common/recent_files.h"

#include <algorithm>

namespace lexorama {

RecentFiles::RecentFiles(const std::vector<std::string> &paths)
{
    for (const std::string &path : paths)
        if (!path.empty() && paths_.size() < kLimit && std::find(paths_.begin(), paths_.end(), path) == paths_.end())
            paths_.push_back(path);
}

void RecentFiles::add(const std::string &path)
{
    if (path.empty())
        return;
    remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kLimit)
        paths_.resize(kLimit);
}

void RecentFiles::remove(const std::string &path)
{
    std::erase(paths_, path);
}

} // namespace lexorama
