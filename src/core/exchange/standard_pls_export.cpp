/*
 * Builds a standard PLS lexicon from a record table, optionally shaped to a speech engine's
 * profile, and writes it. build makes the head, the XML declaration and a lexicon start tag with
 * alphabet and language, then EntryWriter turns each record, in row order, into one lexeme block
 * and puts changes and problems into the shared result. The entries are joined into one file and,
 * when the engine's size limit is passed, also grouped into parts. writeFile derives numbered
 * paths for the parts and writes each file atomically. A character XML cannot hold stops the whole
 * export; a record without a word, or without both transcription and alias, is only reported and
 * left out.
 */
#include "exchange/standard_pls_export.h"

#include "check/code_points.h"
#include "check/engine_spelling.h"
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

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>

namespace lexorama::exchange {

namespace {

using lexicon::LexiconField;

// Written when there is no frame, when the frame is the program's own root, or when the file's
// xml:lang is missing or not shaped like a tag.
constexpr std::string_view kDefaultLanguage = "ru-RU";

std::string_view ownRootValue(std::string_view name)
{
    // Gives an empty value for a name the table lacks, which would leave an empty attribute value
    // in the start tag.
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
    // A letter subtag comes first, then hyphenated ASCII letter-or-digit subtags, each 1 to 8
    // long: "ru-RU" matches, "ru_RU" does not.
    static const std::regex tag("[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*");
    const std::optional<std::string> lang = StartTagAttributes::value(frame->rootStartTag, "xml:lang");
    return lang && std::regex_match(*lang, tag) ? *lang : std::string(kDefaultLanguage);
}

std::string decomposed(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
    std::string out;
    nfd->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))), status)
        .toUTF8String(out);
    // On an ICU failure status the text is returned as given instead of the output.
    return U_SUCCESS(status) ? out : std::string(text);
}

std::string rootStartTag(std::string_view alphabet, const std::string &language)
{
    // The namespace, xsi and schema location values come from the program's own root attributes;
    // the tag ends in CR LF like every line of the file.
    return "<lexicon version=\"1.0\" xmlns=\"" + std::string(ownRootValue("id")) + "\" xmlns:xsi=\""
        + std::string(ownRootValue("xmlns:xsi")) + "\" xsi:schemaLocation=\""
        + std::string(ownRootValue("xsi:schemaLocation")) + "\" alphabet=\"" + std::string(alphabet)
        + "\" xml:lang=\"" + language + "\">\r\n";
}

// The first character XML 1.0 cannot hold (also as a reference), described; empty when none.
std::string characterXmlCannotHold(std::string_view text)
{
    char described[48];
    // Invalid UTF-8 is reported first, by its offending byte: a lone 0xFF gives "байт 0xFF вне
    // UTF-8".
    if (const std::size_t bad = utf8::findInvalid(text); bad != std::string_view::npos) {
        std::snprintf(described, sizeof described, "байт 0x%02X вне UTF-8",
                      static_cast<unsigned>(static_cast<unsigned char>(text[bad])));
        return described;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // XML 1.0 allows no control character below 0x20 other than tab, LF and CR, even as a
        // reference: byte 0x01 gives "символ U+0001". A byte test is enough, because every byte of
        // a multi-byte UTF-8 character is 0x80 or more.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            std::snprintf(described, sizeof described, "символ U+%04X", static_cast<unsigned>(c));
            return described;
        }
        // U+FFFE and U+FFFF are encoded as EF BF BE and EF BF BF; the test i + 2 < size keeps
        // text[i + 2] in range.
        if (text.substr(i, 2) == "\xEF\xBF" && i + 2 < text.size()
            && (text[i + 2] == '\xBE' || text[i + 2] == '\xBF'))
            return text[i + 2] == '\xBE' ? "символ U+FFFE" : "символ U+FFFF";
    }
    return {};
}

