#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexorama::exchange {

/// Attributes of a start tag kept as text: the root tag of a PLS frame ("<lexicon ...>") or an
/// entry element's attributes wrapped as a tag ("<phoneme" + attributes + ">").
class StartTagAttributes {
public:
    /// The named attribute's value with entities resolved; empty when the tag has no such
    /// attribute or cannot be read.
    static std::optional<std::string> value(std::string_view startTag, std::string_view name);
    /// The tag with the named attribute's value replaced and everything else as it stood; a tag
    /// without the attribute comes back unchanged.
    static std::string withValue(std::string_view startTag, std::string_view name, std::string_view value);
};

} // namespace lexorama::exchange
