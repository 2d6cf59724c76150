/*
 * Checks OutputBuffer, a stream buffer over a file descriptor that takes the descriptor and a
 * flag. With the flag false, text reaches the descriptor only on flush; with it true, each line
 * goes out as soon as its newline arrives. A Pipe with a non-blocking read end lets a test see
 * exactly what has been written so far, and a real file takes output far longer than one buffer. A
 * bad descriptor shows that the write error is kept and can be read back through error().
 */
#include "cli/commands/output_buffer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace lexorama::cli {
namespace {

/// A pipe whose reading end does not block: what the buffer has written so far.
class Pipe {
public:
    Pipe()
    {
        EXPECT_EQ(::pipe(fds_), 0);
        ::fcntl(fds_[0], F_SETFL, O_NONBLOCK);
    }
    ~Pipe()
    {
        ::close(fds_[0]);
        if (fds_[1] >= 0)
            ::close(fds_[1]);
    }
    int writeEnd() const { return fds_[1]; }
    std::string written()
    {
        std::string text;
        char chunk[256];
        // Loops until read returns 0 or -1; an empty non-blocking pipe gives -1, which ends the
        // loop, so each call drains only what arrived since the previous call.
        for (ssize_t n; (n = ::read(fds_[0], chunk, sizeof chunk)) > 0;)
            text.append(chunk, static_cast<std::size_t>(n));
        return text;
    }

private:
    int fds_[2] = {-1, -1};
};

TEST(OutputBuffer, PipeGetsTheTextOnlyWhenFlushed)
{
    Pipe pipe;
    OutputBuffer buffer(pipe.writeEnd(), false);
    std::ostream out(&buffer);
    out << "мама" << '\n' << "папа\n";
    out.put('x');
    // With the flag false, neither the newlines nor put push anything into the pipe.
    EXPECT_EQ(pipe.written(), "");
    out.flush();
    EXPECT_EQ(pipe.written(), "мама\nпапа\nx");
}

TEST(OutputBuffer, TerminalGetsEveryLineAsItEnds)
{
    Pipe pipe;
    OutputBuffer buffer(pipe.writeEnd(), true);
    std::ostream out(&buffer);
    out << "мама" << '\n';
    // With the flag true, the newline alone sends the line out, with no flush; text after it stays
    // held until the next newline or flush.
    EXPECT_EQ(pipe.written(), "мама\n");
    out << "па";
    out.put('\n');
    EXPECT_EQ(pipe.written(), "па\n");
    out << "unfinished";
    EXPECT_EQ(pipe.written(), "");
    out.flush();
    EXPECT_EQ(pipe.written(), "unfinished");
}

TEST(OutputBuffer, OutputLongerThanTheBufferArrivesWholeAndInOrder)
{
    test::TempDir dir;
    const std::string path = dir.file("out.txt");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    std::string expected;
    {
        // The buffer lives in an inner block and is destroyed before the descriptor is closed; the
        // test relies on that destruction writing out whatever is still held.
        OutputBuffer buffer(fd, false);
        std::ostream out(&buffer);
        // 30000 lines of at least 15 bytes each come to hundreds of kilobytes, so the buffer must
        // empty itself many times without losing or reordering text.
        for (int i = 0; i < 30000; ++i) {
            const std::string line = "строка " + std::to_string(i) + "\n";
            out << line;
            expected += line;
        }
    }
    ::close(fd);
    EXPECT_EQ(test::readFile(path), expected);
}

TEST(OutputBuffer, WriteErrorIsKept)
{
    // -1 is never an open descriptor, so the first write fails with EBADF.
    OutputBuffer buffer(-1, false);
    std::ostream out(&buffer);
    out << "text\n";
    out.flush();
    // The failed flush leaves the stream in a failed state as well as recording errno in the
    // buffer.
    EXPECT_FALSE(out.good());
    EXPECT_EQ(buffer.error(), EBADF) << std::strerror(buffer.error());
}

} // namespace
} // namespace lexorama::cli
