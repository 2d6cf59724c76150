#include "common/atomic_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <grp.h>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace lexorama {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const std::string &path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::size_t entriesIn(const std::string &folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(AtomicFile, ReplacesTheContentsAndLeavesNoTemporaryFile)
{
    test::TempDir dir;
    test::writeFile(dir.file("a.pls"), "old");
    ASSERT_EQ(AtomicFile::write(dir.file("a.pls"), "new"), "");
    EXPECT_EQ(test::readFile(dir.file("a.pls")), "new");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(AtomicFile, SavingThroughSymbolicLinksReplacesTheFinalTarget)
{
    test::TempDir dir;
    fs::create_directory(dir.file("real"));
    test::writeFile(dir.file("real/lexicon.pls"), "old");
    fs::create_symlink("real/lexicon.pls", dir.file("relative"));         // relative link
    fs::create_symlink(dir.file("relative"), dir.file("absolute"));       // link to a link
    fs::create_symlink("real/not-yet.pls", dir.file("dangling"));

    ASSERT_EQ(AtomicFile::write(dir.file("absolute"), "new"), "");
    ASSERT_EQ(AtomicFile::write(dir.file("dangling"), "created"), "");

    EXPECT_TRUE(fs::is_symlink(dir.file("absolute")));
    EXPECT_TRUE(fs::is_symlink(dir.file("relative")));
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling")));
    EXPECT_EQ(test::readFile(dir.file("real/lexicon.pls")), "new");
    EXPECT_EQ(test::readFile(dir.file("real/not-yet.pls")), "created");
    EXPECT_EQ(entriesIn(dir.file("real")), 2u);
}

TEST(AtomicFile, ALinkLoopIsReportedAndNothingIsWritten)
{
    test::TempDir dir;
    fs::create_symlink("b", dir.file("a"));
    fs::create_symlink("a", dir.file("b"));
    EXPECT_EQ(AtomicFile::write(dir.file("a"), "x"), dir.file("a") + ": " + std::strerror(ELOOP));
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

TEST(AtomicFile, TheReplacedFileKeepsItsPermissionBits)
{
    const ScopedUmask umask(022);
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}, mode_t{0755}}) {
        test::TempDir dir;
        test::writeFile(dir.file("a.pls"), "old");
        ASSERT_EQ(::chmod(dir.file("a.pls").c_str(), mode), 0);
        ASSERT_EQ(AtomicFile::write(dir.file("a.pls"), "new"), "");
        EXPECT_EQ(modeOf(dir.file("a.pls")), mode) << std::oct << mode;
    }
}

TEST(AtomicFile, ANewFileFollowsTheUmask)
{
    for (const auto &[mask, expected] : {std::pair<mode_t, mode_t>{022, 0644}, {027, 0640}, {077, 0600}, {002, 0664}}) {
        test::TempDir dir;
        const ScopedUmask umask(mask);
        ASSERT_EQ(AtomicFile::write(dir.file("new.pls"), "x"), "");
        EXPECT_EQ(modeOf(dir.file("new.pls")), expected) << "umask " << std::oct << mask;
    }
}

TEST(AtomicFile, TheReplacedFileKeepsItsOwnerAndGroupWhereAllowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file owned by someone else";
    test::TempDir dir;
    test::writeFile(dir.file("a.pls"), "old");
    ASSERT_EQ(::chown(dir.file("a.pls").c_str(), 65534, 65534), 0);
    ASSERT_EQ(AtomicFile::write(dir.file("a.pls"), "new"), "");
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("a.pls").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
}

// Refused by the mode bits alone, so also when the tests run as root; through a link as well.
TEST(AtomicFile, AWriteProtectedFileIsRefusedAndLeftUntouched)
{
    for (const mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0555}, mode_t{0000}}) {
        for (const bool throughLink : {false, true}) {
            test::TempDir dir;
            test::writeFile(dir.file("a.pls"), "old");
            ASSERT_EQ(::chmod(dir.file("a.pls").c_str(), mode), 0);
            const std::string path = throughLink ? dir.file("link.pls") : dir.file("a.pls");
            if (throughLink)
                fs::create_symlink("a.pls", path);
            EXPECT_EQ(AtomicFile::write(path, "new"), "Файл " + path + " защищён от записи");
            EXPECT_EQ(test::readFile(dir.file("a.pls")), "old");
            EXPECT_EQ(modeOf(dir.file("a.pls")), mode);
            EXPECT_EQ(entriesIn(dir.path()), throughLink ? 2u : 1u);
        }
    }
}

// What an unprivileged user must not do by replacing a file in a folder open to all: take over
// another user's file it may not write, or give a file it owns another group. Each save runs in
// a child that drops to the user "nobody" (65534) when the tests run as root, and exits 0 when the
// message is as expected and the file untouched, owner and group included.
TEST(AtomicFileDeathTest, AnUnprivilegedUserChangesNoOwnerOrGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make files of other users";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char *name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        std::string expected; // after the path
    };
    const std::vector<Case> cases = {
        {"another user's file", 0, 0, 0644, " защищён от записи"},
        {"own file of a group the user is not in", 65534, 0, 0664,
         " принадлежит другому владельцу или группе: сохранение сменило бы их"},
    };
    for (const Case &c : cases) {
        test::TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
        const std::string path = dir.file("a.pls");
        test::writeFile(path, "old");
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const auto saveAsNobody = [&] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                std::_Exit(2);
            const std::string error = AtomicFile::write(path, "new");
            struct stat st {};
            if (error != "Файл " + path + c.expected || test::readFile(path) != "old" || entriesIn(dir.path()) != 1
                || ::stat(path.c_str(), &st) != 0 || st.st_uid != c.owner || st.st_gid != c.group) {
                std::fprintf(stderr, "got: %s\n", error.c_str());
                std::_Exit(1);
            }
            std::_Exit(0);
        };
        EXPECT_EXIT(saveAsNobody(), testing::ExitedWithCode(0), "") << c.name;
    }
}

TEST(AtomicFile, APathThatIsNotUtf8Works)
{
    test::TempDir dir;
    const std::string path = dir.file("\xCF\xF0\xE8\xEC\xE5\xF0 \xFF.pls"); // "Пример" in Windows-1251
    ASSERT_EQ(AtomicFile::write(path, "one"), "");
    ASSERT_EQ(AtomicFile::write(path, "two"), "");
    EXPECT_EQ(test::readFile(path), "two");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// A writable file in a folder the user may not write to. Root ignores folder permissions, so the
// save runs in a child process that drops to the unprivileged user "nobody" first when the tests run
// as root. The child exits 0 when the message and the untouched folder are as expected.
TEST(AtomicFileDeathTest, AFolderThatTakesNoNewFileIsNamedAndNothingChanges)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test::TempDir dir;
    const std::string folder = dir.file("locked");
    const std::string path = folder + "/a.pls";
    fs::create_directory(folder);
    test::writeFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    const auto saveAsUnprivilegedUser = [&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            std::_Exit(2);
        const std::string error = AtomicFile::write(path, "new");
        const std::string expected =
            "Нельзя создать временный файл в папке " + folder + ": " + std::strerror(EACCES);
        if (error != expected || test::readFile(path) != "old" || entriesIn(folder) != 1) {
            std::fprintf(stderr, "got: %s\n", error.c_str());
            std::_Exit(1);
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(saveAsUnprivilegedUser(), testing::ExitedWithCode(0), "");
    ::chmod(folder.c_str(), 0755);
}

} // namespace
} // namespace lexorama
