/*
 * Writes records as PLS entry elements into a string, laid out by an EntryStyle. write unpacks the
 * record's values, fills gaps among grapheme spellings, then takes one of two paths: writePlain
 * makes a lexeme element of the set fields in field order, while writeMarked rebuilds the entry
 * from its packed EntryMarkup, writing kept markup and field elements in item order and slotting
 * in fields that had no element. Kept text and markup hold CR LF breaks, which appendWithLineEnd
 * turns into the style's line end.
 */
#include "lexicon/entry_writer.h"

#include "common/text_case.h"
#include "lexicon/entry_markup.h"
#include "lexicon/xml_escape.h"

#include <algorithm>

namespace lexorama::lexicon {

namespace {

constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);
constexpr std::string_view kOwnLineEnd = "\r\n";
// Kept markup of a child on a line of its own is stored as the own layout writes it.
constexpr std::string_view kOwnChildIndent = "    ";

} // namespace

void appendWithLineEnd(std::string &out, std::string_view text, std::string_view lineEnd)
{
    // With CR LF as the target the text is appended as it stands; else each CR LF is replaced,
    // e.g. "a\r\nb" with lineEnd "\n" gives "a\nb".
    if (lineEnd == kOwnLineEnd) {
        out += text;
        return;
    }
    for (std::size_t at; (at = text.find(kOwnLineEnd)) != std::string_view::npos;) {
        out += text.substr(0, at);
        out += lineEnd;
        text.remove_prefix(at + kOwnLineEnd.size());
    }
    out += text;
}

std::vector<std::string> elementNames(const FieldLayout &layout)
{
    std::vector<std::string> names;
    for (const FieldDef &field : layout.fields()) {
        // Integer fields get an empty name, which writable treats as never written; e.g. fields
        // Grapheme2 and Phoneme become "grapheme" and "phoneme".
        std::string name = field.type == FieldType::Integer ? std::string() : toLower(field.name);
        if (name.starts_with("grapheme"))
            name = "grapheme";
        names.push_back(std::move(name));
    }
    return names;
}

void appendStyledText(std::string &out, std::string_view value, const EntryStyle &style)
{
    if (style.lineEnd == kOwnLineEnd) {
        appendEscapedText(out, value);
        return;
    }
    std::string escaped;
    appendEscapedText(escaped, value);
    appendWithLineEnd(out, escaped, style.lineEnd);
}

void EntryWriter::write(const Record &record)
{
    values_.resize(record.fieldCount());
    record.unpackValues(values_);
    keepSpellingPlaces();
    if (record.hasExtra())
        writeMarked(EntryMarkup::unpack(record.extra()));
    else
        writePlain();
}

// Readers number the grapheme elements by position: a missing spelling before a present one is
// written as an empty element, so that the later spelling keeps its field (a null word with a
// second spelling reads back as the empty word, not as that spelling).
void EntryWriter::keepSpellingPlaces()
{
    // Walks downward so a chain fills: with graphemes at fields 0 to 2 and only field 2 set, field
    // 1 gets an empty value, and then field 0 does too.
    for (std::size_t f = std::min(elements_.size(), values_.size()); f-- > 1;)
        if (values_[f] && !values_[f - 1] && elements_[f] == "grapheme" && elements_[f - 1] == "grapheme")
            values_[f - 1] = std::string_view();
}

// Whether the record being written has a value to write for field.
bool EntryWriter::writable(std::size_t field) const
{
    return field < elements_.size() && !elements_[field].empty() && field < values_.size() && values_[field];
}

void EntryWriter::writeField(std::size_t field, std::string_view attributes, std::string_view rest, bool inlineContent)
{
    if (!inlineContent)
        out_ += style_.childIndent;
    out_ += '<';
    out_ += elements_[field];
    out_ += attributes;
    out_ += '>';
    appendStyledText(out_, *values_[field], style_);
    appendWithLineEnd(out_, rest, style_.lineEnd);
    out_ += "</";
    out_ += elements_[field];
    out_ += '>';
    if (!inlineContent)
        out_ += style_.childEnd;
}

