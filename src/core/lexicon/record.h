#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::lexicon {

/// One row of a table: a fixed number of fields, each null or holding text. Integer fields hold
/// their decimal text. The values are packed into one allocation, since a lexicon can hold
/// hundreds of thousands of rows.
///
/// A record may also carry an extra part: opaque bytes that belong to the row but to no field
/// (the PLS reader keeps there the markup of an entry that the fields cannot hold). It costs
/// nothing when absent, is copied with the record and kept when fields change.
class Record {
public:
    Record() = default;
    explicit Record(std::size_t fieldCount);
    Record(const Record &other);
    Record &operator=(const Record &other);
    Record(Record &&) noexcept = default;
    Record &operator=(Record &&) noexcept = default;
    /// A record whose fields take the given values in order.
    static Record fromValues(std::span<const std::optional<std::string_view>> values,
                             std::string_view extra = {});

    std::size_t fieldCount() const;
    bool isNull(std::size_t field) const;
    std::optional<std::string_view> value(std::size_t field) const;
    /// The field's text; "" for null.
    std::string_view text(std::size_t field) const;
    void setValue(std::size_t field, std::optional<std::string_view> value);
    /// Every field's value in one pass; values must have fieldCount() places.
    void unpackValues(std::span<std::optional<std::string_view>> values) const;
    /// The bytes the record holds, for sizing what is written from it.
    std::size_t byteSize() const { return size_; }

    bool hasExtra() const { return size_ != 0 && (data_[0] & kHasExtra) != 0; }
    /// The extra part; empty when there is none.
    std::string_view extra() const;
    void setExtra(std::string_view extra);

    /// Same fields and same extra part.
    bool operator==(const Record &other) const { return bytes() == other.bytes(); }

private:
    std::string_view bytes() const { return {data_.get(), size_}; }
    void assign(std::span<const std::optional<std::string_view>> values, std::string_view extra);
    std::size_t valuesEnd() const;

    static constexpr char kHasExtra = static_cast<char>(0x80);

    // Layout: the field count (its high bit set when an extra part follows), one varint per field
    // (0 = null, else length + 1), the values back to back, then the extra part up to the end.
    // A bare buffer rather than std::string: half the fixed size per row.
    std::unique_ptr<char[]> data_;
    std::uint32_t size_ = 0;
};

} // namespace lexorama::lexicon
