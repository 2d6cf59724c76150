/*
 * Checks stress in transcriptions and in written words. A transcription is scanned once, counting
 * primary-stress marks in each blank-separated word and counting vowels. A written field is split
 * into words and then at hyphens. Each part with lower-case letters is checked for upper-case
 * vowels after its first letter. A part with exactly one such vowel is compared with the word-form
 * dictionary when one is given, and the dictionary's spelling is offered as a fix when the
 * dictionary is sure.
 */
#include "check/stress_check.h"

#include "check/code_points.h"
#include "check/finding_sink.h"
#include "common/text_case.h"
#include "lexicon/lexicon_layout.h"
#include "wordforms/stress_guide.h"
#include "wordforms/stressed_text.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace lexorama::check {

namespace {

// '@' counts as a vowel alongside the IPA ones.
constexpr std::u32string_view kIpaVowels = U"aäɑæeɛiɨoɵuʉɐəɪʊᵻʌɔy@";
constexpr char32_t kPrimaryStress = U'ˈ';

bool isIpaVowel(char32_t c) { return kIpaVowels.find(c) != std::u32string_view::npos; }
bool isStressedVowel(char32_t c) { return kStressedVowels.find(c) != std::u32string_view::npos; }

// The stress notation of a spelling, for comparing: the first letter lowered (a capital there
// may be the stress or just a capital), ё as е, secondary stress left out.
std::string stressKey(std::string_view spelling)
{
    std::string out;
    // "зЁрна" and "зЕрна" both give "зЕрна"; lowering only the first letter makes "Окна" and
    // "окна" equal.
    const std::string plain = wordforms::withoutSecondaryStress(spelling);
    const std::vector<CodePoint> points = codePoints(plain);
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::string letter(std::string_view(plain).substr(points[i].offset, points[i].length));
        if (i == 0)
            letter = toLower(letter);
        if (letter == "ё")
            letter = "е";
        else if (letter == "Ё")
            letter = "Е";
        out += letter;
    }
    return out;
}

std::string joined(const std::vector<std::string> &spellings)
{
    std::string out;
    for (const std::string &s : spellings)
        out += (out.empty() ? "«" : " или «") + wordforms::withoutSecondaryStress(s) + "»";
    return out;
}

} // namespace

void StressCheck::checkPhoneme(std::string_view phoneme, FindingSink &sink) const
{
    std::size_t vowels = 0, stresses = 0, stressesInWord = 0;
    forEachCodePoint(phoneme, [&](const CodePoint &c) {
        if (c.value == U' ')
            stressesInWord = 0;
        vowels += isIpaVowel(c.value);
        if (c.value != kPrimaryStress)
            return;
        ++stresses;
        if (++stressesInWord == 2)
            sink.add("STR-MANY", Severity::Warning, lexicon::PhonemeField, phoneme, c.offset,
                     "второе основное ударение «ˈ» в одном слове транскрипции");
    });
    // A transcription with one vowel or none needs no mark: "ˈmama" passes, "mama" warns and "ma"
    // passes.
    if (stresses == 0 && vowels > 1)
        sink.add("STR-NONE", Severity::Warning, lexicon::PhonemeField, phoneme, std::string_view::npos,
                 "в транскрипции нет основного ударения «ˈ»: движок поставит его сам");
}

void StressCheck::checkGrapheme(std::size_t field, std::string_view grapheme, FindingSink &sink) const
{
    for (const wordforms::TextPiece &piece : wordforms::wordsAndGaps(grapheme)) {
        if (!piece.word)
            continue;
        // piece.text views into grapheme, so the pointer difference is its byte offset.
        const std::size_t start = static_cast<std::size_t>(piece.text.data() - grapheme.data());
        // The loop runs once past the last hyphen. In "кто-то" the hyphen is at byte 6, which
        // gives parts at 0 (6 bytes) and at 7. A trailing hyphen gives an empty last part.
        for (std::size_t from = 0; from <= piece.text.size();) {
            std::size_t hyphen = piece.text.find('-', from);
            if (hyphen == std::string_view::npos)
                hyphen = piece.text.size();
            checkWord(field, grapheme, start + from, piece.text.substr(from, hyphen - from), sink);
            from = hyphen + 1;
        }
    }
}

// One word without hyphens. The notation is meant where the word has lower-case letters: an
// upper-case vowel after its first letter is a stress.
void StressCheck::checkWord(std::size_t field, std::string_view grapheme, std::size_t offset, std::string_view word,
                            FindingSink &sink) const
{
    const std::vector<CodePoint> points = codePoints(word);
    // A word with no lower-case letter, such as an abbreviation in capitals, carries no stress
    // notation and is skipped.
    if (std::none_of(points.begin(), points.end(), [](const CodePoint &c) { return u_islower(c.value); }))
        return;
    std::size_t stresses = 0;
    // Starts at the second code point and reports only at the second stressed vowel, so a word
    // gets at most one finding.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (isStressedVowel(points[i].value) && ++stresses == 2)
            sink.add("STR-GRAPHEME", Severity::Warning, field, grapheme, offset + points[i].offset,
                     "в слове «" + std::string(word) + "» больше одной заглавной гласной (знака ударения)");
    // A word stressed only by its first letter counts zero here and is not compared.
    if (stresses == 1 && dictionary_)
        compareWithDictionary(field, grapheme, offset, word, sink);
}

void StressCheck::compareWithDictionary(std::size_t field, std::string_view grapheme, std::size_t offset,
                                        std::string_view word, FindingSink &sink) const
{
    const wordforms::StressAnswer answer = dictionary_->stress(toLower(word));
    // Other answers are ignored; a homograph is reported but gets no fix, since no single spelling
    // can be chosen.
    if (answer.kind != wordforms::StressKind::Sure && answer.kind != wordforms::StressKind::Homograph)
        return;
    const std::string key = stressKey(word);
    // Any dictionary spelling with the same key is accepted.
    for (const std::string &spelling : answer.spellings)
        if (stressKey(spelling) == key)
            return;
    std::optional<Fix> fix;
    if (answer.kind == wordforms::StressKind::Sure) {
        const std::string spelling = wordforms::withoutSecondaryStress(answer.spellings[0]);
        // The capital is restored only when the word started with one and the dictionary's first
        // letter is not a stressed vowel, which would already be upper-case.
        const bool capital = !codePoints(word).empty() && u_isupper(codePoints(word)[0].value)
            && !isStressedVowel(codePoints(spelling)[0].value);
        fix = Fix{offset, word.size(), capital ? capitalizeFirst(spelling) : spelling, false};
    }
    sink.add("STR-DICT", Severity::Note, field, grapheme, offset,
             "ударение в «" + std::string(word) + "» не то, что в словаре словоформ: " + joined(answer.spellings),
             std::move(fix));
}

} // namespace lexorama::check