// Turns records into lexeme blocks one at a time and keeps each block as a string of its own, so
// that split can regroup them; problems, changes and the count go straight into the result it was
// given, which must outlive it.
class EntryWriter {
public:
    EntryWriter(PlsAlphabet alphabet, const check::EngineProfile *engine, StandardPlsResult &result)
        : alphabet_(alphabet), engine_(engine), result_(result)
    {
        // The engine's spelling helper is made once here and used for every record.
        if (engine_)
            spelling_.emplace(*engine_);
    }

    // Adds the record's lexeme, or says why it cannot; false when no file can be written.
    bool write(const lexicon::Record &record, std::size_t number)
    {
        const std::string_view word = record.text(lexicon::Grapheme);
        const std::string place = recordPlace(record, number);
        // Checks each field from Grapheme up to, but not including, Grammar; fieldName names these
        // fields by the same numbers.
        for (std::size_t field = lexicon::Grapheme; field < lexicon::Grammar; ++field)
            if (const std::string bad = characterXmlCannotHold(record.text(field)); !bad.empty()) {
                result_.error = "ERROR: " + place + ", " + std::string(fieldName(field)) + ": " + bad
                    + " нельзя записать в XML";
                return false;
            }
        // Only a character XML cannot hold is fatal; a record without a word, or without both
        // transcription and alias, gets a problem line and the export goes on.
        if (word.empty()) {
            result_.problems.push_back(place + ": нет слова — не записана");
            return true;
        }
        if (record.text(lexicon::PhonemeField).empty() && record.text(lexicon::Alias).empty()) {
            result_.problems.push_back(place + ": нет ни транскрипции, ни алиаса — не записана");
            return true;
        }
        // bytes_ is the buffer of the current entry and is moved into entries_ after each record;
        // clearing it puts a moved-from string back into a known empty state.
        bytes_.clear();
        bytes_ += "  <lexeme>\r\n";
        graphemes(record);
        phoneme(record.text(lexicon::PhonemeField), place);
        alias(record.text(lexicon::Alias), place);
        bytes_ += "  </lexeme>\r\n";
        entries_.push_back(std::move(bytes_));
        ++result_.written;
        return true;
    }

    std::vector<std::string> &entries() { return entries_; }

private:
    static std::string_view fieldName(std::size_t field)
    {
        static constexpr std::array<std::string_view, 5> names = {"grapheme", "grapheme2", "grapheme3", "phoneme",
                                                                  "alias"};
        return names[field];
    }

    void element(std::string_view name, std::string_view attributes, std::string_view value)
    {
        // An empty value writes no element at all, so a lexeme may lack its phoneme or its alias.
        if (value.empty())
            return;
        // When the engine's profile asks for it, every element's text is decomposed (NFD), for
        // example ё into е followed by a combining diaeresis.
        const std::string text = engine_ && engine_->decomposed ? decomposed(value) : std::string(value);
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
        // A grapheme "Атлас" gives "Атлас" and "атлас"; a grapheme2 of "атлас" is then skipped, so
        // each spelling appears once, in field order.
        std::vector<std::string> written;
        for (const std::size_t field : {lexicon::Grapheme, lexicon::Grapheme2, lexicon::Grapheme3})
            for (std::string &spelling : plainSpellings(record.text(field)))
                if (std::find(written.begin(), written.end(), spelling) == written.end()) {
                    element("grapheme", {}, spelling);
                    written.push_back(std::move(spelling));
                }
    }

    void alias(std::string_view text, const std::string &place)
    {
        // An alias longer than the engine's limit is reported but still written in full.
        if (engine_ && engine_->maxAliasCharacters && check::characterCount(text) > *engine_->maxAliasCharacters)
            result_.problems.push_back(place + ": алиас длиннее " + std::to_string(*engine_->maxAliasCharacters)
                                       + " знаков, предела " + engine_->title);
        element("alias", {}, text);
    }

