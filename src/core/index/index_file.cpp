#include "index/index_file.h"

#include "common/atomic_file.h"

#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

namespace lexorama::index {
namespace {

constexpr std::size_t kInputChunk = 65536;
constexpr std::size_t kOutputChunk = 16384;

/// Inflates a zlib stream fed in pieces, keeping what comes out.
class Inflater {
public:
    explicit Inflater(std::size_t maxOutput) : maxOutput_(maxOutput)
    {
        started_ = inflateInit(&stream_) == Z_OK;
    }
    ~Inflater()
    {
        if (started_)
            inflateEnd(&stream_);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    /// Empty while all is well; otherwise why the stream was refused.
    std::string feed(const char *bytes, std::size_t size)
    {
        if (!started_)
            return "Cannot start zlib decompression.";
        if (finished_)
            return size == 0 ? std::string() : "Bytes follow the end of the zlib stream.";
        stream_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes));
        stream_.avail_in = static_cast<uInt>(size);
        while (stream_.avail_in > 0 && !finished_) {
            if (std::string error = inflateChunk(); !error.empty())
                return error;
        }
        return stream_.avail_in > 0 ? "Bytes follow the end of the zlib stream." : std::string();
    }

    bool finished() const { return finished_; }
    std::string takeOutput() { return std::move(output_); }

private:
    std::string inflateChunk()
    {
        std::array<char, kOutputChunk> piece;
        stream_.next_out = reinterpret_cast<Bytef *>(piece.data());
        stream_.avail_out = static_cast<uInt>(piece.size());
        const int status = inflate(&stream_, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return std::string("Not a valid zlib stream (")
                   + (stream_.msg ? stream_.msg : zError(status)) + ").";
        const std::size_t produced = piece.size() - stream_.avail_out;
        if (produced > maxOutput_ - output_.size())
            return "The zlib stream inflates to more than " + std::to_string(maxOutput_) + " bytes.";
        output_.append(piece.data(), produced);
        finished_ = status == Z_STREAM_END;
        return {};
    }

    z_stream stream_ {};
    std::size_t maxOutput_;
    std::string output_;
    bool started_ = false;
    bool finished_ = false;
};

/// The inflated content of the file, or why it could not be had.
std::optional<std::string> inflateFile(const std::string &path, std::size_t maxImageSize, std::string &error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    Inflater inflater(maxImageSize);
    std::array<char, kInputChunk> chunk;
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = std::strerror(errno);
        else
            error = inflater.feed(chunk.data(), static_cast<std::size_t>(n));
        total += n > 0 ? static_cast<std::size_t>(n) : 0;
        if (n <= 0 || !error.empty())
            break;
    }
    ::close(fd);
    if (error.empty() && !inflater.finished())
        error = total == 0 ? "The file is empty." : "The zlib stream is truncated.";
    if (!error.empty())
        return std::nullopt;
    return inflater.takeOutput();
}

std::optional<std::string> compress(const std::string &bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(bytes.data()),
                  bytes.size(), Z_BEST_COMPRESSION)
        != Z_OK)
        return std::nullopt;
    out.resize(size);
    return out;
}

} // namespace

std::string IndexFile::save(const Dbf7Table &table, const std::string &path)
{
    const std::optional<std::string> stream = compress(table.image());
    if (!stream)
        return path + ": The dictionary index could not be compressed.";
    return AtomicFile::write(path, *stream);
}

Dbf7Table::ReadResult IndexFile::load(const std::string &path, std::size_t maxImageSize)
{
    Dbf7Table::ReadResult result;
    std::optional<std::string> image = inflateFile(path, maxImageSize, result.error);
    if (!image) {
        result.error = path + ": " + result.error;
        return result;
    }
    result = Dbf7Table::fromImage(*image);
    if (!result.ok())
        result.error = path + ": " + result.error;
    return result;
}

} // namespace lexorama::index
