#include "lexicon/pls_reader.h"

#include "common/utf8.h"
#include "lexicon/parse_arena.h"
#include "lexicon/pls_frame.h"
#include "lexicon/pls_source.h"
#include "lexicon/pls_tree_reader.h"
#include "lexicon/pls_writer.h"
#include "lexicon/whole_file.h"
#include "lexicon/xml_encoding.h"
#include "lexicon/xml_error_text.h"
#include "lexicon/xml_extent.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

namespace lexorama::lexicon {

namespace {

// A copy of the file's start is kept before the in-place parse takes the text apart, for the
// root's start tag.
constexpr std::size_t kStartCopy = 64 * 1024;

// The start tag whose name begins at nameOffset, as it stands, with CR LF line breaks. An
// empty-element tag loses its "/": the writer closes the root with an end tag.
std::string rawStartTag(std::string_view text, std::size_t nameOffset)
{
    const std::size_t end = XmlExtent::tagEnd(text, nameOffset - 1);
    if (end == XmlExtent::npos)
        return {};
    std::string_view tag = text.substr(nameOffset - 1, end - nameOffset);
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
// The date the program's own root's comment holds: its text without the line breaks around it.
std::string dateOf(std::string_view comment)
{
    if (comment.starts_with('\n'))
        comment.remove_prefix(1);
    if (comment.ends_with('\n'))
        comment.remove_suffix(1);
    return std::string(comment);
}

// Keeps the file's bytes with what was read, unless the writer would write them as they are
// (a file in the program's own layout, which saving writes afresh with today's date).
void keepLayout(PlsReader::Result &result, const PlsTreeReader &reader, std::string bytes)
{
    const PlsFrame *frame = result.frame.get();
    if (!frame || frame->ownRoot) {
        const bool byteOrderMark = bytes.starts_with("\xEF\xBB\xBF");
        if (PlsWriter::writesBack(result.records, frame, byteOrderMark, dateOf(reader.dateComment()), bytes))
            return;
    }
    auto kept = frame ? std::make_shared<PlsFrame>(*frame) : std::make_shared<PlsFrame>();
    kept->source = PlsSource::make(std::move(bytes), reader.entryOffsets(), reader.firstLexemeOffset(),
                                   reader.rootOffset(), *kept);
    if (kept->source)
        result.frame = std::move(kept);
}

// unparsed: the file's bytes when they are UTF-8, kept for the file's layout; null otherwise.
PlsReader::Result parseInPlace(char *text, std::size_t size, const std::string &name, const OriginalText &original,
                               std::string *unparsed)
{
    PlsReader::Result result;
    const std::string start(text, std::min(size, kStartCopy));
    const ParseArena arena(2 * size); // the nodes take less than twice the text; declared before doc
    pugi::xml_document doc;
    // The parser would take a NUL character for the end of the text and drop what follows.
    if (const void *nul = std::memchr(text, 0, size)) {
        const auto offset = static_cast<std::size_t>(static_cast<const char *>(nul) - text);
        result.error = xmlErrorAt(name, original(), offset, "недопустимый символ U+0000");
        return result;
    }
    const pugi::xml_parse_result parsed = doc.load_buffer_inplace(text, size, kPlsParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        result.error = xmlErrorAt(name, original(), static_cast<std::size_t>(parsed.offset), describeXmlError(parsed.status));
        return result;
    }
    if (const auto bad = badDeclaration(doc, text)) {
        result.error = xmlErrorAt(name, original(), *bad, describeXmlError(pugi::status_bad_pi));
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
        result.error = xmlErrorAt(name, original(), offset, "недопустимая последовательность UTF-8");
    } else if (unparsed) {
        keepLayout(result, reader, std::move(*unparsed));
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
        return parseInPlace(utf8.text.data(), utf8.text.size(), name, original, nullptr);
    std::string unparsed(bytes, size);
    return parseInPlace(bytes, size, name, original, &unparsed);
}

} // namespace

PlsReader::Result PlsReader::readFile(const std::string &path)
{
    WholeFile file = WholeFile::read(path);
    if (!file.ok()) {
        Result result;
        result.error = "ERROR: " + path + ": " + file.reason();
        return result;
    }
    return parseBytes(file.data(), file.size(), path, [&path] {
        const WholeFile again = WholeFile::read(path);
        return again.ok() ? std::string(again.bytes()) : std::string();
    });
}

PlsReader::Result PlsReader::readBytes(std::string_view bytes, const std::string &name)
{
    std::string work(bytes);
    return parseBytes(work.data(), work.size(), name, [bytes] { return std::string(bytes); });
}

} // namespace lexorama::lexicon
