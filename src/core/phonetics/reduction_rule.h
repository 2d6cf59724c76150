#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

    /// A text as the rules read it: the classes of its characters. Read once, it serves every
    /// search of every reduction rule until the text changes.
    class Text {
    public:
        /// Reads text: valid UTF-8 of at most kLongestText bytes.
        void read(std::string_view text);

    private:
        friend class ReductionRule;
        std::array<std::uint8_t, kLongestText + 1> flags_{};  // per character, and kNotN past the end
        std::array<std::uint16_t, kLongestText + 1> offset_{}; // per character: its first byte
        std::array<std::uint16_t, kLongestText + 1> index_{};  // per first byte of a character: its index
        int size_ = 0;                                         // characters
    };

    /// The rule when pattern (in loaded form, before asciiCaseless) has the shape.
    static std::optional<ReductionRule> recognise(std::string_view pattern);

    /// XY: the text every match is.
    const std::string &letters() const { return letters_; }

    /// The match PCRE2 finds searching text (read into chars) from byte offset start, at a
    /// character boundary: its first and end byte, or nothing when there is none.
    std::optional<std::pair<std::size_t, std::size_t>> find(const Text &chars, std::string_view text,
                                                             std::size_t start) const;

private:
    ReductionRule(std::string letters, int letterChars) : letters_(std::move(letters)), letterChars_(letterChars) {}

    std::string letters_; // XY
    int letterChars_;     // its length in characters
};

} // namespace lexorama::phonetics
