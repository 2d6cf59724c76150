#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::phonetics {

/// How an abbreviation is said.
struct AbbreviationReading {
    /// In the editor's notation, stressed vowel in upper case: "эм-гэ-У", "гУм", "эм-вэ-дЭшник".
    std::string spoken;
    /// What the rule table is to read instead of the abbreviation: the letters of the parts
    /// said as a word, and the transcription of the parts spelled out as "#…#" fragments, which
    /// no rule rewrites (each letter name keeps its own vowel, as it carries a secondary stress:
    /// МГУ ɛmɡɛˈu, not ɪmɡᵻˈu).
    std::string forRules;
};

/// Reads abbreviations: a word of two or more letters all in upper case (МГУ, США), or with an
/// upper-case consonant after its first letter (МВДшник, КамАЗ). An abbreviation listed with a
/// settled reading is said so (ГУМ гУм, США сэ-шэ-А); otherwise every run of two or more
/// capitals is said as a word when it can be said as a chain of syllables (one consonant at
/// most before the first vowel and after the last, two at most between vowels), with the stress
/// on its last vowel when the whole word is in capitals, and spelled out by letter names when
/// it cannot, the stress on the last name (МГУ эм-гэ-У, ФСБ эф-эс-бЭ).
class AbbreviationReader {
public:
    /// letterNames: lines "letter;name;transcription" (letter_names.txt); settled: lines
    /// "ABBREVIATION=reading" (abbreviations.txt); ";" starts a comment line. Throws
    /// std::runtime_error naming the line of a malformed entry.
    AbbreviationReader(std::string_view letterNames, std::string_view settled);

    /// The reader of the built-in lists.
    static const AbbreviationReader &builtIn();

    /// Whether a word (letters only) is written as an abbreviation.
    static bool isAbbreviation(std::u32string_view word);

    /// How the word is said, or nothing when it is not an abbreviation.
    std::optional<AbbreviationReading> read(std::u32string_view word) const;

    /// The alias a lexicon entry of the word needs: how it is said, in lower case ("эм-гэ-у",
    /// "гум"); nothing when the text is not one abbreviation.
    std::optional<std::string> alias(std::string_view word) const;

private:
    struct LetterName {
        std::u32string name;       // stressed vowel in upper case
        std::string transcription; // with "ˈ"
    };
    const LetterName *usualName(char32_t letter) const;
    const LetterName *byName(std::u32string_view name) const;
    std::optional<AbbreviationReading> settledReading(std::u32string_view word) const;
    AbbreviationReading ruleReading(std::u32string_view word) const;

    std::map<char32_t, std::vector<LetterName>> letters_;
    std::map<std::u32string, std::u32string, std::less<>> settled_;
};

} // namespace lexorama::phonetics
