#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lexorama::phonetics {

class AbbreviationReader;
class NameReader;

/// What the capitals of a typed text mean, word by word (a word: a run of Russian letters),
/// before the text is transcribed:
/// * an abbreviation (AbbreviationReader) is replaced by how it is said;
/// * a first letter in upper case is a capital, not a stress mark, when it is a consonant or
///   when the word has another upper-case vowel (ЭйнштЕйн); a word whose only capital is its
///   first vowel keeps it as the stress mark (Анна);
/// * a capitalised word that is no ordinary word is read as a name (NameReader): it gets the
///   lists' stress, or a guessed one, when none is typed, and a foreign name its hard
///   consonants before е (Шопен ʂɐpˈɛn; Эйнштейн, stressed on its capital Э, ˈɛjnʂtᵻjn).
/// Every other word, and every character between words, stays as it is. A word is read on
/// its own: the words around it never change its reading.
///
/// A word read as a name stands between kNameStart and kNameEnd (two private-use characters):
/// the decision list for new loanwords leaves it alone, as the names lists and the name rules
/// have said how it reads (Лера, Мексика, Корнеевича stay soft).
class CapitalReading {
public:
    static constexpr std::string_view kNameStart = "\uE000";
    static constexpr std::string_view kNameEnd = "\uE001";

    /// names is asked for the names reader only when a text has a capitalised word.
    CapitalReading(const AbbreviationReader &abbreviations, std::function<const NameReader &()> names);

    /// With the built-in abbreviation and names lists.
    static const CapitalReading &builtIn();

    /// The text as the rule table is to read it, or nothing when it reads as written (no word
    /// begins with a capital or holds a capital consonant).
    std::optional<std::string> respell(std::string_view text) const;

private:
    std::u32string respellWord(std::u32string_view word) const;

    const AbbreviationReader &abbreviations_;
    std::function<const NameReader &()> names_;
};

} // namespace lexorama::phonetics
