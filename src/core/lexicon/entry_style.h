#pragma once

#include <string>

namespace lexorama::lexicon {

/// How the writer lays out an entry it writes: the white space around the entry, around each
/// child line and before the end tag, and the line end that line breaks inside texts and kept
/// markup take. The program's own layout indents by two blanks and ends every line with CR LF;
/// another program's file gives its own (see PlsSource).
struct EntryStyle {
    /// Before the entry's start tag, and after its end tag.
    std::string before = "  ";
    std::string after = "\r\n";
    /// After the start tag of an entry whose children stand on lines of their own.
    std::string afterStart = "\r\n";
    /// Before and after each such child.
    std::string childIndent = "    ";
    std::string childEnd = "\r\n";
    /// Before the end tag of such an entry.
    std::string endIndent = "  ";
    std::string lineEnd = "\r\n";
};

} // namespace lexorama::lexicon
