#pragma once

#include <array>
#include <string_view>

namespace lexorama::lexicon {

/// The root element of the program's own PLS layout: its name and its five attributes in order.
/// The PLS namespace name stands in an attribute named "id"; no default namespace is declared.
struct PlsRootAttribute {
    std::string_view name;
    std::string_view value;
};

inline constexpr std::string_view kPlsRootName = "lexicon";

inline constexpr std::array<PlsRootAttribute, 5> kPlsRootAttributes = {{
    {"id", "http://www.w3.org/2005/01/pronunciation-lexicon"},
    {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    {"xsi:schemaLocation", "http://www.w3.org/2005/01/pronunciation-lexicon "
                           "http://www.w3.org/TR/2007/CR-pronunciation-lexicon-20071212/pls.xsd"},
    {"alphabet", "x-sampa"},
    {"xml:lang", "ru-RU"},
}};

} // namespace lexorama::lexicon
