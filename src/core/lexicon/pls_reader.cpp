#include "lexicon/pls_reader.h"

#include "common/utf8.h"
#include "lexicon/large_buffer.h"
#include "lexicon/parse_arena.h"
#include "lexicon/pls_frame.h"
#include "lexicon/pls_tree_reader.h"
#include "lexicon/xml_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace lexorama::lexicon {

namespace {

constexpr std::size_t kMaxFileSize = std::size_t(1) << 31;
// A copy of the file's start is kept before the in-place parse takes the text apart, for the
// root's start tag.
constexpr std::size_t kStartCopy = 64 * 1024;

const char *describe(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_out_of_memory: return "недостаточно памяти";
    case pugi::status_unrecognized_tag: return "нераспознанная разметка";
    case pugi::status_bad_pi: return "ошибка в объявлении XML или инструкции обработки";
    case pugi::status_bad_comment: return "ошибка в комментарии";
    case pugi::status_bad_cdata: return "ошибка в разделе CDATA";
    case pugi::status_bad_doctype: return "ошибка в объявлении типа документа";
    case pugi::status_bad_pcdata: return "ошибка в тексте";
    case pugi::status_bad_start_element: return "ошибка в начальном теге";
    case pugi::status_bad_attribute: return "ошибка в атрибуте";
    case pugi::status_bad_end_element: return "ошибка в конечном теге";
    case pugi::status_end_element_mismatch: return "конечный тег не соответствует начальному";
    case pugi::status_no_document_element: return "нет корневого элемента";
    default: return "ошибка разбора XML";
    }
}

// text is the file as UTF-8, so characters count the same as in the file's own encoding; a
// byte-order mark is no character.
std::string errorAt(const std::string &name, std::string_view text, std::size_t offset, const std::string &what)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom) && offset >= bom.size()) {
        text.remove_prefix(bom.size());
        offset -= bom.size();
    }
    const utf8::Position p = utf8::positionOf(text, offset);
    return "ERROR: " + name + ": строка " + std::to_string(p.line) + ", позиция " + std::to_string(p.column)
        + ": " + what;
}

// The start tag whose name begins at nameOffset, as it stands, with CR LF line breaks. An
// empty-element tag loses its "/": the writer closes the root with an end tag.
std::string rawStartTag(std::string_view text, std::size_t nameOffset)
{
    char quote = 0;
    std::size_t end = nameOffset;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
    }
    if (end >= text.size())
        return {};
    std::string_view tag = text.substr(nameOffset - 1, end - nameOffset + 1);
    if (tag.ends_with('/'))
        tag.remove_suffix(1);
    std::string out;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (tag[i] == '\r' || tag[i] == '\n') {
            out += "\r\n";
            if (tag[i] == '\r' && i + 1 < tag.size() && tag[i + 1] == '\n')
                ++i;
        } else {
            out += tag[i];
        }
    }
    return out + '>';
}

using OriginalText = std::function<std::string()>;

bool isVersionNumber(std::string_view v) // "1." and digits
{
    return v.size() > 2 && v.starts_with("1.") && v.substr(2).find_first_not_of("0123456789") == std::string_view::npos;
}

