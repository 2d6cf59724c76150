/*
 * Edits one entry's field values inside the source bytes. The constructor uses mapFields and
 * measure to find, for each field, the byte offsets of the child element that gave it; edits
 * compares the values read from the entry with the present ones and turns each change into a byte
 * range with its new text; append checks those ranges and splices them into the piece. Node
 * pointers must point into parsed, a copy of piece, so that their distance from parsed is an
 * offset in piece.
 */
#include "lexicon/entry_patch.h"

#include "lexicon/entry_markup.h"
#include "lexicon/entry_writer.h"
#include "lexicon/xml_extent.h"

#include <algorithm>
#include <tuple>

namespace lexorama::lexicon {

namespace {

constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";

} // namespace

EntryPatch::EntryPatch(std::string_view piece, const char *parsed, const pugi::xml_node &entry, const Record &read,
                       const std::vector<std::string> &elements, const EntryStyle &style)
    : piece_(piece), parsed_(parsed), read_(read), elements_(elements), style_(style),
      elementOfField_(elements.size())
{
    // entry.name() points one past the start tag's '<' in parsed, so subtracting parsed and one
    // gives the tag's offset in piece.
    entryStartTagEnd_ = XmlExtent::tagEnd(piece_, static_cast<std::size_t>(entry.name() - parsed_) - 1);
    mapFields(entry);
}

// Which child gave which field: the entry's markup names them in child order; an entry without
// markup holds field elements only, in field order.
void EntryPatch::mapFields(const pugi::xml_node &entry)
{
    pugi::xml_node child = entry.first_child();
    if (read_.hasExtra()) {
        const EntryMarkup markup = EntryMarkup::unpack(read_.extra());
        const bool embeddedText = *entry.value() != '\0';
        // When the entry holds text of its own, the first markup item is not paired with a child
        // node, so pairing starts at item 1.
        for (std::size_t i = embeddedText ? 1 : 0; i < markup.items.size() && child; ++i, child = child.next_sibling())
            if (markup.items[i].isField && markup.items[i].field < elementOfField_.size())
                elementOfField_[markup.items[i].field] = measure(child);
        return;
    }
    std::size_t graphemes = 0;
    for (; child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        // Without markup, a child is matched by name to the first field of that name; repeated
        // grapheme elements take consecutive fields, e.g. with grapheme at field 2 the second
        // grapheme element gives 2 + 1 = 3.
        const auto named = std::find(elements_.begin(), elements_.end(), std::string_view(child.name()));
        if (named == elements_.end())
            continue;
        const auto field = static_cast<std::size_t>(named - elements_.begin()) + (*named == "grapheme" ? graphemes++ : 0);
        if (field < elementOfField_.size())
            elementOfField_[field] = measure(child);
    }
}

EntryPatch::Element EntryPatch::measure(const pugi::xml_node &element) const
{
    Element e;
    e.name = element.name();
    e.begin = static_cast<std::size_t>(element.name() - parsed_) - 1;
    e.end = XmlExtent::elementEnd(piece_, e.begin);
    e.startTagEnd = XmlExtent::tagEnd(piece_, e.begin);
    e.emptyTag = piece_[e.startTagEnd - 2] == '/';
    e.textBegin = e.textEnd = e.startTagEnd;
    const pugi::xml_node first = element.first_child();
    if (*element.value() != '\0' || first.type() == pugi::node_pcdata) {
        const char *text = *element.value() != '\0' ? element.value() : first.value();
        e.textBegin = static_cast<std::size_t>(text - parsed_);
        // The range runs to the next '<' in the raw bytes, so it covers the text as escaped in the
        // file, not pugixml's unescaped value.
        e.textEnd = piece_.find('<', e.textBegin);
    } else if (first.type() == pugi::node_cdata) {
        // The range takes in the CDATA delimiters, so a replacement swaps the whole section for
        // escaped text.
        e.textBegin = static_cast<std::size_t>(first.value() - parsed_) - kCdataStart.size();
        e.textEnd = piece_.find(kCdataEnd, e.textBegin) + kCdataEnd.size();
    }
    return e;
}

std::string_view EntryPatch::blankBefore(const Element &element) const
{
    const std::size_t start = XmlExtent::blankRunStart(piece_, element.begin, entryStartTagEnd_);
    return piece_.substr(start, element.begin - start);
}

std::string EntryPatch::newElement(std::size_t field, std::string_view value) const
{
    std::string text = "<" + elements_[field] + ">";
    appendStyledText(text, value, style_);
    return text + "</" + elements_[field] + ">";
}

std::string EntryPatch::replacedText(const Element &element, std::string_view value) const
{
    std::string text;
    appendStyledText(text, value, style_);
    if (!element.emptyTag)
        return text;
    // "<alias/>" becomes "<alias>" + text + "</alias>"
    return std::string(piece_.substr(element.begin, element.startTagEnd - 2 - element.begin)) + ">" + text + "</"
        + std::string(element.name) + ">";
}

std::vector<EntryPatch::Edit> EntryPatch::edits(const std::vector<std::optional<std::string_view>> &now) const
{
    std::vector<std::optional<std::string_view>> was(read_.fieldCount());
    read_.unpackValues(was);
    // stays(f): field f keeps an element after patching, since it had one and still has a value.
    const auto stays = [&](std::size_t f) { return elementOfField_[f] && now[f]; };
    std::vector<Edit> edits;
    for (std::size_t f = 0; f < elements_.size(); ++f) {
        if (elements_[f].empty() || was[f] == now[f])
            continue;
        if (elementOfField_[f] && now[f]) {
            const Element &e = *elementOfField_[f];
            // An empty-element tag is replaced whole, because replacedText rebuilds it with start
            // tag, text and end tag; otherwise only the text range is replaced.
            const std::size_t begin = e.emptyTag ? e.begin : e.textBegin;
            edits.push_back({begin, e.emptyTag ? e.end : e.textEnd, f, replacedText(e, *now[f])});
        } else if (elementOfField_[f]) {
            const Element &e = *elementOfField_[f];
            edits.push_back({e.begin - blankBefore(e).size(), e.end, f, {}});
        } else if (now[f]) {
            std::size_t g = f;
            // Searches backward for the nearest earlier field that stays; with none, g wraps below
            // zero to the largest size_t, which the g < f test rejects.
            while (g-- > 0 && !stays(g)) {
            }
            if (g < f) {
                const Element &e = *elementOfField_[g];
                edits.push_back({e.end, e.end, f, std::string(blankBefore(e)) + newElement(f, *now[f])});
                continue;
            }
            for (g = f + 1; g < elements_.size() && !stays(g); ++g) {
            }
            if (g < elements_.size()) {
                const Element &e = *elementOfField_[g];
                edits.push_back({e.begin, e.begin, f, newElement(f, *now[f]) + std::string(blankBefore(e))});
                continue;
            }
            const std::size_t first = XmlExtent::blankRunEnd(piece_, entryStartTagEnd_);
            // With no staying field, the new element goes right after the entry's start tag,
            // preceded by a copy of the white space that follows that tag.
            edits.push_back({entryStartTagEnd_, entryStartTagEnd_, f,
                             std::string(piece_.substr(entryStartTagEnd_, first - entryStartTagEnd_)) + newElement(f, *now[f])});
        }
    }
    // Ordering by begin, end, then field number puts insertions at one offset in field order and
    // lets append spot overlapping ranges.
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        return std::tie(a.begin, a.end, a.order) < std::tie(b.begin, b.end, b.order);
    });
    return edits;
}

bool EntryPatch::append(std::string &out, const Record &now) const
{
    std::vector<std::optional<std::string_view>> values(now.fieldCount());
    now.unpackValues(values);
    values.resize(elements_.size());
    const std::vector<Edit> changes = edits(values);
    std::size_t at = 0;
    // The first pass only checks: each range must start at or after the previous one's end and
    // have a known end, so on failure nothing has been appended to out.
    for (const Edit &edit : changes)
        if (edit.begin < at || edit.end == XmlExtent::npos || edit.end < edit.begin)
            return false;
        else
            at = edit.end;
    at = 0;
    for (const Edit &edit : changes) {
        out += piece_.substr(at, edit.begin - at);
        out += edit.text;
        at = edit.end;
    }
    out += piece_.substr(at);
    return true;
}

} // namespace lexorama::lexicon
