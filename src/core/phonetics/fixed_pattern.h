#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorama::phonetics {

/// A rule pattern whose matches PCRE2 would find, and that is decided one character at a
/// time without backtracking: a sequence of literal characters and simple classes ("[тд]",
/// "[^\s\-]", ranges, "\s"), look-arounds of such sequences (positive or negative, ahead or
/// behind) and the text's ends ("(^)", "($)"), with no quantifier, group or alternation.
/// Most context rules of the built-in table are of this kind ("с(*pla:т[ьеёиюяЕЁИЮЯ])").
class FixedPattern {
public:
    /// The pattern when it is of this kind; pattern is one already passed through
    /// asciiCaseless (ASCII letters are classes of both cases by then). Only valid syntax is
    /// taken, so a pattern of this kind always compiles.
    static std::optional<FixedPattern> parse(std::string_view pattern);

    /// Where the match that begins at byte offset at of text ends, or nothing when none
    /// begins there. text must be valid UTF-8 and at a character boundary.
    std::optional<std::size_t> matchAt(std::string_view text, std::size_t at) const;

private:
    /// A class of characters as inclusive ranges of code points.
    struct CharSet {
        std::vector<std::pair<char32_t, char32_t>> ranges;
        bool negated = false;
        bool contains(char32_t c) const;
    };
    enum class Kind { Consume, Ahead, NotAhead, Behind, NotBehind, TextStart, TextEnd };
    struct Item {
        Kind kind;
        std::vector<CharSet> sets; // one for Consume; the sequence a look-around checks
    };

    static bool sequenceAt(const std::vector<CharSet> &sets, std::string_view text, std::size_t at);
    static bool sequenceBefore(const std::vector<CharSet> &sets, std::string_view text, std::size_t at);

    std::vector<Item> items_;
};

} // namespace lexorama::phonetics
