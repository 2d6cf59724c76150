#pragma once

#include "lexicon/entry_style.h"
#include "lexicon/record.h"

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::lexicon {

/// Changes the fields of one entry of another program's file in the entry's own bytes, leaving
/// every other byte as it stands: a changed value replaces the text of the element that gave it
/// (an empty-element tag gets an end tag), a field that became null loses its element with the
/// white space before it, and a field that gained a value gets an element after the element of
/// the nearest earlier field that stays (else before that of the nearest later one, else first),
/// with the white space that stands before that element.
class EntryPatch {
public:
    /// piece: the entry's bytes with whatever stood before it; entry: the entry element of the
    /// same bytes parsed in place from parsed (a copy of piece); read: the record the reader
    /// made of the entry.
    EntryPatch(std::string_view piece, const char *parsed, const pugi::xml_node &entry, const Record &read,
               const std::vector<std::string> &elements, const EntryStyle &style);

    /// Appends the piece with the fields changed to now's values; false (nothing appended) when
    /// the changes cannot be made in place.
    bool append(std::string &out, const Record &now) const;

private:
    struct Edit {
        std::size_t begin;
        std::size_t end;
        std::size_t order;
        std::string text;
    };
    struct Element {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t startTagEnd = 0;
        std::size_t textBegin = 0;
        std::size_t textEnd = 0;
        bool emptyTag = false;
        std::string_view name;
    };

    std::vector<Edit> edits(const std::vector<std::optional<std::string_view>> &now) const;
    void mapFields(const pugi::xml_node &entry);
    Element measure(const pugi::xml_node &element) const;
    std::string_view blankBefore(const Element &element) const;
    std::string newElement(std::size_t field, std::string_view value) const;
    std::string replacedText(const Element &element, std::string_view value) const;

    std::string_view piece_;
    const char *parsed_;
    std::size_t entryStartTagEnd_ = 0;
    const Record &read_;
    const std::vector<std::string> &elements_;
    const EntryStyle &style_;
    std::vector<std::optional<Element>> elementOfField_;
};

} // namespace lexorama::lexicon
