/*
 * Turns XML bytes into plain text with one line per node, so that two documents compare equal when
 * their content matches and only their layout differs. Comments, processing instructions and the
 * DOCTYPE are parsed as well. xmlInformation walks the top-level nodes, and describe recurses
 * depth first, indenting each level by two spaces.
 */
#include "support/xml_information.h"

#include <pugixml.hpp>

namespace lexorama::test {

namespace {

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // Keeps the span from the first to the last non-blank character, so "  ab \n" gives "ab".
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

void describe(std::string &out, const pugi::xml_node &node, int depth)
{
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    switch (node.type()) {
    case pugi::node_element:
        out += indent + "<" + node.name() + "\n";
        // Attributes come right after their element's line, in document order, one step deeper
        // than the element.
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
            out += indent + "  @" + a.name() + "=" + a.value() + "\n";
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            describe(out, child, depth + 1);
        break;
    case pugi::node_pcdata:
    case pugi::node_cdata:
        // A text of white space alone trims to empty and adds no line, so the line breaks and
        // indentation between elements do not count.
        if (const std::string text = trimmed(node.value()); !text.empty())
            out += indent + "text " + text + "\n";
        break;
    case pugi::node_comment: out += indent + "comment " + node.value() + "\n"; break;
    case pugi::node_pi: out += indent + "pi " + node.name() + " " + node.value() + "\n"; break;
    case pugi::node_doctype: out += indent + "doctype " + node.value() + "\n"; break;
    // Other node kinds add nothing.
    default: break;
    }
}

} // namespace

std::string xmlInformation(std::string_view bytes)
{
    pugi::xml_document doc;
    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;
    if (!doc.load_buffer(bytes.data(), bytes.size(), options))
        return "parse error";
    std::string out;
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling())
        describe(out, node, 0);
    return out;
}

} // namespace lexorama::test