void EntryWriter::writeMarkup(std::string_view markup, bool inlineContent)
{
    if (inlineContent) {
        appendWithLineEnd(out_, markup, style_.lineEnd);
        return;
    }
    // Kept markup carries the own layout's child indent and CR LF; both are stripped and replaced
    // by the style's, so the markup follows the file's layout.
    if (markup.starts_with(kOwnChildIndent))
        markup.remove_prefix(kOwnChildIndent.size());
    if (markup.ends_with(kOwnLineEnd))
        markup.remove_suffix(kOwnLineEnd.size());
    out_ += style_.childIndent;
    appendWithLineEnd(out_, markup, style_.lineEnd);
    out_ += style_.childEnd;
}

void EntryWriter::writePlain()
{
    bool any = false;
    for (std::size_t f = 0; f < elements_.size(); ++f) {
        if (!writable(f))
            continue;
        if (!any) {
            out_ += style_.before;
            // The start tag waits for the first writable field, so a record with none becomes a
            // single empty lexeme tag.
            out_ += "<lexeme>";
            out_ += style_.afterStart;
        }
        any = true;
        writeField(f, {}, {}, false);
    }
    if (any) {
        out_ += style_.endIndent;
        out_ += "</lexeme>";
    } else {
        out_ += style_.before;
        out_ += "<lexeme/>";
    }
    out_ += style_.after;
}

// Where a set field without an element of its own goes: before which item.
std::vector<std::size_t> EntryWriter::placesOfNewFields(const EntryMarkup &markup) const
{
    std::vector<std::size_t> itemOfField(elements_.size(), kNoPlace);
    for (std::size_t i = 0; i < markup.items.size(); ++i)
        if (markup.items[i].isField && markup.items[i].field < elements_.size())
            itemOfField[markup.items[i].field] = i;
    std::vector<std::size_t> places(elements_.size(), kNoPlace);
    for (std::size_t f = 0; f < elements_.size(); ++f) {
        if (itemOfField[f] != kNoPlace || !writable(f))
            continue;
        // A place is the item index to write before; e.g. with field 1 at item 0 and field 4 at
        // item 2, new field 2 gets place 1 (after field 1's element) and new field 0 gets place 0
        // (before it).
        places[f] = 0;
        for (std::size_t g = f; g-- > 0;)
            if (itemOfField[g] != kNoPlace) {
                places[f] = itemOfField[g] + 1;
                break;
            }
        // A nonzero place came from an earlier field's item; place 0 is still moved to a later
        // field's item when one exists, else it means first.
        if (places[f] != 0)
            continue;
        for (std::size_t g = f + 1; g < elements_.size(); ++g)
            if (itemOfField[g] != kNoPlace) {
                places[f] = itemOfField[g];
                break;
            }
    }
    return places;
}

void EntryWriter::writeNewFields(const std::vector<std::size_t> &places, std::size_t place, bool inlineContent)
{
    for (std::size_t f = 0; f < places.size(); ++f)
        if (places[f] == place)
            writeField(f, {}, {}, inlineContent);
}

void EntryWriter::writeMarked(const EntryMarkup &markup)
{
    appendWithLineEnd(out_, markup.leading, style_.lineEnd);
    out_ += style_.before;
    out_ += '<';
    out_ += markup.name;
    out_ += markup.attributes;
    // The offset of '>' is kept so that an entry whose content turns out empty can be cut back to
    // it and closed as an empty-element tag.
    const std::size_t startTagEnd = out_.size();
    out_ += '>';
    if (!markup.inlineContent)
        out_ += style_.afterStart;
    const std::size_t contentStart = out_.size();
    const std::vector<std::size_t> places = placesOfNewFields(markup);
    for (std::size_t i = 0; i < markup.items.size(); ++i) {
        // New fields placed before item i come first; the place equal to the item count means
        // after the last item.
        writeNewFields(places, i, markup.inlineContent);
        const EntryMarkup::Item &item = markup.items[i];
        if (!item.isField)
            writeMarkup(item.markup, markup.inlineContent);
        else if (writable(item.field))
            writeField(item.field, item.markup, item.rest, markup.inlineContent);
    }
    writeNewFields(places, markup.items.size(), markup.inlineContent);
    // Nothing was written after the start tag, so the entry becomes an empty-element tag and the
    // afterStart text is dropped as well.
    if (out_.size() == contentStart) {
        out_.resize(startTagEnd);
        out_ += "/>";
        out_ += style_.after;
        return;
    }
    if (!markup.inlineContent)
        out_ += style_.endIndent;
    out_ += "</";
    out_ += markup.name;
    out_ += '>';
    out_ += style_.after;
}

} // namespace lexorama::lexicon
