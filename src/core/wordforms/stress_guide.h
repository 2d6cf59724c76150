#pragma once

#include "wordforms/names_list.h"
#include "wordforms/sclon_rules.h"
#include "wordforms/stress_index.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::wordforms {

/// From the best answer to the worst.
enum class StressKind {
    NeedsNone, ///< the word has an upper-case vowel already, or no vowel to stress
    Sure,      ///< the dictionary knows one stress
    Homograph, ///< the dictionary knows several
    Unknown,   ///< the dictionary does not know the word
};

/// What the stress guide says of one word. Spellings are in the editor's notation: the
/// stressed vowel in upper case, a secondary stress as "`" in front of its vowel; upper-case
/// consonants of the word stay upper case.
struct StressAnswer {
    StressKind kind = StressKind::Unknown;
    /// NeedsNone: the word as given; Sure: its stressed spelling; Homograph: every stressed
    /// spelling, in dictionary order; Unknown: none.
    std::vector<std::string> spellings;
    /// Unknown only: for a word with a capital first letter, the stress of the listed names
    /// that end as it does; else the stress the generator rules give the word (or, without
    /// one, that of its single "ё"), if any.
    std::optional<std::string> guess;
};

/// Finds the stress of a word in the word-form dictionary: every stressed spelling of that
/// form among the forms of any lemma ("ё" counts as stressed; a word typed with "ё" matches
/// only spellings with "ё" there, one typed with "е" matches both). A hyphenated word the
/// dictionary lacks is stressed part by part. A word with a capital first letter that the
/// dictionary lacks is looked up in the names lists, when the guide has them (Шопен ШопЕн).
class StressGuide {
public:
    /// rules: the generator rules for guesses, or null for none; names: the names lists
    /// (NamesList::builtIn()), or null for none. Without rules the guide only reads, so several
    /// threads may ask it at once.
    StressGuide(const StressIndex &index, const SclonRules *rules, const NamesList *names = nullptr)
        : index_(index), rules_(rules), names_(names)
    {
    }

    StressAnswer stress(std::string_view word) const;

    /// True when a UTF-8 text holds one of the upper-case vowels А Е Ё И О У Ы Э Ю Я.
    static bool hasStressMark(std::string_view word);

private:
    std::vector<std::string> lookUp(std::string_view lowered) const;
    std::vector<std::string> lookUpParts(std::string_view lowered) const;
    std::vector<std::string> lookUpName(std::string_view lowered) const;
    std::optional<std::string> guess(std::string_view lowered) const;

    const StressIndex &index_;
    const SclonRules *rules_;
    const NamesList *names_;
};

/// The spelling without secondary-stress marks, as the word box and transcriptions take it.
std::string withoutSecondaryStress(std::string_view spelling);

} // namespace lexorama::wordforms
