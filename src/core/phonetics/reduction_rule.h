#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lexorama::phonetics {

/// The shape of the vowel-reduction rules of the built-in table (69 of them, a fifth of the
/// time of a transcription when left to PCRE2), matched by a direct scan with the result
/// PCRE2 gives. With XY a run of letters, the pattern is
///
///     S N*? \K XY | XY (?= C* V N* S) | V' N*? \K XY (?= C* V C* $)
///
/// with S the stressed vowels, N anything but white space and "-", C the consonants (raw and
/// rewritten), V the unstressed vowels and V' every vowel; the classes are written out as the
/// table has them (see the .cpp file). Any other pattern is left to PCRE2.
class ReductionRule {
public:
    /// The most bytes of text find() works on; a longer text is left to PCRE2, whose match
    /// limit the scan then cannot pretend to keep.
    static constexpr std::size_t kLongestText = 256;

    /// The rule when pattern (in loaded form, before asciiCaseless) has the shape.
    static std::optional<ReductionRule> recognise(std::string_view pattern);

    /// XY: the text every match is.
    const std::string &letters() const { return letters_; }

    /// The match PCRE2 finds searching text from byte offset start (at a character
    /// boundary): its first and end byte, or nothing when there is none. text must be valid
    /// UTF-8 of at most kLongestText bytes.
    std::optional<std::pair<std::size_t, std::size_t>> find(std::string_view text, std::size_t start) const;

private:
    explicit ReductionRule(std::string letters) : letters_(std::move(letters)) {}

    std::string letters_; // XY
};

} // namespace lexorama::phonetics
