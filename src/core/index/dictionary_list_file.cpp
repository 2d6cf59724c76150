#include "index/dictionary_list_file.h"

#include "common/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace lexorama::index {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

} // namespace

std::vector<std::string> DictionaryListFile::parse(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::string DictionaryListFile::text(const std::vector<std::string> &paths)
{
    std::string bytes;
    for (const std::string &path : paths) {
        bytes += path;
        bytes += '\n';
    }
    return bytes;
}

DictionaryListFile::ReadResult DictionaryListFile::read(const std::string &path)
{
    const auto failed = [&path] { return ReadResult{{}, "ERROR: " + path + ": " + std::strerror(errno)}; };
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return failed();
    std::string bytes;
    char chunk[65536];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get()))
        bytes.append(chunk, n);
    if (std::ferror(file.get()))
        return failed();
    return {parse(bytes), {}};
}

std::string DictionaryListFile::write(const std::string &path, const std::vector<std::string> &paths)
{
    return AtomicFile::write(path, text(paths));
}

} // namespace lexorama::index
