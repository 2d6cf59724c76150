#include "exchange/standard_pls_export.h"

#include "common/atomic_file.h"
#include "common/utf8.h"
#include "exchange/plain_spelling.h"
#include "exchange/record_place.h"
#include "exchange/start_tag_attributes.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_frame.h"
#include "lexicon/pls_root.h"
#include "lexicon/record_table.h"
#include "lexicon/xml_escape.h"
#include "phonetics/xsampa.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <regex>

namespace lexorama::exchange {

namespace {

using lexicon::LexiconField;

constexpr std::string_view kDefaultLanguage = "ru-RU";

std::string_view ownRootValue(std::string_view name)
{
    for (const lexicon::PlsRootAttribute &a : lexicon::kPlsRootAttributes)
        if (a.name == name)
            return a.value;
    return {};
}

// The language the file the lexicon came from names, when it is a language tag.
std::string languageOf(const lexicon::RecordTable &table)
{
    const std::shared_ptr<const lexicon::PlsFrame> &frame = table.frame();
    if (!frame || frame->ownRoot)
        return std::string(kDefaultLanguage);
    static const std::regex tag("[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*");
    const std::optional<std::string> lang = StartTagAttributes::value(frame->rootStartTag, "xml:lang");
    return lang && std::regex_match(*lang, tag) ? *lang : std::string(kDefaultLanguage);
}

std::string rootStartTag(PlsAlphabet alphabet, const std::string &language)
{
    return "<lexicon version=\"1.0\" xmlns=\"" + std::string(ownRootValue("id")) + "\" xmlns:xsi=\""
        + std::string(ownRootValue("xmlns:xsi")) + "\" xsi:schemaLocation=\""
        + std::string(ownRootValue("xsi:schemaLocation")) + "\" alphabet=\"" + std::string(plsAlphabetName(alphabet))
        + "\" xml:lang=\"" + language + "\">\r\n";
}

// The first character XML 1.0 cannot hold (also as a reference), described; empty when none.
std::string characterXmlCannotHold(std::string_view text)
{
    char described[48];
    if (const std::size_t bad = utf8::findInvalid(text); bad != std::string_view::npos) {
        std::snprintf(described, sizeof described, "байт 0x%02X вне UTF-8",
                      static_cast<unsigned>(static_cast<unsigned char>(text[bad])));
        return described;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            std::snprintf(described, sizeof described, "символ U+%04X", static_cast<unsigned>(c));
            return described;
        }
        if (text.substr(i, 2) == "\xEF\xBF" && i + 2 < text.size()
            && (text[i + 2] == '\xBE' || text[i + 2] == '\xBF'))
            return text[i + 2] == '\xBE' ? "символ U+FFFE" : "символ U+FFFF";
    }
    return {};
}

class EntryWriter {
public:
    EntryWriter(PlsAlphabet alphabet, StandardPlsResult &result) : alphabet_(alphabet), result_(result) {}

    // Adds the record's lexeme, or says why it cannot; false when no file can be written.
    bool write(const lexicon::Record &record, std::size_t number)
    {
        const std::string_view word = record.text(lexicon::Grapheme);
        const std::string place = recordPlace(record, number);
        for (std::size_t field = lexicon::Grapheme; field < lexicon::Grammar; ++field)
            if (const std::string bad = characterXmlCannotHold(record.text(field)); !bad.empty()) {
                result_.error = "ERROR: " + place + ", " + std::string(fieldName(field)) + ": " + bad
                    + " нельзя записать в XML";
                return false;
            }
        if (word.empty()) {
            result_.problems.push_back(place + ": нет слова — не записана");
            return true;
        }
        if (record.text(lexicon::PhonemeField).empty() && record.text(lexicon::Alias).empty()) {
            result_.problems.push_back(place + ": нет ни транскрипции, ни алиаса — не записана");
            return true;
        }
        bytes_ += "  <lexeme>\r\n";
        graphemes(record);
        phoneme(record.text(lexicon::PhonemeField), place);
        element("alias", {}, record.text(lexicon::Alias));
        bytes_ += "  </lexeme>\r\n";
        ++result_.written;
        return true;
    }

    std::string &bytes() { return bytes_; }

private:
    static std::string_view fieldName(std::size_t field)
    {
        static constexpr std::array<std::string_view, 5> names = {"grapheme", "grapheme2", "grapheme3", "phoneme",
                                                                  "alias"};
        return names[field];
    }

    void element(std::string_view name, std::string_view attributes, std::string_view text)
    {
        if (text.empty())
            return;
        bytes_ += "    <";
        bytes_ += name;
        bytes_ += attributes;
        bytes_ += '>';
        lexicon::appendEscapedText(bytes_, text);
        bytes_ += "</";
        bytes_ += name;
        bytes_ += ">\r\n";
    }

    // The spellings without the stress notation, each once.
    void graphemes(const lexicon::Record &record)
    {
        std::vector<std::string> written;
        for (const std::size_t field : {lexicon::Grapheme, lexicon::Grapheme2, lexicon::Grapheme3})
            for (std::string &spelling : plainSpellings(record.text(field)))
                if (std::find(written.begin(), written.end(), spelling) == written.end()) {
                    element("grapheme", {}, spelling);
                    written.push_back(std::move(spelling));
                }
    }

    void phoneme(std::string_view ipa, const std::string &place)
    {
        if (alphabet_ == PlsAlphabet::Ipa || ipa.empty()) {
            element("phoneme", {}, ipa);
            return;
        }
        const phonetics::AlphabetConversion xsampa = phonetics::XSampa::fromIpa(ipa);
        if (xsampa.ok()) {
            element("phoneme", {}, xsampa.text);
            return;
        }
        std::string problem = place + ": не передать в X-SAMPA:";
        for (const phonetics::UnknownSymbol &symbol : xsampa.unknown)
            problem += " " + symbol.describe() + ";";
        problem.back() = ' ';
        result_.problems.push_back(problem + "— транскрипция записана в IPA");
        element("phoneme", " alphabet=\"ipa\"", ipa);
    }

    PlsAlphabet alphabet_;
    StandardPlsResult &result_;
    std::string bytes_;
};

} // namespace

StandardPlsResult StandardPlsExport::build(const lexicon::RecordTable &table, PlsAlphabet alphabet)
{
    StandardPlsResult result;
    EntryWriter entries(alphabet, result);
    std::string &out = entries.bytes();
    out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    out += rootStartTag(alphabet, languageOf(table));
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        if (!entries.write(table.recordAt(row), row + 1))
            return result;
    out += "</lexicon>\r\n";
    result.bytes = std::move(out);
    return result;
}

StandardPlsResult StandardPlsExport::writeFile(const lexicon::RecordTable &table, PlsAlphabet alphabet,
                                               const std::string &path)
{
    StandardPlsResult result = build(table, alphabet);
    if (!result.ok())
        return result;
    result.error = AtomicFile::write(path, result.bytes);
    if (!result.ok())
        result.error = "ERROR: " + result.error;
    return result;
}

} // namespace lexorama::exchange
