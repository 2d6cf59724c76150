/*
 * Serializes a RecordTable to PLS text in this order: declaration, prolog, root start tag, head,
 * one entry per record, tail, root end tag and epilog, with CRLF for the line ends the writer adds
 * itself. The table's frame, when there is one, supplies what lies outside the entries; otherwise
 * a default-constructed frame is used. EntryWriter writes a record without extra as a lexeme
 * element with its fields in field order. A record with extra replays its kept markup, putting
 * current values into the field elements and placing set fields that lack an element next to
 * neighbouring fields. write visits the rows through recordAt and writeAll visits the stored
 * records, and both reserve the output from sizeEstimate first.
 */
#include "lexicon/pls_writer.h"

#include "common/text_case.h"
#include "lexicon/entry_markup.h"
#include "lexicon/pls_frame.h"
#include "lexicon/pls_root.h"
#include "lexicon/record_table.h"
#include "lexicon/xml_escape.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <functional>
#include <string_view>
#include <vector>

namespace lexorama::lexicon {

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);

const std::string &ownRootStart()
{
    // Built once: "<lexicon", then the five root attributes in order, then ">" and CRLF.
    static const std::string tag = [] {
        std::string t = "<" + std::string(kPlsRootName);
        for (const PlsRootAttribute &a : kPlsRootAttributes)
            t += " " + std::string(a.name) + "=\"" + std::string(a.value) + "\"";
        return t + ">\r\n";
    }();
    return tag;
}

// Element names by field: the field name in lower case, every grapheme field as "grapheme";
// empty for integer fields, which are never written.
std::vector<std::string> elementNames(const FieldLayout &layout)
{
    std::vector<std::string> names;
    for (const FieldDef &field : layout.fields()) {
        // Example: a field named "Grapheme2" gives "grapheme2" and then "grapheme", so every
        // spelling field shares one element name.
        std::string name = field.type == FieldType::Integer ? std::string() : toLower(field.name);
        if (name.starts_with("grapheme"))
            name = "grapheme";
        names.push_back(std::move(name));
    }
    return names;
}

class EntryWriter {
public:
    EntryWriter(std::string &out, const std::vector<std::string> &elements) : out_(out), elements_(elements) {}

    void write(const Record &record)
    {
        values_.resize(record.fieldCount());
        record.unpackValues(values_);
        keepSpellingPlaces();
        if (record.hasExtra())
            writeMarked(EntryMarkup::unpack(record.extra()));
        else
            writePlain();
    }

private:
    // Readers number the grapheme elements by position: a missing spelling before a present one
    // is written as an empty element, so that the later spelling keeps its field (a null word
    // with a second spelling reads back as the empty word, not as that spelling).
    void keepSpellingPlaces()
    {
        // Runs from the last field down so that gaps fill in chains: spellings null, null, "x"
        // become "", "", "x", and "x" reads back as the third spelling.
        for (std::size_t f = std::min(elements_.size(), values_.size()); f-- > 1;)
            if (values_[f] && !values_[f - 1] && elements_[f] == "grapheme" && elements_[f - 1] == "grapheme")
                values_[f - 1] = std::string_view();
    }

    // Whether the record being written has a value to write for field.
    bool writable(std::size_t field) const
    {
        // Fields beyond the layout or the record, integer fields and unset values are not written.
        return field < elements_.size() && !elements_[field].empty() && field < values_.size() && values_[field];
    }

    void writeField(std::size_t field, std::string_view attributes, std::string_view rest, bool inlineContent)
    {
        // A field on its own line is indented four blanks and ended with CRLF; an inline field
        // gets neither.
        if (!inlineContent)
            out_ += "    ";
        out_ += '<';
        out_ += elements_[field];
        out_ += attributes;
        out_ += '>';
        // Only the value is escaped; attributes and rest are markup the reader has already
        // serialized.
        appendEscapedText(out_, *values_[field]);
        out_ += rest;
        out_ += "</";
        out_ += elements_[field];
        out_ += '>';
        if (!inlineContent)
            out_ += "\r\n";
    }

    void writePlain()
    {
        bool any = false;
        for (std::size_t f = 0; f < elements_.size(); ++f) {
            if (!writable(f))
                continue;
            if (!any)
                out_ += "  <lexeme>\r\n";
            any = true;
            writeField(f, {}, {}, false);
        }
        // A record with no writable field becomes "<lexeme/>".
        out_ += any ? "  </lexeme>\r\n" : "  <lexeme/>\r\n";
    }

