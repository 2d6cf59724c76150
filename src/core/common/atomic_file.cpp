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

// A file whose mode gives no write permission is refused whoever runs the program (root
// included); one the user may not write for its owner or group is refused too.
bool writeProtected(const std::string &target, const struct stat &old)
{
    if ((old.st_mode & 0222) == 0)
        return true;
    return ::geteuid() != 0 && ::access(target.c_str(), W_OK) != 0 && errno == EACCES;
}

enum class Identity { Kept, NotKept, Failed };

// Gives the temporary file the owner, group and permission bits of the file it replaces (the
// mode after the owner: a change of owner clears the set-id bits). A user who may not give the
// file its old owner may still give it the old group when a member of it; a save that would
// change either is not made.
Identity copyIdentity(int fd, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (errno != EPERM)
            return Identity::Failed;
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM)
            return Identity::Failed;
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return Identity::Failed;
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid)
        return Identity::NotKept;
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? Identity::Kept : Identity::Failed;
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

std::string AtomicFile::writeProtectedMessage(const std::string &path)
{
    return "Файл " + path + " защищён от записи";
}

std::string AtomicFile::write(const std::string &path, std::string_view bytes)
{
    std::string target = path;
    if (const int error = resolveLinks(target))
        return systemError(path, error);

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && writeProtected(target, old))
        return writeProtectedMessage(path);
    std::string temp;
    const int fd = createTemporary(target, replacing ? 0600 : 0666, temp);
    if (fd < 0)
        return "Нельзя создать временный файл в папке " + folderOf(target) + ": " + std::strerror(errno);

    const Identity identity = replacing ? copyIdentity(fd, old) : Identity::Kept;
    const bool written = identity == Identity::Kept && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(temp.c_str());
        if (identity == Identity::NotKept)
            return "Файл " + path + " принадлежит другому владельцу или группе: сохранение сменило бы их";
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