    // The transcription written the engine's way; what changed and what could not is listed.
    std::string forEngine(std::string_view ipa, const std::string &place)
    {
        const check::EngineText spelled = spelling_->spell(ipa);
        std::string changed, unknown;
        // Each symbol is quoted from the original IPA by its offset and length; uses that have a
        // mapping become "«a» → «b»" pairs, and those that do not are listed as unknown.
        for (const check::SymbolUse &use : spelled.changed) {
            const std::string symbol = "«" + check::visibleText(ipa.substr(use.offset, use.length)) + "»";
            if (use.mapping)
                changed += (changed.empty() ? "" : ", ") + symbol + " → «" + use.mapping->to + "»";
            else
                unknown += (unknown.empty() ? "" : ", ") + symbol;
        }
        if (!changed.empty())
            result_.changes.push_back(place + ": " + changed);
        if (!unknown.empty())
            result_.problems.push_back(place + ": " + engine_->title + " не знает " + unknown
                                       + ", замены нет — оставлено как есть");
        // The limit is checked on the text after the engine's mapping, not on the record's value.
        if (engine_->maxPhonemeCharacters && check::characterCount(spelled.text) > *engine_->maxPhonemeCharacters)
            result_.problems.push_back(place + ": транскрипция длиннее " + std::to_string(*engine_->maxPhonemeCharacters)
                                       + " знаков, предела " + engine_->title);
        return spelled.text;
    }

    void phoneme(std::string_view value, const std::string &place)
    {
        std::string mapped;
        std::string_view ipa = value;
        if (spelling_ && !value.empty()) {
            mapped = forEngine(value, place);
            ipa = mapped;
        }
        const bool engineCodes = engine_ && engine_->notation != check::EngineProfile::Notation::Ipa;
        // IPA is written as it is when IPA was asked for, when the value is empty, or when the
        // engine uses codes other than IPA; only otherwise is X-SAMPA tried.
        if (alphabet_ == PlsAlphabet::Ipa || ipa.empty() || engineCodes) {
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
        // The ";" after the last symbol becomes a space before the closing dash.
        problem.back() = ' ';
        result_.problems.push_back(problem + "— транскрипция записана в IPA");
        // alphabet="ipa" on this one element overrides the root's x-sampa for this lexeme only.
        element("phoneme", " alphabet=\"ipa\"", ipa);
    }

    PlsAlphabet alphabet_;
    const check::EngineProfile *engine_;
    std::optional<check::EngineSpelling> spelling_;
    StandardPlsResult &result_;
    std::string bytes_;
    std::vector<std::string> entries_;
};

// The language written: the file's, unless the engine takes another.
std::string languageFor(const lexicon::RecordTable &table, const check::EngineProfile *engine, StandardPlsResult &result)
{
    std::string language = languageOf(table);
    // With no engine, or an engine with no language list, the file's language stands; otherwise a
    // language the engine does not list is replaced by its first one, and the change is reported.
    if (!engine || engine->languages.empty()
        || std::find(engine->languages.begin(), engine->languages.end(), language) != engine->languages.end())
        return language;
    result.changes.push_back("xml:lang «" + language + "» → «" + engine->languages.front() + "»: " + engine->title
                             + " принимает только " + engine->languages.front());
    return engine->languages.front();
}

std::string_view alphabetFor(PlsAlphabet alphabet, const check::EngineProfile *engine)
{
    // An engine with a code notation other than IPA has its first listed alphabet named in the
    // root; otherwise the requested PLS alphabet is named.
    if (engine && engine->notation != check::EngineProfile::Notation::Ipa && !engine->alphabets.empty())
        return engine->alphabets.front();
    return plsAlphabetName(alphabet);
}

// The size of a file as the engine counts it.
std::size_t sizeFor(const check::EngineProfile &engine, std::string_view bytes)
{
    // When the profile has a byte limit, sizes are counted in bytes; otherwise in characters.
    return engine.maxLexiconBytes ? bytes.size() : check::characterCount(bytes);
}

std::optional<std::size_t> sizeLimit(const check::EngineProfile *engine)
{
    if (!engine)
        return std::nullopt;
    // A byte limit takes precedence over a character limit; a profile with neither gives no limit,
    // and nothing is split.
    return engine->maxLexiconBytes ? engine->maxLexiconBytes : engine->maxLexiconCharacters;
}

// Entries grouped into files that each stay within the engine's size, in order.
std::vector<std::string> split(const std::string &head, const std::vector<std::string> &entries,
                               const check::EngineProfile &engine, std::size_t limit, StandardPlsResult &result)
{
    constexpr std::string_view tail = "</lexicon>\r\n";
    // Every part pays the head and the tail once; the tail is ASCII, so its byte size is also its
    // character count.
    const std::size_t frame = sizeFor(engine, head) + tail.size();
    std::vector<std::string> parts;
    std::string part = head;
    std::size_t size = frame;
    for (const std::string &entry : entries) {
        const std::size_t entrySize = sizeFor(engine, entry);
        // size > frame means the part already holds an entry, so no part is closed empty. With a
        // limit of 1000 and a frame of 200, entries of 500 and 400 reach 700 and then 1100, so the
        // second entry starts part 2 at 600.
        if (size > frame && size + entrySize > limit) {
            parts.push_back(part + std::string(tail));
            part = head;
            size = frame;
        }
        part += entry;
        size += entrySize;
        // An entry too big for any part still gets a part of its own, and the report names that
        // part counted from 1.
        if (size > limit)
            result.problems.push_back("файл " + std::to_string(parts.size() + 1) + ": одна запись больше предела "
                                      + engine.title + " (" + std::to_string(limit) + ")");
    }
    parts.push_back(part + std::string(tail));
    return parts;
}

} // namespace

