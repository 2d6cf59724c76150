#pragma once

#include "lexicon/entry_style.h"
#include "lexicon/field_layout.h"
#include "lexicon/record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::lexicon {

struct EntryMarkup;

/// The element each field is written as: the field name in lower case, every grapheme field as
/// "grapheme"; empty for integer fields, which are never written.
std::vector<std::string> elementNames(const FieldLayout &layout);

/// Appends text whose line breaks are CR LF (as the reader keeps markup) with lineEnd in their place.
void appendWithLineEnd(std::string &out, std::string_view text, std::string_view lineEnd);

/// Appends a field value as element text, line breaks as style's line end.
void appendStyledText(std::string &out, std::string_view value, const EntryStyle &style);

/// Writes records as PLS entries in a given layout. A record with entry markup (Record::extra)
/// gets its markup back: the element that gave a field takes the field's present value and
/// keeps its attributes; a field that is now null drops its element; a field that had no
/// element gets one after the element of the nearest earlier field (else before that of the
/// nearest later field, else first).
class EntryWriter {
public:
    EntryWriter(std::string &out, const std::vector<std::string> &elements, const EntryStyle &style)
        : out_(out), elements_(elements), style_(style)
    {
    }

    void write(const Record &record);

private:
    void keepSpellingPlaces();
    bool writable(std::size_t field) const;
    void writeField(std::size_t field, std::string_view attributes, std::string_view rest, bool inlineContent);
    void writeMarkup(std::string_view markup, bool inlineContent);
    void writePlain();
    std::vector<std::size_t> placesOfNewFields(const EntryMarkup &markup) const;
    void writeNewFields(const std::vector<std::size_t> &places, std::size_t place, bool inlineContent);
    void writeMarked(const EntryMarkup &markup);

    std::string &out_;
    const std::vector<std::string> &elements_;
    const EntryStyle &style_;
    std::vector<std::optional<std::string_view>> values_;
};

} // namespace lexorama::lexicon
