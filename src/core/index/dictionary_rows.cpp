#include "index/dictionary_rows.h"

#include "common/utf8.h"
#include "lexicon/parse_arena.h"
#include "lexicon/xml_encoding.h"
#include "lexicon/xml_error_text.h"
#include "lexicon/xml_text_node.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <pugixml.hpp>
#include <utility>

namespace lexorama::index {

namespace {

// Only what the index reads: no comments, processing instructions or declarations, and a text
// that comes first in an element is kept as the element's value (fewer nodes).
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_embed_pcdata;

// The text of an element's first child node; none when the element is empty or starts with
// markup.
std::optional<std::string_view> firstText(const pugi::xml_node &element)
{
    if (const char *embedded = element.value(); *embedded)
        return embedded;
    if (const pugi::xml_node first = element.first_child(); lexicon::isTextNode(first))
        return first.value();
    return std::nullopt;
}

// An element with content: text between entries is no entry.
bool isEntry(const pugi::xml_node &node)
{
    return node.type() == pugi::node_element && (node.first_child() || *node.value());
}

DictionaryRows::Row readLexeme(const pugi::xml_node &lexeme)
{
    DictionaryRows::Row row;
    bool firstGrapheme = true;
    for (pugi::xml_node child = lexeme.first_child(); child; child = child.next_sibling()) {
        const char *name = child.name();
        if (std::strcmp(name, "phoneme") == 0) {
            if (const auto text = firstText(child))
                row.phoneme = *text;
        } else if (std::strcmp(name, "grapheme") == 0 && std::exchange(firstGrapheme, false)) {
            row.grapheme = firstText(child).value_or(std::string_view());
        }
    }
    return row;
}

// The root's first child named "lexeme", then every following node that has children.
void readLexemes(const pugi::xml_document &doc, std::vector<DictionaryRows::Row> &rows)
{
    for (pugi::xml_node node = doc.document_element().child("lexeme"); node; node = node.next_sibling())
        if (isEntry(node))
            rows.push_back(readLexeme(node));
}

class StringWriter : public pugi::xml_writer {
public:
    void write(const void *data, std::size_t size) override { text.append(static_cast<const char *>(data), size); }
    std::string text;
};

std::string asXml(const pugi::xml_document &doc)
{
    StringWriter writer;
    doc.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.text);
}

// The file's text as UTF-8 again, for line and column of an error (parsing took the text apart).
std::string originalText(const std::string &path)
{
    const lexicon::WholeFile again = lexicon::WholeFile::read(path);
    lexicon::Utf8Text utf8 = lexicon::convertToUtf8(again.bytes());
    return utf8.converted ? std::move(utf8.text) : std::string(again.bytes());
}

// The error of a document that did not parse to its end, or of a NUL character in it.
std::string brokenText(const std::string &path, const pugi::xml_parse_result &parsed, std::size_t readable, bool nul)
{
    const bool atNul = nul && (parsed || static_cast<std::size_t>(parsed.offset) >= readable);
    const std::string what = atNul ? "недопустимый символ U+0000" : lexicon::describeXmlError(parsed.status);
    return lexicon::xmlErrorAt(path, originalText(path), atNul ? readable : static_cast<std::size_t>(parsed.offset),
                               what);
}

// Leaves out the rows with a value that is not UTF-8 (values must be text in the index) and
// returns the offset of each one's first bad byte.
std::vector<std::size_t> dropInvalidRows(std::vector<DictionaryRows::Row> &rows, const char *text)
{
    std::vector<std::size_t> bad;
    std::erase_if(rows, [&](const DictionaryRows::Row &row) {
        for (const std::string_view value : {row.grapheme, row.phoneme})
            if (const std::size_t at = utf8::findInvalid(value); at != std::string_view::npos) {
                bad.push_back(static_cast<std::size_t>(value.data() + at - text));
                return true;
            }
        return false;
    });
    return bad;
}

// Lists where bad bytes left entries out, the first few by line and column.
std::string invalidBytesText(const std::string &path, const std::vector<std::size_t> &bad)
{
    constexpr std::size_t kListed = 10;
    const std::string original = originalText(path);
    std::string text;
    for (std::size_t i = 0; i < bad.size() && i < kListed; ++i)
        text += (i ? "\n" : "") + lexicon::xmlErrorAt(path, original, bad[i], "недопустимая последовательность UTF-8, лексема не проиндексирована");
    if (bad.size() > kListed)
        text += "\nИ ещё таких лексем: " + std::to_string(bad.size() - kListed);
    return text;
}

void parse(DictionaryRows &result, char *text, std::size_t size, const std::string &path)
{
    // A NUL character ends what the parser can read: the text before it is parsed as a broken file.
    const void *nul = std::memchr(text, 0, size);
    const std::size_t readable = nul ? static_cast<std::size_t>(static_cast<const char *>(nul) - text) : size;
    const lexicon::ParseArena arena(2 * readable); // declared before the document, which uses it
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer_inplace(text, readable, kParseOptions, pugi::encoding_utf8);
    result.rows.reserve(readable / 64);
    readLexemes(doc, result.rows);
    result.wasRead = true;
    const bool broken = !parsed || nul;
    if (broken) {
        result.error = brokenText(path, parsed, readable, nul != nullptr);
        result.partialDocument = asXml(doc);
    }
    if (const std::vector<std::size_t> bad = dropInvalidRows(result.rows, text); !bad.empty())
        result.error += (result.error.empty() ? "" : "\n") + invalidBytesText(path, bad);
}

std::string readError(const std::string &path, const lexicon::WholeFile &file)
{
    if (file.error() == ENOENT)
        return "ERROR: Файл " + path + " не найден.";
    return "ERROR: Не удалось прочитать файл " + path + ": " + file.reason();
}

} // namespace

DictionaryRows DictionaryRows::fromFile(const std::string &path)
{
    DictionaryRows result;
    try {
        result.file.emplace(lexicon::WholeFile::read(path));
        if (!result.file->ok()) {
            result.error = readError(path, *result.file);
            return result;
        }
        lexicon::Utf8Text utf8 = lexicon::convertToUtf8(result.file->bytes());
        if (!utf8.error.empty()) {
            result.error = "ERROR: " + path + ": " + utf8.error;
            return result;
        }
        if (utf8.converted) {
            result.converted = std::make_unique<std::string>(std::move(utf8.text));
            result.file.reset();
            parse(result, result.converted->data(), result.converted->size(), path);
        } else {
            parse(result, result.file->data(), result.file->size(), path);
        }
    } catch (const std::bad_alloc &) {
        result.rows.clear();
        result.wasRead = false;
        result.partialDocument.reset();
        result.error = "ERROR: " + path + ": недостаточно памяти";
    }
    return result;
}

} // namespace lexorama::index
