#include "check/text_check.h"

#include "check/code_points.h"
#include "check/finding_sink.h"
#include "check/invisible_character.h"
#include "check/script_twins.h"
#include "lexicon/lexicon_layout.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>

namespace lexorama::check {

namespace {

bool isGrapheme(std::size_t field) { return field <= lexicon::Grapheme3; }

// A word's letters need one script for an engine to match them; elsewhere a stray letter is a slip.
Severity severityIn(std::size_t field) { return isGrapheme(field) ? Severity::Error : Severity::Warning; }

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// Every invisible character starts with one of these bytes in UTF-8: most values can be passed over.
bool mayHoldInvisible(std::string_view value) { return value.find_first_of("\xC2\xE2\xEF") != std::string_view::npos; }

// Latin and Cyrillic letters in one value: an ASCII letter or a Latin one beyond ASCII, and a Cyrillic one.
bool mayMixScripts(std::string_view value)
{
    const bool cyrillic = value.find_first_of("\xD0\xD1\xD2\xD3\xD4") != std::string_view::npos;
    const bool ascii = std::any_of(value.begin(), value.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    return cyrillic && (ascii || value.find_first_of("\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xE1") != std::string_view::npos);
}

} // namespace

void TextCheck::checkWords(std::size_t field, std::string_view value, FindingSink &sink) const
{
    checkInvisible(field, value, sink);
    checkBlanks(field, value, sink);
    checkScripts(field, value, sink);
    checkNormalization(field, value, sink);
}

void TextCheck::checkPhoneme(std::string_view value, FindingSink &sink) const
{
    checkInvisible(lexicon::PhonemeField, value, sink);
    checkBlanks(lexicon::PhonemeField, value, sink);
    checkNormalization(lexicon::PhonemeField, value, sink);
}

void TextCheck::checkInvisible(std::size_t field, std::string_view value, FindingSink &sink) const
{
    if (!mayHoldInvisible(value))
        return;
    forEachCodePoint(value, [&](const CodePoint &c) {
        if (const std::optional<InvisibleCharacter> invisible = invisibleCharacter(c.value))
            sink.add("TXT-INVISIBLE", severityIn(field), field, value, c.offset,
                     "невидимый символ: " + std::string(invisible->name) + " (" + codePointName(c.value) + ")",
                     Fix{c.offset, c.length, std::string(invisible->replacement), true});
    });
}

void TextCheck::checkBlanks(std::size_t field, std::string_view value, FindingSink &sink) const
{
    if (value.find_first_of(" \t") == std::string_view::npos)
        return;
    const std::vector<CodePoint> points = codePoints(value);
    for (std::size_t i = 0; i < points.size();) {
        if (!isBlank(points[i].value)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < points.size() && isBlank(points[end].value))
            ++end;
        const std::size_t from = points[i].offset;
        const std::size_t length = (end < points.size() ? points[end].offset : value.size()) - from;
        if (i == 0 || end == points.size())
            sink.add("TXT-BLANKS", Severity::Warning, field, value, from,
                     i == 0 ? "пробел в начале значения" : "пробел в конце значения", Fix{from, length, "", true});
        else if (end - i > 1 || points[i].value != U' ')
            sink.add("TXT-BLANKS", Severity::Warning, field, value, from, "лишние пробелы или табуляция между словами",
                     Fix{from, length, " ", true});
        i = end;
    }
}

// In each word (a run of letters), the letters of the script the word has fewer of.
void TextCheck::checkScripts(std::size_t field, std::string_view value, FindingSink &sink) const
{
    if (!mayMixScripts(value))
        return;
    const std::vector<CodePoint> points = codePoints(value);
    for (std::size_t start = 0; start < points.size();) {
        std::size_t end = start;
        std::size_t cyrillic = 0, latin = 0;
        UErrorCode status = U_ZERO_ERROR;
        for (; end < points.size() && u_isalpha(points[end].value); ++end) {
            const UScriptCode script = uscript_getScript(static_cast<UChar32>(points[end].value), &status);
            cyrillic += script == USCRIPT_CYRILLIC;
            latin += script == USCRIPT_LATIN;
        }
        if (cyrillic > 0 && latin > 0) {
            const UScriptCode stray = cyrillic >= latin ? USCRIPT_LATIN : USCRIPT_CYRILLIC;
            const std::string_view word = value.substr(points[start].offset,
                                                       points[end - 1].offset + points[end - 1].length - points[start].offset);
            for (std::size_t i = start; i < end; ++i) {
                if (uscript_getScript(static_cast<UChar32>(points[i].value), &status) != stray)
                    continue;
                const std::string_view letter = value.substr(points[i].offset, points[i].length);
                const std::optional<std::string_view> twin = scriptTwinOf(letter);
                sink.add("TXT-MIXED", severityIn(field), field, value, points[i].offset,
                         std::string(stray == USCRIPT_LATIN ? "латинская" : "кириллическая") + " буква «"
                             + std::string(letter) + "» в " + (stray == USCRIPT_LATIN ? "русском" : "латинском")
                             + " слове «" + std::string(word) + "»",
                         twin ? std::optional<Fix>(Fix{points[i].offset, points[i].length, std::string(*twin), true})
                              : std::nullopt);
            }
        }
        start = end == start ? start + 1 : end;
    }
}

void TextCheck::checkNormalization(std::size_t field, std::string_view value, FindingSink &sink) const
{
    if (!decomposed_)
        return;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(value.data(), static_cast<int32_t>(value.size())));
    const int32_t normalPrefix = nfd->spanQuickCheckYes(text, status);
    if (U_FAILURE(status) || normalPrefix == text.length())
        return;
    std::string decomposed;
    nfd->normalize(text, status).toUTF8String(decomposed);
    std::string prefix;
    text.tempSubString(0, normalPrefix).toUTF8String(prefix);
    sink.add("TXT-NORM", Severity::Error, field, value, prefix.size(),
             "движок принимает только разложенный Юникод (NFD): «" + visibleText(value) + "» будет записано разложенным",
             Fix{0, value.size(), std::move(decomposed), true});
}

} // namespace lexorama::check
