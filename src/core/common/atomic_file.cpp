#include "common/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace lexorama {

namespace {

// The kernel's own limit on symbolic links followed while resolving one path.
constexpr int maxLinkHops = 40;

std::string systemError(const std::string &path, int error)
{
    return path + ": " + std::strerror(error);
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows a chain of symbolic links to the file a save must replace. The last target need not
// exist yet (saving through a dangling link creates it). Returns 0 or the errno of the failure.
int resolveLinks(std::string &path)
{
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return 0;
        std::string target(static_cast<std::size_t>(link.st_size) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            return errno;
        if (static_cast<std::size_t>(n) >= target.size())
            return ENAMETOOLONG; // the link changed while we read it
        target.resize(static_cast<std::size_t>(n));
        path = target.starts_with('/') ? target : folderOf(path) + "/" + target;
    }
    return ELOOP;
}

std::string randomSuffix()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::string suffix(6, ' ');
    for (char &c : suffix)
        c = letters[random() % (sizeof letters - 1)];
    return suffix;
}

// Creates "<target>.XXXXXX" with the given permissions (filtered by the umask, like any new file).
int createTemporary(const std::string &target, mode_t mode, std::string &temp)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target + "." + randomSuffix();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives the temporary file the owner, group and permission bits of the file it replaces. Changing
// the owner is allowed to fail (only root may give a file away); the permission bits are not.
bool copyIdentity(int fd, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
        return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::string AtomicFile::write(const std::string &path, std::string_view bytes)
{
    std::string target = path;
    if (const int error = resolveLinks(target))
        return systemError(path, error);

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    std::string temp;
    const int fd = createTemporary(target, replacing ? 0600 : 0666, temp);
    if (fd < 0)
        return "Нельзя создать временный файл в папке " + folderOf(target) + ": " + std::strerror(errno);

    const bool written = (!replacing || copyIdentity(fd, old)) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(temp.c_str());
        return systemError(path, error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return systemError(path, error);
    }
    return {};
}

} // namespace lexorama
