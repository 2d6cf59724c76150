/*
 * Saves the dictionary index as one zlib stream of its dBASE image and loads it back. save feeds
 * the image piece by piece into a Deflater and writes the result atomically; load reads the whole
 * file, fromBytes inflates it with an Inflater bounded by maxImageSize, and fromImage hands the
 * image to the dBASE reader, then checks the index's fields and the full-text trailer. Errors come
 * back as text, with the path in front only in load.
 */
#include "index/index_file.h"

#include "common/atomic_file.h"
#include "common/huge_pages.h"
#include "index/dbf7_layout.h"
#include "index/dictionary_index_table.h"
#include "index/full_texts_block.h"
#include "lexicon/whole_file.h"

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace lexorama::index {
namespace {

namespace layout = dbf7_layout;

// The first output buffer of both directions; the Deflater also grows by at least this much per
// round.
constexpr std::size_t kFirstOutput = 64 * 1024;
// Deflate cannot shrink anything by more than this: no damaged header may make us reserve more.
constexpr std::size_t kMaxDeflateRatio = 1032;

/// The size of the whole image as its dBASE header states it, once the header's first bytes
/// are at hand; 0 when they are not.
std::size_t statedImageSize(std::string_view start)
{
    if (start.size() < layout::kRecordLength + 2)
        return 0;
    const auto at = [start](std::size_t i) { return std::size_t{static_cast<unsigned char>(start[i])}; };
    const std::size_t records = at(layout::kRecordCount) | at(layout::kRecordCount + 1) << 8
        | at(layout::kRecordCount + 2) << 16 | at(layout::kRecordCount + 3) << 24;
    const std::size_t header = at(layout::kHeaderLength) | at(layout::kHeaderLength + 1) << 8;
    const std::size_t record = at(layout::kRecordLength) | at(layout::kRecordLength + 1) << 8;
    // Header, records times record length, plus one byte for the end-of-file mark: a header of 161
    // bytes and 1000 records of 131 bytes give 131162. A trailer after the mark is not counted;
    // growth then goes on by doubling.
    return header + records * record + 1;
}

/// Inflates a whole zlib stream straight into one buffer, which is sized by the image's header
/// when it can be.
class Inflater {
public:
    Inflater(std::string_view input, std::size_t maxOutput) : maxOutput_(maxOutput)
    {
        // A failed inflateInit is remembered: run then refuses, and the destructor skips
        // inflateEnd.
        started_ = inflateInit(&stream_) == Z_OK;
        stream_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.data()));
        stream_.avail_in = static_cast<uInt>(input.size());
        // One byte over the limit tells a stream that goes past it from one that just fills it.
        bound_ = std::min(maxOutput_ + 1, input.size() * kMaxDeflateRatio + kFirstOutput);
    }
    ~Inflater()
    {
        if (started_)
            inflateEnd(&stream_);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    /// Empty when the stream inflated whole; otherwise why it was refused.
    std::string run()
    {
        if (!started_)
            return "Не удалось начать распаковку zlib.";
        for (;;) {
            // A full buffer grows; once it has reached bound_ it cannot, and a stream that still
            // produces is too large.
            if (produced_ == output_.size() && !grow())
                return tooLarge();
            stream_.next_out = reinterpret_cast<Bytef *>(output_.data() + produced_);
            // avail_out is 32-bit, so one call gets at most 1 GiB of room and the loop goes on for
            // the rest.
            stream_.avail_out = static_cast<uInt>(std::min<std::size_t>(output_.size() - produced_, 1u << 30));
            const uInt room = stream_.avail_out;
            const int status = inflate(&stream_, Z_NO_FLUSH);
            // Counts what this call wrote out of the room it had.
            produced_ += room - stream_.avail_out;
            if (produced_ > maxOutput_)
                return tooLarge();
            // Bytes left after the stream's end are refused, not ignored.
            if (status == Z_STREAM_END)
                return stream_.avail_in > 0 ? "После конца потока zlib есть лишние байты." : std::string();
            // Z_BUF_ERROR with no input left means the stream ended early; with input left, the
            // loop goes on.
            if (status == Z_BUF_ERROR && stream_.avail_in == 0)
                return "Поток zlib обрезан.";
            if (status != Z_OK && status != Z_BUF_ERROR)
                return std::string("Это не поток zlib, или он повреждён (") + (stream_.msg ? stream_.msg : zError(status)) + ").";
        }
    }

    std::string takeOutput()
    {
        // Cuts the buffer to the bytes produced before handing it over.
        output_.resize(produced_);
        return std::move(output_);
    }

private:
    std::string tooLarge() const
    {
        return "Поток zlib распаковывается больше чем в " + std::to_string(maxOutput_) + " байт.";
    }

    bool grow()
    {
        if (output_.size() >= bound_)
            return false;
        std::size_t wanted = std::max(2 * output_.size(), kFirstOutput);
        // Only once, after the first bytes arrive, the header's stated size may enlarge the
        // buffer, so a typical image needs little further growth.
        if (!sizedByHeader_ && produced_ > 0) {
            sizedByHeader_ = true;
            wanted = std::max(wanted, statedImageSize({output_.data(), produced_}));
        }
        // Never past bound_, so a damaged header cannot make it reserve more than the input could
        // inflate to.
        wanted = std::min(wanted, bound_);
        reserveWithHugePages(output_, wanted);
        output_.resize(wanted);
        return true;
    }

    z_stream stream_ {};
    std::size_t maxOutput_;
    // The limit plus one, or the input times deflate's best ratio plus a first buffer, whichever
    // is smaller: 100 input bytes allow at most 168736 bytes of output.
    std::size_t bound_ = 0;
    std::string output_;
    std::size_t produced_ = 0;
    bool started_ = false;
    bool sizedByHeader_ = false;
};

/// Deflates pieces at the best compression into one zlib stream.
class Deflater {
public:
    Deflater()
    {
        // Level 9 as always; the larger hash table (memory level 9) finds the same matches sooner.
        started_ = deflateInit2(&stream_, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater()
    {
        if (started_)
            deflateEnd(&stream_);
    }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    bool add(std::string_view piece) { return started_ && run(piece, Z_NO_FLUSH); }
    bool finish() { return started_ && run({}, Z_FINISH); }
    const std::string &output() const { return output_; }

private:
    bool run(std::string_view piece, int flush)
    {
        stream_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.data()));
        stream_.avail_in = static_cast<uInt>(piece.size());
        int status = Z_OK;
        do {
            const std::size_t used = output_.size();
            // Grows by at least kFirstOutput, or up to the capacity already held; the resize after
            // deflate shrinks it back to what was written.
            output_.resize(std::max(used + kFirstOutput, output_.capacity()));
            stream_.next_out = reinterpret_cast<Bytef *>(output_.data() + used);
            stream_.avail_out = static_cast<uInt>(output_.size() - used);
            status = deflate(&stream_, flush);
            output_.resize(output_.size() - stream_.avail_out);
        } while (status == Z_OK && (stream_.avail_in > 0 || (flush == Z_FINISH)));
        // Finishing succeeds only at Z_STREAM_END; otherwise Z_BUF_ERROR, which means no progress
        // was possible, also counts as success.
        return flush == Z_FINISH ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR;
    }

    z_stream stream_ {};
    std::string output_;
    bool started_ = false;
};

} // namespace

