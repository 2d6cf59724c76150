/*
 * Packs EntryMarkup into bytes and reads it back: three length-prefixed strings, one flag byte,
 * then items up to the end, each a varint code, its markup string and, for a field, its rest
 * string.
 */
#include "lexicon/entry_markup.h"

#include "lexicon/varint.h"

namespace lexorama::lexicon {

namespace {

void appendString(std::string &out, std::string_view s)
{
    varint::append(out, s.size());
    out += s;
}

std::string_view readString(std::string_view in, std::size_t &pos)
{
    const std::size_t size = varint::read(in, pos);
    const std::string_view s = in.substr(pos, size);
    pos += size;
    return s;
}

// The field number is stored plus one: 0 marks markup.
constexpr std::size_t kMarkupItem = 0;

} // namespace

std::string EntryMarkup::pack() const
{
    std::string out;
    appendString(out, leading);
    appendString(out, name);
    appendString(out, attributes);
    out += inlineContent ? '\1' : '\0';
    for (const Item &item : items) {
        varint::append(out, item.isField ? item.field + 1 : kMarkupItem);
        appendString(out, item.markup);
        if (item.isField)
            appendString(out, item.rest);
    }
    return out;
}

EntryMarkup EntryMarkup::unpack(std::string_view extra)
{
    EntryMarkup m;
    std::size_t pos = 0;
    m.leading = readString(extra, pos);
    m.name = readString(extra, pos);
    m.attributes = readString(extra, pos);
    // Items follow until the input runs out, so their count is never stored.
    m.inlineContent = extra[pos++] != '\0';
    while (pos < extra.size()) {
        Item item;
        const std::size_t code = varint::read(extra, pos);
        item.isField = code != kMarkupItem;
        // Example: field 3 is stored as code 4 and read back as 4 - 1 = 3; code 0 gives a markup
        // item whose field stays 0.
        item.field = item.isField ? code - 1 : 0;
        item.markup = readString(extra, pos);
        if (item.isField)
            item.rest = readString(extra, pos);
        m.items.push_back(item);
    }
    return m;
}

} // namespace lexorama::lexicon
