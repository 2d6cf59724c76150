#pragma once

#include <pugixml.hpp>

namespace lexorama::lexicon {

/// A node of character data: text or a CDATA section.
inline bool isTextNode(const pugi::xml_node &node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

} // namespace lexorama::lexicon
