#pragma once

#include <pugixml.hpp>
#include <string>

namespace lexorama::lexicon {

/// Writes parsed XML nodes back as text in the PLS writer's style: CR LF line ends, two blanks
/// of indent per level, text escaped as the writer escapes field values. An element whose
/// content holds text (text only, or text mixed with elements) is written on one line with its
/// content as it stands, so that no white space is added to its texts.
class MarkupSerializer {
public:
    /// A node on a line of its own at the given depth (indent and CR LF included).
    static void appendLine(std::string &out, const pugi::xml_node &node, int depth);
    /// A node without indent or line break, its content too.
    static void appendInline(std::string &out, const pugi::xml_node &node);
    /// The attributes of an element, each as ' name="value"'.
    static void appendAttributes(std::string &out, const pugi::xml_node &element);
    /// True when an element's children include text other than white space; such an element is
    /// written on one line.
    static bool holdsText(const pugi::xml_node &element);
};

} // namespace lexorama::lexicon