StandardPlsResult StandardPlsExport::build(const lexicon::RecordTable &table, PlsAlphabet alphabet,
                                           const check::EngineProfile *engine)
{
    StandardPlsResult result;
    EntryWriter writer(alphabet, engine, result);
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        + rootStartTag(alphabetFor(alphabet, engine), languageFor(table, engine, result));
    // Rows are numbered from 1 for the reports; the first false from write leaves result.error set
    // and bytes empty.
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        if (!writer.write(table.recordAt(row), row + 1))
            return result;
    // The final size is summed first so that bytes is allocated once; the extra 16 covers the
    // closing tag.
    std::size_t size = head.size();
    for (const std::string &entry : writer.entries())
        size += entry.size();
    result.bytes.reserve(size + 16);
    result.bytes = head;
    for (const std::string &entry : writer.entries())
        result.bytes += entry;
    result.bytes += "</lexicon>\r\n";
    // The whole file is always built; parts are added only when it passes the limit, and writeFile
    // then writes the parts instead.
    if (const std::optional<std::size_t> limit = sizeLimit(engine); limit && sizeFor(*engine, result.bytes) > *limit)
        result.parts = split(head, writer.entries(), *engine, *limit, result);
    return result;
}

StandardPlsResult StandardPlsExport::writeFile(const lexicon::RecordTable &table, PlsAlphabet alphabet,
                                               const std::string &path, const check::EngineProfile *engine)
{
    StandardPlsResult result = build(table, alphabet, engine);
    if (!result.ok())
        return result;
    if (result.parts.empty())
        result.paths.push_back(path);
    const std::filesystem::path whole(path);
    for (std::size_t i = 0; i < result.parts.size(); ++i)
        result.paths.push_back((whole.parent_path() / (whole.stem().string() + "-" + std::to_string(i + 1)
                                                       + whole.extension().string())).string());
    // Each file is written in one step, and writing stops at the first failure; files already
    // written stay.
    for (std::size_t i = 0; i < result.paths.size() && result.ok(); ++i)
        result.error = AtomicFile::write(result.paths[i], result.parts.empty() ? result.bytes : result.parts[i]);
    if (!result.ok())
        result.error = "ERROR: " + result.error;
    else if (!result.parts.empty()) {
        std::string names;
        for (const std::string &written : result.paths)
            names += (names.empty() ? "" : ", ") + std::filesystem::path(written).filename().string();
        // engine is non-null here, because parts exist only when sizeLimit found a limit, and that
        // needs an engine.
        result.changes.push_back("словарь больше предела " + engine->title + ", разделён на "
                                 + std::to_string(result.parts.size()) + " файла: " + names);
    }
    return result;
}

} // namespace lexorama::exchange
