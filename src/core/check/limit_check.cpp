/*
 * Checks a lexicon against the limits an engine profile gives. For each record it checks the
 * length of the transcription as the engine writes it and the length of the alias. For the whole
 * lexicon it checks the size of the standard export, the alphabet and language named in the file's
 * root tag, and, for a case-sensitive engine, words written only in lower case. Each limit is
 * optional in the profile, and a missing one skips its check. Record findings go to the sink's
 * current record, and lexicon findings go through addForLexicon.
 */
#include "check/limit_check.h"

#include "check/code_points.h"
#include "check/engine_spelling.h"
#include "check/finding_sink.h"
#include "exchange/plain_spelling.h"
#include "exchange/standard_pls_export.h"
#include "exchange/start_tag_attributes.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_frame.h"
#include "lexicon/record_table.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace lexorama::check {

namespace {

// Joins the values as «a», «b»; an empty list gives an empty string.
std::string listed(const std::vector<std::string> &values)
{
    std::string out;
    for (const std::string &v : values)
        out += (out.empty() ? "«" : ", «") + v + "»";
    return out;
}

bool contains(const std::vector<std::string> &values, std::string_view value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// An empty word gives false, and so does a word starting with a digit or another non-letter.
bool startsLowerCase(std::string_view word)
{
    const std::vector<CodePoint> points = codePoints(word);
    return !points.empty() && u_islower(points[0].value);
}

} // namespace

void LimitCheck::checkLengths(std::string_view phoneme, std::string_view alias, FindingSink &sink) const
{
    const EngineProfile &profile = engine_.profile();
    // An empty transcription is not measured. The length is counted after the engine's own
    // spelling, so a symbol the engine writes as two characters counts as two.
    if (profile.maxPhonemeCharacters && !phoneme.empty()) {
        const std::size_t length = characterCount(engine_.spell(phoneme).text);
        if (length > *profile.maxPhonemeCharacters)
            sink.add("LIM-LENGTH", Severity::Error, lexicon::PhonemeField, phoneme, std::string_view::npos,
                     "транскрипция для " + profile.title + " — " + std::to_string(length) + " знаков, предел "
                         + std::to_string(*profile.maxPhonemeCharacters));
    }
    if (profile.maxAliasCharacters && characterCount(alias) > *profile.maxAliasCharacters)
        sink.add("LIM-LENGTH", Severity::Error, lexicon::Alias, alias, std::string_view::npos,
                 "алиас — " + std::to_string(characterCount(alias)) + " знаков, предел " + profile.title + " "
                     + std::to_string(*profile.maxAliasCharacters));
}

void LimitCheck::checkLexicon(const lexicon::RecordTable &table, FindingSink &sink) const
{
    checkSize(table, sink);
    checkAttributes(table, sink);
    checkCase(table, sink);
}

void LimitCheck::checkSize(const lexicon::RecordTable &table, FindingSink &sink) const
{
    const EngineProfile &profile = engine_.profile();
    // When the profile gives both limits, the byte limit wins, and the size below is measured in
    // that same unit.
    const std::optional<std::size_t> limit = profile.maxLexiconBytes ? profile.maxLexiconBytes : profile.maxLexiconCharacters;
    if (!limit)
        return;
    // The file is built as the standard IPA export writes it for this profile, so the measured
    // size is that of the file the user would get.
    const exchange::StandardPlsResult file = exchange::StandardPlsExport::build(table, exchange::PlsAlphabet::Ipa, &profile);
    // With no parts there is no finding; otherwise the message gives the number of parts as the
    // number of files the export splits the lexicon into.
    if (file.parts.empty())
        return;
    const std::size_t size = profile.maxLexiconBytes ? file.bytes.size() : characterCount(file.bytes);
    sink.addForLexicon("LIM-SIZE", Severity::Error,
                       "словарь для " + profile.title + " — " + std::to_string(size)
                           + (profile.maxLexiconBytes ? " байт" : " знаков") + ", предел " + std::to_string(*limit)
                           + ": экспорт разделит его на " + std::to_string(file.parts.size()) + " файла");
}

void LimitCheck::checkAttributes(const lexicon::RecordTable &table, FindingSink &sink) const
{
    const EngineProfile &profile = engine_.profile();
    const std::shared_ptr<const lexicon::PlsFrame> &frame = table.frame();
    // The alphabet and language are read from the frame's root start tag; without a frame, or when
    // ownRoot is set, these checks do nothing.
    if (!frame || frame->ownRoot)
        return;
    const std::optional<std::string> alphabet = exchange::StartTagAttributes::value(frame->rootStartTag, "alphabet");
    // An empty accepted list sets no constraint; a missing attribute is reported like a wrong one
    // and shown as «».
    if (!profile.alphabets.empty() && (!alphabet || !contains(profile.alphabets, *alphabet)))
        sink.addForLexicon("LIM-ALPHABET", Severity::Warning,
                           "в файле alphabet=«" + alphabet.value_or("") + "», " + profile.title + " принимает "
                               + listed(profile.alphabets) + ": стандартный экспорт запишет нужный");
    const std::optional<std::string> language = exchange::StartTagAttributes::value(frame->rootStartTag, "xml:lang");
    // The message names the first accepted language as the one the standard export writes.
    if (!profile.languages.empty() && (!language || !contains(profile.languages, *language)))
        sink.addForLexicon("LIM-LANG", Severity::Warning,
                           "в файле xml:lang=«" + language.value_or("") + "», " + profile.title + " принимает "
                               + listed(profile.languages) + ": стандартный экспорт запишет «" + profile.languages.front() + "»");
}

// An engine that tells case apart does not match a word written in small letters at the start
// of a sentence.
void LimitCheck::checkCase(const lexicon::RecordTable &table, FindingSink &sink) const
{
    const EngineProfile &profile = engine_.profile();
    if (profile.caseSensitive != EngineProfile::CaseSensitivity::Yes)
        return;
    // Counts records, not spellings: a record with "дом" alone counts one, and a record that also
    // has "Дом" counts nothing. A spelling that starts with a digit counts as a capital, because
    // startsLowerCase returns false for it.
    std::size_t lowerOnly = 0;
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const lexicon::Record &record = table.recordAt(row);
        bool lower = false, capital = false;
        for (std::size_t field = lexicon::Grapheme; field <= lexicon::Grapheme3; ++field)
            for (const std::string &spelling : exchange::plainSpellings(record.text(field)))
                if (!spelling.empty())
                    (startsLowerCase(spelling) ? lower : capital) = true;
        // A record without any non-empty spelling sets neither flag and is not counted.
        lowerOnly += lower && !capital;
    }
    if (lowerOnly > 0)
        sink.addForLexicon("LIM-CASE", Severity::Note,
                           profile.title + " различает регистр; слов, записанных только со строчной буквы: "
                               + std::to_string(lowerOnly)
                               + ". В начале предложения они не совпадут (добавьте написание с заглавной вторым)");
}

} // namespace lexorama::check
