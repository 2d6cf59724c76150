/*
 * Compares the transcription of each record's first grapheme with what the rules produce for that
 * word once its stress is known. A mismatch gives a note with a fix that replaces the whole
 * transcription. Words the rules cannot read are skipped, and so are words whose stress is neither
 * marked nor sure in the dictionary.
 */
#include "check/rules_check.h"

#include "check/code_points.h"
#include "check/finding_sink.h"
#include "check/invisible_character.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record.h"
#include "phonetics/transcriber.h"
#include "wordforms/stress_guide.h"
#include "wordforms/stressed_text.h"

#include <optional>

namespace lexorama::check {

namespace {

// The text without blanks and invisible characters, which have findings of their own.
std::string comparable(std::string_view text)
{
    std::string out;
    for (const CodePoint &c : codePoints(text))
        if (c.value != U' ' && !invisibleCharacter(c.value))
            out += text.substr(c.offset, c.length);
    return out;
}


// A spelling the rules can read: Russian letters, blanks and hyphens, at most one stressed vowel a word.
bool readable(std::string_view spelling)
{
    // Each blank or hyphen starts another word, so "a-b c" counts three. A spelling is rejected
    // when its stressed vowels outnumber its words, for example two stressed vowels in one word
    // without a hyphen. Only U+0410..U+044F and ё/Ё pass, so a digit or a Latin letter makes the
    // spelling unreadable.
    std::size_t words = 1, stresses = 0;
    for (const CodePoint &c : codePoints(spelling)) {
        if (c.value == U' ' || c.value == U'-')
            ++words;
        else if (!(c.value >= U'А' && c.value <= U'я') && c.value != U'ё' && c.value != U'Ё')
            return false;
        stresses += kStressedVowels.find(c.value) != std::u32string_view::npos;
    }
    return stresses <= words;
}

} // namespace

void RulesCheck::check(const lexicon::Record &record, FindingSink &sink) const
{
    const std::string_view word = record.text(lexicon::Grapheme);
    const std::string_view phoneme = record.text(lexicon::PhonemeField);
    if (phoneme.empty() || word.empty() || !readable(word))
        return;
    std::optional<std::string> stressed;
    if (wordforms::StressGuide::hasStressMark(word))
        stressed = std::string(word);
    else if (dictionary_) {
        const wordforms::StressedText text = wordforms::stressSureWords(*dictionary_, word);
        // If any word of the spelling is not Sure, the whole spelling is skipped.
        if (text.worst() == wordforms::StressKind::Sure)
            stressed = wordforms::withoutSecondaryStress(text.text);
    }
    if (!stressed)
        return;
    const std::string reading = rules_.Phoneme(*stressed);
    // Both sides drop blanks and invisible characters, so "ˈma ma" and "ˈmama" compare equal.
    if (comparable(reading) == comparable(phoneme))
        return;
    sink.add("ENT-RULES", Severity::Note, lexicon::PhonemeField, phoneme, std::string_view::npos,
             "по правилам «" + *stressed + "» читается «" + reading + "»",
             Fix{0, phoneme.size(), reading, false});
}

} // namespace lexorama::check
