#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::phonetics {

/// One symbol in both alphabets.
struct XSampaSymbol {
    std::string_view ipa;
    std::string_view xsampa;
};

/// A symbol a conversion could not spell, or not so that its spelling reads back as itself
/// where it stands: the symbol and its place in the converted text, counted in characters
/// from 1.
struct UnknownSymbol {
    std::string symbol;
    std::size_t position = 0;

    /// «˭» (U+02ED), знак 3
    std::string describe() const;
};

/// The result of a conversion. A symbol without a spelling in the other alphabet is kept in
/// text as it stood and listed in unknown, so nothing is lost; text is the other alphabet's
/// only when unknown is empty.
struct AlphabetConversion {
    std::string text;
    std::vector<UnknownSymbol> unknown;
    bool ok() const { return unknown.empty(); }
};

/// IPA <-> X-SAMPA. Both directions read the longest symbol that matches at each place, so
/// "t͡s" is one affricate and "s\" one sound. Every symbol of the built-in phoneme alphabet and
/// everything the built-in rules write has its own spelling, so converting there and back gives
/// the same text; the one exception is "@", which the alphabet lists beside "ə" for the same
/// sound and which comes back as "ə". Spellings other IPA writers use are read too and come back
/// in the form above: ASCII "g" and ":" as "ɡ" and "ː", the ligatures "ʧ" and "ʤ" as "tʃ", "dʒ".
/// "˭" (unaspirated) has no X-SAMPA spelling and is reported; so is a tie whose spelling "_"
/// would run into the next symbol's ("t͡j" would read back as "tʲ").
/// White space separates words in both alphabets and is kept.
class XSampa {
public:
    static AlphabetConversion fromIpa(std::string_view ipa);
    static AlphabetConversion toIpa(std::string_view xsampa);

    /// Every symbol with its own spelling in both directions.
    static std::span<const XSampaSymbol> symbols();
};

} // namespace lexorama::phonetics