std::string IndexFile::save(const Dbf7Table &table, const std::string &path)
{
    Deflater deflater;
    bool ok = true;
    // After a failed piece, ok stays false and every later piece is skipped.
    table.writeImage([&](std::string_view piece) {
        // zlib counts input in 32 bits: a large piece goes in parts.
        for (std::size_t at = 0; ok && at < piece.size(); at += 1u << 30)
            ok = deflater.add(piece.substr(at, 1u << 30));
    });
    // On failure nothing is written, so an existing file stays as it was.
    if (!ok || !deflater.finish())
        return path + ": не удалось сжать индекс словарей.";
    return AtomicFile::write(path, deflater.output());
}

Dbf7Table::ReadResult IndexFile::load(const std::string &path, std::size_t maxImageSize)
{
    const lexicon::WholeFile file = lexicon::WholeFile::read(path);
    Dbf7Table::ReadResult result;
    if (!file.ok())
        result.error = file.reason();
    else
        result = fromBytes(file.bytes(), maxImageSize);
    // Every error, whether from reading or from decoding, gets the path in front.
    if (!result.ok())
        result.error = path + ": " + result.error;
    return result;
}

Dbf7Table::ReadResult IndexFile::fromBytes(std::string_view bytes, std::size_t maxImageSize)
{
    Dbf7Table::ReadResult result;
    // An empty file is refused before zlib sees it, with its own message.
    if (bytes.empty()) {
        result.error = "Файл пуст.";
        return result;
    }
    Inflater inflater(bytes, maxImageSize);
    result.error = inflater.run();
    if (!result.error.empty())
        return result;
    return fromImage(inflater.takeOutput());
}

Dbf7Table::ReadResult IndexFile::fromImage(std::string image)
{
    Dbf7Table::ReadResult result = Dbf7Table::fromOwnedImage(std::move(image));
    if (!result.ok())
        return result;
    // A valid dBASE image is still refused when it lacks the index's fields or its full-text block
    // is damaged; a trailer without the block passes.
    result.error = dictionaryIndexLayoutError(*result.table);
    if (result.error.empty())
        result.error = FullTextsBlock::decode(*result.table).error;
    // On any error the table is dropped, so the result holds either a table or an error, never
    // both.
    if (!result.error.empty())
        result.table.reset();
    return result;
}

} // namespace lexorama::index
