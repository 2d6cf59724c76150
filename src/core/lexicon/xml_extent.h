#pragma once

#include <cstddef>
#include <string_view>

namespace lexorama::lexicon {

/// Where markup ends in well-formed XML text, found by scanning the text itself (the parser
/// gives where nodes begin, not where they end).
class XmlExtent {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    /// The offset just past the ">" of the tag that starts at lessThan; npos when it is not closed.
    static std::size_t tagEnd(std::string_view text, std::size_t lessThan);
    /// The offset just past the element whose start tag begins at lessThan: past its empty-element
    /// tag, or past its end tag, whatever it holds. npos when the text ends first.
    static std::size_t elementEnd(std::string_view text, std::size_t lessThan);
    /// The start of the run of blanks, tabs and line breaks that ends at end (end when there is none),
    /// going back no further than floor.
    static std::size_t blankRunStart(std::string_view text, std::size_t end, std::size_t floor = 0);
    /// The end of the run of blanks, tabs and line breaks that starts at begin.
    static std::size_t blankRunEnd(std::string_view text, std::size_t begin);
};

} // namespace lexorama::lexicon
