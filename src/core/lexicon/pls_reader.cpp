#include "lexicon/pls_reader.h"

#include "common/utf8.h"
#include "lexicon/pls_frame.h"
#include "lexicon/pls_tree_reader.h"
#include "lexicon/xml_encoding.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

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

// Parses work (UTF-8 by then) in place, with no copy of a large file; the original text is
// fetched again only to turn an error offset into line and column, or for a long prolog.
PlsReader::Result parseInPlace(std::string &work, const std::string &name, const OriginalText &original)
{
    PlsReader::Result result;
    if (std::string problem = convertToUtf8(work); !problem.empty()) {
        result.error = "ERROR: " + name + ": " + problem;
        return result;
    }
    const std::string start = work.substr(0, kStartCopy);
    const char *const base = work.data();
    pugi::xml_document doc;
    const unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_comments
        | pugi::parse_pi | pugi::parse_ws_pcdata_single | pugi::parse_declaration | pugi::parse_doctype
        | pugi::parse_wconv_attribute;
    const pugi::xml_parse_result parsed = doc.load_buffer_inplace(work.data(), work.size(), options,
                                                                  pugi::encoding_utf8);
    if (!parsed) {
        result.error = errorAt(name, original(), static_cast<std::size_t>(parsed.offset), describe(parsed.status));
        return result;
    }
    result.records.reserve(work.size() / 96); // a lexeme of the usual size takes about 100 bytes
    PlsTreeReader reader(work, result);
    const auto rootStartTag = [&] {
        const auto nameOffset = static_cast<std::size_t>(doc.document_element().name() - base);
        std::string tag = rawStartTag(start, nameOffset);
        return tag.empty() ? rawStartTag(original(), nameOffset) : tag;
    };
    if (!reader.read(doc, rootStartTag)) {
        result = PlsReader::Result();
        result.error = errorAt(name, original(), reader.badOffset(), "недопустимая последовательность UTF-8");
    }
    return result;
}

std::optional<std::string> readWhole(const std::string &path, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "ERROR: " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || static_cast<std::size_t>(size) > kMaxFileSize) {
        error = "ERROR: " + path + ": файл слишком велик для словаря";
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), size)) {
        error = "ERROR: " + path + ": не удалось прочитать файл";
        return std::nullopt;
    }
    return bytes;
}

} // namespace

PlsReader::Result PlsReader::readFile(const std::string &path)
{
    Result result;
    std::optional<std::string> bytes = readWhole(path, result.error);
    if (!bytes)
        return result;
    return parseInPlace(*bytes, path, [&path] {
        std::string ignored;
        std::string again = readWhole(path, ignored).value_or(std::string());
        convertToUtf8(again);
        return again;
    });
}

PlsReader::Result PlsReader::readBytes(std::string_view bytes, const std::string &name)
{
    std::string work(bytes);
    return parseInPlace(work, name, [bytes] {
        std::string again(bytes);
        convertToUtf8(again);
        return again;
    });
}

} // namespace lexorama::lexicon
