/*
 * Writes a table to a recovery file and reads it back. The file holds a fixed first line, the
 * lexicon's path after its length in bytes, then the records as PLS bytes, all replaced in one
 * AtomicFile write. load checks each part of that layout before handing the PLS bytes to
 * PlsReader. exists and remove treat filesystem errors as no file and as done.
 */
#include "lexicon/recovery_file.h"

#include "common/atomic_file.h"
#include "lexicon/pls_writer.h"
#include "lexicon/whole_file.h"

#include <charconv>
#include <filesystem>

namespace lexorama::lexicon {

namespace {

// The first line; then the length of the lexicon's path in bytes on a line, the path and a line
// break; then the PLS file.
constexpr std::string_view kHeader = "Lexorama recovery 1\n";

// A reader result that carries only an error, for faults found before any PLS bytes are parsed.
PlsReader::Result failure(std::string error)
{
    PlsReader::Result result;
    result.error = std::move(error);
    return result;
}

} // namespace

bool RecoveryFile::exists() const
{
    std::error_code error;
    // The error_code overload keeps a failed query from throwing; such a failure reads as no file.
    return std::filesystem::is_regular_file(path_, error);
}

std::string RecoveryFile::save(const RecordTable &table, const std::string &lexiconPath) const
{
    std::string bytes(kHeader);
    bytes += std::to_string(lexiconPath.size()) + '\n' + lexiconPath + '\n';
    bytes += PlsWriter::writeAll(table, true, PlsWriter::today());
    return AtomicFile::write(path_, bytes);
}

RecoveryFile::Contents RecoveryFile::load() const
{
    const WholeFile file = WholeFile::read(path_);
    if (!file.ok())
        return {{}, failure("ERROR: " + path_ + ": " + file.reason())};
    std::string_view bytes = file.bytes();
    const std::string damaged = "ERROR: " + path_ + ": файл восстановления повреждён";
    if (!bytes.starts_with(kHeader))
        return {{}, failure(damaged)};
    bytes.remove_prefix(kHeader.size());
    std::size_t length = 0;
    // end marks the first byte after the digits. For an 8-byte path the rest starts "8\n": digits
    // is 1, the path is bytes 2 to 9, byte 10 must be a line break and the PLS bytes start at byte
    // 11.
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), length);
    const std::size_t digits = static_cast<std::size_t>(end - bytes.data());
    // The length is checked against the remaining size before either line break is indexed, so a
    // short or truncated file is reported as damaged.
    if (error != std::errc() || digits + 2 + length > bytes.size() || bytes[digits] != '\n'
        || bytes[digits + 1 + length] != '\n')
        return {{}, failure(damaged)};
    Contents contents;
    contents.lexiconPath = std::string(bytes.substr(digits + 1, length));
    contents.lexicon = PlsReader::readBytes(bytes.substr(digits + 2 + length), path_);
    return contents;
}

void RecoveryFile::remove() const
{
    std::error_code ignored; // a file that is already gone is what was wanted
    std::filesystem::remove(path_, ignored);
}

} // namespace lexorama::lexicon
