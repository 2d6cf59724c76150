#include "common/same_file.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace lexorama {

bool sameFile(const std::string &a, const std::string &b)
{
    struct stat first {};
    struct stat second {};
    const bool firstExists = ::stat(a.c_str(), &first) == 0;
    const bool secondExists = ::stat(b.c_str(), &second) == 0;
    if (firstExists && secondExists)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    if (firstExists != secondExists)
        return false;
    std::error_code error;
    const auto normal = [&error](const std::string &path) { return std::filesystem::weakly_canonical(path, error); };
    return normal(a) == normal(b) && !error;
}

} // namespace lexorama
