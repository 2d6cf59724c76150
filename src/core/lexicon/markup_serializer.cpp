/*
 * Turns pugixml nodes back into markup text. appendLine breaks an element over lines, with one
 * child a line at one more depth. It does this only when the element has children and holds no
 * text; otherwise appendInline writes the element and its whole content on one line, adding no
 * white space. appendInline recurses through the children and hands every non-element node to
 * appendLeaf, and both tag writers take their attributes from appendAttributes.
 */
#include "lexicon/markup_serializer.h"

#include "lexicon/xml_escape.h"
#include "lexicon/xml_text_node.h"

namespace lexorama::lexicon {

namespace {

void appendIndent(std::string &out, int depth)
{
    // Two blanks per level: depth 3 gives six blanks.
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void appendStartTag(std::string &out, const pugi::xml_node &element, bool empty)
{
    out += '<';
    out += element.name();
    MarkupSerializer::appendAttributes(out, element);
    // empty gives the self-closing form <name/>; a tag with content after it ends in a plain ">".
    out += empty ? "/>" : ">";
}

void appendEndTag(std::string &out, const pugi::xml_node &element)
{
    out += "</";
    out += element.name();
    out += '>';
}

// Everything but elements, which need to know whether they stand inline.
void appendLeaf(std::string &out, const pugi::xml_node &node)
{
    switch (node.type()) {
    case pugi::node_pcdata:
        appendEscapedText(out, node.value());
        break;
    case pugi::node_cdata:
        out += "<![CDATA[";
        appendWithLineBreaks(out, node.value());
        out += "]]>";
        break;
    case pugi::node_comment:
        out += "<!--";
        appendWithLineBreaks(out, node.value());
        out += "-->";
        break;
    case pugi::node_pi:
        out += "<?";
        out += node.name();
        // A processing instruction without a value is written as <?name?>, with no blank before
        // the end.
        if (*node.value()) {
            out += ' ';
            appendWithLineBreaks(out, node.value());
        }
        out += "?>";
        break;
    case pugi::node_doctype:
        out += "<!DOCTYPE ";
        appendWithLineBreaks(out, node.value());
        out += '>';
        break;
    // Any other node type, a declaration among them, adds nothing.
    default:
        break;
    }
}

} // namespace

bool MarkupSerializer::holdsText(const pugi::xml_node &element)
{
    if (*element.value())
        return true; // a first text, kept by the parser as the element's value
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (isTextNode(child))
            return true;
    return false;
}

void MarkupSerializer::appendAttributes(std::string &out, const pugi::xml_node &element)
{
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        out += ' ';
        out += a.name();
        out += "=\"";
        appendEscapedAttribute(out, a.value());
        out += '"';
    }
}

void MarkupSerializer::appendInline(std::string &out, const pugi::xml_node &node)
{
    if (node.type() != pugi::node_element) {
        appendLeaf(out, node);
        return;
    }
    const pugi::xml_node first = node.first_child();
    // Empty only with neither children nor a value; a first text kept as the element's value is
    // written right after the start tag, before the children.
    const bool empty = !first && !*node.value();
    appendStartTag(out, node, empty);
    if (empty)
        return;
    appendEscapedText(out, node.value());
    for (pugi::xml_node child = first; child; child = child.next_sibling())
        appendInline(out, child);
    appendEndTag(out, node);
}

void MarkupSerializer::appendLine(std::string &out, const pugi::xml_node &node, int depth)
{
    appendIndent(out, depth);
    // For example <grapheme>word</grapheme> stays on one line, while a lexeme with only element
    // children gets its start tag on a line, each child at depth + 1, and its end tag at its own
    // indent.
    if (node.type() != pugi::node_element || !node.first_child() || holdsText(node)) {
        appendInline(out, node);
        out += "\r\n";
        return;
    }
    appendStartTag(out, node, false);
    out += "\r\n";
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        appendLine(out, child, depth + 1);
    appendIndent(out, depth);
    appendEndTag(out, node);
    out += "\r\n";
}

} // namespace lexorama::lexicon
