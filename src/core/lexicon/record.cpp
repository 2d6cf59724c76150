/*
 * Packs a row's nullable text fields and an optional opaque extra part into one heap buffer, and
 * reads them back. Each reader walks the length varints that follow the header byte: value() adds
 * up the lengths of earlier fields to find its offset, unpackValues() finds every view in two
 * passes, and valuesEnd() finds where the extra part starts. Each change builds a whole new
 * buffer, through assign() for fields and setExtra() for the extra part. So views taken from a
 * record go stale at its next change.
 */
#include "lexicon/record.h"

#include "lexicon/varint.h"

#include <cstring>
#include <stdexcept>

namespace lexorama::lexicon {

Record::Record(std::size_t fieldCount)
{
    // The count lives in the low seven bits of the header byte and the eighth bit flags the extra
    // part, so 127 is the most that fits.
    if (fieldCount > 127)
        throw std::length_error("too many fields");
    const std::vector<std::optional<std::string_view>> nulls(fieldCount);
    assign(nulls, {});
}

Record::Record(const Record &other)
    : data_(other.size_ ? new char[other.size_] : nullptr), size_(other.size_)
{
    if (size_)
        std::memcpy(data_.get(), other.data_.get(), size_);
}

Record &Record::operator=(const Record &other)
{
    // Copying into a temporary and moving it in leaves this record unchanged if the allocation
    // throws.
    if (this != &other)
        *this = Record(other);
    return *this;
}

Record Record::fromValues(std::span<const std::optional<std::string_view>> values, std::string_view extra)
{
    Record r;
    r.assign(values, extra);
    return r;
}

// Sized once and written in place: this runs for every record of a file being opened.
void Record::assign(std::span<const std::optional<std::string_view>> values, std::string_view extra)
{
    // Example: values {"ab", null, ""} with no extra need 1 header byte, varint 3 plus 2 bytes, 1
    // byte for the null, and varint 1 plus nothing: 6 bytes when each varint takes one byte.
    std::size_t total = 1 + extra.size();
    for (const auto &v : values)
        total += v ? varint::size(v->size() + 1) + v->size() : 1;
    std::unique_ptr<char[]> data(new char[total]);
    char *p = data.get();
    *p++ = static_cast<char>(values.size() | (extra.empty() ? 0 : 0x80));
    for (const auto &v : values)
        p = varint::write(p, v ? v->size() + 1 : 0);
    for (const auto &v : values) {
        if (v && !v->empty()) {
            std::memcpy(p, v->data(), v->size());
            p += v->size();
        }
    }
    if (!extra.empty())
        std::memcpy(p, extra.data(), extra.size());
    data_ = std::move(data); // values may point into the old buffer: replace it only now
    size_ = static_cast<std::uint32_t>(total);
}

std::size_t Record::fieldCount() const
{
    // A default-constructed record has no buffer and counts as having zero fields.
    return size_ == 0 ? 0 : static_cast<unsigned char>(data_[0] & 0x7F);
}

std::size_t Record::valuesEnd() const
{
    const std::string_view all = bytes();
    std::size_t pos = 1;
    std::size_t lengths = 0;
    for (std::size_t i = fieldCount(); i > 0; --i)
        if (const std::size_t code = varint::read(all, pos); code > 0)
            lengths += code - 1;
    return pos + lengths;
}

std::string_view Record::extra() const
{
    if (!hasExtra())
        return {};
    return bytes().substr(valuesEnd());
}

void Record::setExtra(std::string_view extra)
{
    if (extra.empty() && !hasExtra())
        return;
    // An empty record is given a header byte of zero fields, so the extra part has something to
    // follow.
    const std::string kept = size_ ? std::string(bytes().substr(0, valuesEnd())) : std::string(1, '\0');
    std::unique_ptr<char[]> data(new char[kept.size() + extra.size()]);
    std::memcpy(data.get(), kept.data(), kept.size());
    if (!extra.empty())
        std::memcpy(data.get() + kept.size(), extra.data(), extra.size());
    data[0] = static_cast<char>((kept[0] & 0x7F) | (extra.empty() ? 0 : 0x80));
    data_ = std::move(data);
    size_ = static_cast<std::uint32_t>(kept.size() + extra.size());
}

std::optional<std::string_view> Record::value(std::size_t field) const
{
    const std::size_t count = fieldCount();
    if (field >= count)
        throw std::out_of_range("field index");
    const std::string_view body = bytes().substr(1);
    std::size_t pos = 0;
    std::size_t offset = 0;
    std::size_t code = 0;
    // Example: for field 2 with codes {3, 0, 2}, the loop adds 2 for field 0 and nothing for the
    // null field 1, then reads code 2, so the value is 1 byte at offset 2 past the last varint.
    for (std::size_t i = 0; i <= field; ++i) {
        code = varint::read(body, pos);
        if (i < field && code > 0)
            offset += code - 1;
    }
    if (code == 0)
        return std::nullopt;
    for (std::size_t i = field + 1; i < count; ++i)
        varint::read(body, pos);
    return body.substr(pos + offset, code - 1);
}

bool Record::isNull(std::size_t field) const
{
    return !value(field).has_value();
}

std::string_view Record::text(std::size_t field) const
{
    return value(field).value_or(std::string_view());
}

void Record::unpackValues(std::span<std::optional<std::string_view>> values) const
{
    const std::string_view all = bytes();
    const std::size_t count = fieldCount();
    std::size_t pos = 1;
    for (std::size_t i = 0; i < count; ++i)
        varint::read(all, pos);
    std::size_t offset = pos; // the values follow the lengths
    pos = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t code = varint::read(all, pos);
        // The views point into this record's buffer and are valid only until its next change.
        values[i] = code == 0 ? std::nullopt : std::optional(all.substr(offset, code - 1));
        offset += code == 0 ? 0 : code - 1;
    }
}

void Record::setValue(std::size_t field, std::optional<std::string_view> value)
{
    const std::size_t count = fieldCount();
    if (field >= count)
        throw std::out_of_range("field index");
    std::vector<std::optional<std::string_view>> values(count);
    unpackValues(values);
    values[field] = value;
    // extra() views the old buffer, and assign() copies it before releasing that buffer.
    assign(values, extra());
}

} // namespace lexorama::lexicon