    // Where a set field without an element of its own goes: before which item.
    std::vector<std::size_t> placesOfNewFields(const EntryMarkup &markup) const
    {
        std::vector<std::size_t> itemOfField(elements_.size(), kNoPlace);
        // When two items name one field, the later one is recorded here.
        for (std::size_t i = 0; i < markup.items.size(); ++i)
            if (markup.items[i].isField && markup.items[i].field < elements_.size())
                itemOfField[markup.items[i].field] = i;
        std::vector<std::size_t> places(elements_.size(), kNoPlace);
        for (std::size_t f = 0; f < elements_.size(); ++f) {
            if (itemOfField[f] != kNoPlace || !writable(f))
                continue;
            // A new field goes after the item of the nearest earlier field that has one, else
            // before the item of the nearest later field, else before item 0. Example: with fields
            // 0 and 2 at items 1 and 3, a set field 1 gets place 2, between them.
            places[f] = 0;
            for (std::size_t g = f; g-- > 0;)
                if (itemOfField[g] != kNoPlace) {
                    places[f] = itemOfField[g] + 1;
                    break;
                }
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

    void writeNewFields(const std::vector<std::size_t> &places, std::size_t place,
                        bool inlineContent)
    {
        // Fields with the same place are written in field order.
        for (std::size_t f = 0; f < places.size(); ++f)
            if (places[f] == place)
                writeField(f, {}, {}, inlineContent);
    }

    void writeMarked(const EntryMarkup &markup)
    {
        out_ += markup.leading;
        out_ += "  <";
        out_ += markup.name;
        out_ += markup.attributes;
        // Remembered so that ">" can be replaced by "/>" when nothing is written inside.
        const std::size_t startTagEnd = out_.size();
        out_ += '>';
        if (!markup.inlineContent)
            out_ += "\r\n";
        const std::size_t contentStart = out_.size();
        const std::vector<std::size_t> places = placesOfNewFields(markup);
        for (std::size_t i = 0; i < markup.items.size(); ++i) {
            writeNewFields(places, i, markup.inlineContent);
            const EntryMarkup::Item &item = markup.items[i];
            // Markup items are copied as they were; a field item whose field is no longer set is
            // dropped along with its attributes and rest.
            if (!item.isField)
                out_ += item.markup;
            else if (writable(item.field))
                writeField(item.field, item.markup, item.rest, markup.inlineContent);
        }
        writeNewFields(places, markup.items.size(), markup.inlineContent);
        // When nothing was written inside, for instance every field unset and no other items, the
        // start tag becomes an empty-element tag.
        if (out_.size() == contentStart) {
            out_.resize(startTagEnd);
            out_ += "/>\r\n";
            return;
        }
        if (!markup.inlineContent)
            out_ += "  ";
        out_ += "</";
        out_ += markup.name;
        out_ += ">\r\n";
    }

    std::string &out_;
    const std::vector<std::string> &elements_;
    std::vector<std::optional<std::string_view>> values_;
};

// The records to write, handed one by one to a visitor.
using RecordWalk = std::function<void(const std::function<void(const Record &)> &)>;

// The size of the whole file, at most a little more, so that the text is never moved while it
// grows and takes no more memory than it needs (memory freed by the reader is then reused).
std::size_t sizeEstimate(const RecordWalk &records, const PlsFrame &frame, const std::vector<std::string> &elements)
{
    // The 512 bytes cover the declaration, the root tags and the date comment.
    std::size_t size = 512 + frame.declaration.size() + frame.prolog.size() + frame.rootStartTag.size()
        + frame.head.size() + frame.tail.size() + frame.epilog.size() + frame.rootName.size();
    std::vector<std::optional<std::string_view>> values;
    records([&](const Record &record) {
        values.resize(record.fieldCount());
        record.unpackValues(values);
        // 32 covers "  <lexeme>\r\n" and "  </lexeme>\r\n", which are 25 bytes together.
        size += 32 + record.extra().size(); // the lexeme's own tags, what else the entry held
        for (std::size_t f = 0; f < values.size() && f < elements.size(); ++f)
            if (values[f] && !elements[f].empty())
                size += 11 + 2 * elements[f].size() + escapedTextSize(*values[f]);
    });
    return size;
}

std::string writeRecords(const RecordTable &table, const RecordWalk &records, bool byteOrderMark,
                         const std::string &date)
{
    const PlsFrame own;
    const PlsFrame &frame = table.frame() ? *table.frame() : own;
    const std::vector<std::string> elements = elementNames(table.layout());
    std::string out;
    out.reserve(sizeEstimate(records, frame, elements));
    // The UTF-8 byte-order mark.
    if (byteOrderMark)
        out += "\xEF\xBB\xBF";
    out += frame.declaration.empty() ? kDeclaration : std::string_view(frame.declaration);
    out += "\r\n";
    out += frame.prolog;
    if (frame.ownRoot) {
        out += ownRootStart();
        // The date comment is the own root's first child, which the reader takes back as the date
        // comment.
        out += "  <!--\r\n";
        out += date;
        out += "\r\n-->\r\n";
    } else {
        // A foreign root gets its start tag as it was read, on its own line.
        out += frame.rootStartTag;
        out += "\r\n";
    }
    out += frame.head;
    EntryWriter entries(out, elements);
    records([&entries](const Record &record) { entries.write(record); });
    out += frame.tail;
    out += "</";
    out += frame.ownRoot ? kPlsRootName : std::string_view(frame.rootName);
    out += ">\r\n";
    out += frame.epilog;
    return out;
}

} // namespace

std::string PlsWriter::write(const RecordTable &table, bool byteOrderMark, const std::string &date)
{
    // Rows are visited in table order through recordAt; writeAll visits forEachStored instead.
    const RecordWalk shown = [&table](const std::function<void(const Record &)> &visit) {
        for (std::size_t row = 0; row < table.recordCount(); ++row)
            visit(table.recordAt(row));
    };
    return writeRecords(table, shown, byteOrderMark, date);
}

std::string PlsWriter::writeAll(const RecordTable &table, bool byteOrderMark, const std::string &date)
{
    const RecordWalk stored = [&table](const std::function<void(const Record &)> &visit) { table.forEachStored(visit); };
    return writeRecords(table, stored, byteOrderMark, date);
}

std::string PlsWriter::today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    // localtime_r is the POSIX form. The text is day.month.year with a two-digit day and month:
    // ten characters and a NUL, within the 16 bytes.
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

} // namespace lexorama::lexicon
