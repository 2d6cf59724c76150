#pragma once

#include <string>
#include <string_view>

namespace lexorama::test {

/// The information of an XML document as text, for comparing a file with what saving made of
/// it: elements, attributes in order, texts without surrounding white space (white-space-only
/// texts left out, CDATA as text), comments, processing instructions and DOCTYPE; the XML
/// declaration and the layout are left out. "parse error" for text that is not well-formed.
std::string xmlInformation(std::string_view bytes);

} // namespace lexorama::test