bool isEncodingName(std::string_view v) // a Latin letter, then letters, digits, ".", "_", "-"
{
    const auto latin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (v.empty() || !latin(v[0]))
        return false;
    return std::all_of(v.begin(), v.end(), [&](char c) { return latin(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'; });
}

// The parser takes a declaration whose values are not what XML allows (an unclosed quote can
// swallow the text up to the next one); written back, such a declaration would break the file.
// Offset of the faulty declaration, if any.
std::optional<std::size_t> badDeclaration(const pugi::xml_document &doc, const char *text)
{
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_declaration)
            continue;
        const pugi::xml_attribute encoding = node.attribute("encoding");
        const pugi::xml_attribute standalone = node.attribute("standalone");
        const std::string_view sa = standalone.value();
        if (!isVersionNumber(node.attribute("version").value()) || (encoding && !isEncodingName(encoding.value()))
            || (standalone && sa != "yes" && sa != "no"))
            return static_cast<std::size_t>(node.name() - text);
    }
    return std::nullopt;
}

// Parses text (UTF-8) in place, with no copy of a large file; the original text is fetched again
// only to turn an error offset into line and column, or for a root start tag after a long prolog.
PlsReader::Result parseInPlace(char *text, std::size_t size, const std::string &name, const OriginalText &original)
{
    PlsReader::Result result;
    const std::string start(text, std::min(size, kStartCopy));
    const ParseArena arena(2 * size); // the nodes take less than twice the text; declared before doc
    pugi::xml_document doc;
    const unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_comments
        | pugi::parse_pi | pugi::parse_ws_pcdata_single | pugi::parse_declaration | pugi::parse_doctype
        | pugi::parse_wconv_attribute | pugi::parse_embed_pcdata;
    // The parser would take a NUL character for the end of the text and drop what follows.
    if (const void *nul = std::memchr(text, 0, size)) {
        const auto offset = static_cast<std::size_t>(static_cast<const char *>(nul) - text);
        result.error = errorAt(name, original(), offset, "недопустимый символ U+0000");
        return result;
    }
    const pugi::xml_parse_result parsed = doc.load_buffer_inplace(text, size, options, pugi::encoding_utf8);
    if (!parsed) {
        result.error = errorAt(name, original(), static_cast<std::size_t>(parsed.offset), describe(parsed.status));
        return result;
    }
    if (const auto bad = badDeclaration(doc, text)) {
        result.error = errorAt(name, original(), *bad, describe(pugi::status_bad_pi));
        return result;
    }
    result.records.reserve(size / 96); // a lexeme of the usual size takes about 100 bytes
    PlsTreeReader reader({text, size}, result);
    std::optional<std::size_t> badRootOffset;
    const auto rootStartTag = [&] {
        const auto nameOffset = static_cast<std::size_t>(doc.document_element().name() - text);
        std::string tag = rawStartTag(start, nameOffset);
        if (tag.empty())
            tag = rawStartTag(original(), nameOffset);
        // The tag is written back as it stands, so it must be valid text itself.
        if (const std::size_t bad = utf8::findInvalid(tag); bad != std::string_view::npos)
            badRootOffset = nameOffset - 1 + bad;
        return tag;
    };
    const bool read = reader.read(doc, rootStartTag);
    if (!read || badRootOffset) {
        const std::size_t offset = badRootOffset.value_or(reader.badOffset());
        result = PlsReader::Result();
        result.error = errorAt(name, original(), offset, "недопустимая последовательность UTF-8");
    }
    return result;
}

// bytes are the file's: brought to UTF-8 first when they are in another encoding.
PlsReader::Result parseBytes(char *bytes, std::size_t size, const std::string &name,
                             const std::function<std::string()> &originalBytes)
{
    Utf8Text utf8 = convertToUtf8({bytes, size});
    const auto original = [&originalBytes] {
        std::string again = originalBytes();
        Utf8Text converted = convertToUtf8(again);
        return converted.converted ? std::move(converted.text) : again;
    };
    if (!utf8.error.empty()) {
        PlsReader::Result result;
        result.error = "ERROR: " + name + ": " + utf8.error;
        return result;
    }
    if (utf8.converted)
        return parseInPlace(utf8.text.data(), utf8.text.size(), name, original);
    return parseInPlace(bytes, size, name, original);
}

struct FileBytes {
    LargeBuffer buffer;
    std::size_t size = 0;
};

std::optional<FileBytes> readWhole(const std::string &path, std::string &error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        error = "ERROR: " + path + ": " + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::size_t>(info.st_size) > kMaxFileSize) {
        error = "ERROR: " + path + ": файл слишком велик для словаря";
        ::close(fd);
        return std::nullopt;
    }
    const auto wanted = static_cast<std::size_t>(info.st_size);
    FileBytes file {LargeBuffer(wanted), 0};
    while (file.size < wanted) {
        const ssize_t n = ::read(fd, file.buffer.data() + file.size, wanted - file.size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = "ERROR: " + path + ": " + std::strerror(errno);
        if (n <= 0)
            break; // an error, or the file got shorter
        file.size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!error.empty())
        return std::nullopt;
    return file;
}

} // namespace

PlsReader::Result PlsReader::readFile(const std::string &path)
{
    Result result;
    std::optional<FileBytes> file = readWhole(path, result.error);
    if (!file)
        return result;
    return parseBytes(file->buffer.data(), file->size, path, [&path] {
        std::string ignored;
        std::optional<FileBytes> again = readWhole(path, ignored);
        return again ? std::string(again->buffer.data(), again->size) : std::string();
    });
}

PlsReader::Result PlsReader::readBytes(std::string_view bytes, const std::string &name)
{
    std::string work(bytes);
    return parseBytes(work.data(), work.size(), name, [bytes] { return std::string(bytes); });
}

} // namespace lexorama::lexicon
