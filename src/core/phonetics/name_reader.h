#pragma once

#include "phonetics/sorted_spellings.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexorama::phonetics {

/// Reads proper names from the built-in names lists (names.zlib: Russian names, places,
/// organisations; foreign_names.zlib: foreign surnames), the stressed spellings of every form
/// (SortedSpellings). A name written without stress gets the stress the lists know; a foreign
/// surname is read with a hard consonant before е, as the norm has it for such names (Шопен ʂɐpˈɛn,
/// Вольтер, Декарт): its е after a paired consonant is read as э.
class NameReader {
public:
    /// Two zlib streams (RFC 1950) of sorted spellings; throws std::runtime_error when one is
    /// damaged.
    NameReader(std::string_view namesZlib, std::string_view foreignZlib);

    /// The reader of the built-in lists, made on first use.
    static const NameReader &builtIn();

    /// A name as the rules are to read it: letters in lower case but a stressed vowel in upper
    /// case (as typed, or from the lists when none is typed and the lists know one), е after a
    /// paired consonant of a foreign surname as э. Nothing when neither list has the word.
    std::optional<std::u32string> read(std::u32string_view word) const;

private:
    SortedSpellings names_, foreign_;
};

} // namespace lexorama::phonetics
