#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::lexicon {

/// The markup of a PLS entry beyond its field values, kept as its record's extra part
/// (Record::extra) when the fields alone would not give the entry back: what stood before the
/// entry among the root's children, the entry's name and attributes, and its children in order.
/// Each element that gave a field is a placeholder written with the field's present value; every
/// other child is markup ready to write.
struct EntryMarkup {
    struct Item {
        /// Markup written as it stands, or a placeholder for a field's element.
        bool isField = false;
        std::size_t field = 0;
        /// Markup: the text. Placeholder: the element's attributes (' name="value"' each).
        std::string_view markup;
        /// Placeholder: what followed the value inside the element, written as it stands.
        std::string_view rest;
    };

    /// Nodes that stood before the entry, one a line at the entry's depth.
    std::string_view leading;
    std::string_view name = "lexeme";
    std::string_view attributes;
    /// The entry held text of its own: its content is written on one line, without indent.
    bool inlineContent = false;
    std::vector<Item> items;

    /// The bytes for Record::setExtra.
    std::string pack() const;
    /// Reads what pack() made; the views point into extra.
    static EntryMarkup unpack(std::string_view extra);
};

} // namespace lexorama::lexicon
