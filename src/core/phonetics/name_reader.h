#pragma once

#include "wordforms/names_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexorama::phonetics {

/// Reads proper names by the names lists (wordforms::NamesList): a name written without stress
/// gets the stress the lists know; a foreign surname is read with a hard consonant before е, as
/// the norm has it for such names (Шопен ʂɐpˈɛn, Вольтер, Декарт): its е after a paired
/// consonant is read as э.
class NameReader {
public:
    explicit NameReader(const wordforms::NamesList &names) : names_(names) {}

    /// The reader of the built-in lists, made on first use.
    static const NameReader &builtIn();

    /// A name as the rules are to read it: letters in lower case but a stressed vowel in upper
    /// case (as typed, or from the lists when none is typed and the lists know one), е after a
    /// paired consonant of a foreign surname as э and its final unstressed о as the fragment the
    /// rules write for an unreduced о ("#o#"). Nothing when neither list has the word.
    std::optional<std::u32string> read(std::u32string_view word) const;

private:
    bool endsInCaseEnding(std::string_view formCp1251) const;

    const wordforms::NamesList &names_;
};

} // namespace lexorama::phonetics
