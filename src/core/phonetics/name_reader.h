#pragma once

#include "wordforms/names_list.h"
#include "wordforms/ordinary_words.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexorama::phonetics {

/// Reads proper names by the names lists (wordforms::NamesList): a name written without stress
/// gets the stress the lists know; a foreign surname is read with a hard consonant before е, as
/// the norm has it for such names (Шопен ʂɐpˈɛn, Вольтер, Декарт): its е after a paired
/// consonant is read as э.
///
/// A name neither list holds and the dictionary does not know as an ordinary word
/// (wordforms::OrdinaryWords) is read the same way: stressed like the listed names that end as
/// it does, and, unless it ends like a Russian, Ukrainian or Belarusian name (Пересветов,
/// Заречинский, Шевчук) or like a foreign place the language has made its own (Швеция), read
/// as a foreign one (Вестерфельд vᵻstᵻrfˈɛlʲt).
class NameReader {
public:
    NameReader(const wordforms::NamesList &names, const wordforms::OrdinaryWords &ordinary)
        : names_(names), ordinary_(ordinary)
    {
    }

    /// The reader of the built-in lists, made on first use.
    static const NameReader &builtIn();

    /// A name as the rules are to read it: letters in lower case but a stressed vowel in upper
    /// case (as typed, or from the lists when none is typed and the lists know one), е after a
    /// paired consonant of a foreign surname as э and its final unstressed о as the fragment the
    /// rules write for an unreduced о ("#o#"). Nothing when the word is empty, an ordinary one
    /// or not Windows-1251.
    std::optional<std::u32string> read(std::u32string_view word) const;

private:
    bool endsInCaseEnding(std::string_view formCp1251) const;
    std::optional<std::u32string> readUnlisted(std::u32string_view word, std::u32string_view lower,
                                               std::string_view formCp1251) const;

    const wordforms::NamesList &names_;
    const wordforms::OrdinaryWords &ordinary_;
};

} // namespace lexorama::phonetics
