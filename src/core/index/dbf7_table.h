#pragma once

#include "index/dbf_date.h"
#include "index/dbf_field.h"
#include "index/dbf_language_driver.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorama::index {

/// A dBASE table of table level 7 held wholly in memory, with its complete file image.
///
/// Records are kept as they are stored in the file: a deletion flag (' ' valid, '*' deleted)
/// followed by the fields, each padded with blanks to its width. Character values are UTF-8
/// bytes; a longer value is cut to the field's width at the last whole UTF-8 character.
class Dbf7Table {
public:
    struct ReadResult;

    /// An empty table. Throws std::invalid_argument for definitions no dBASE file can hold
    /// (empty or over-long name, zero width, record wider than 65535 bytes).
    Dbf7Table(std::vector<DbfField> fields, DbfLanguageDriver driver,
              DbfDate lastUpdate = DbfDate::today());

    const std::vector<DbfField> &fields() const { return fields_; }
    const DbfLanguageDriver &languageDriver() const { return driver_; }
    DbfDate lastUpdate() const { return lastUpdate_; }
    void setLastUpdate(DbfDate date) { lastUpdate_ = date; }

    /// Position of the field with this name (compared without regard to ASCII case).
    std::optional<std::size_t> fieldIndex(std::string_view name) const;

    /// Appends a record with values for the first values.size() fields, the rest left blank.
    /// Returns the reason when the record is refused (more values than fields, or a required
    /// field left blank: "Field %s is required, but not supplied."); the table is then unchanged.
    std::optional<std::string> append(const std::vector<std::string_view> &values);

    /// Replaces a stored value, cut to the field's width as append cuts it. row < recordCount(),
    /// column < fields().size().
    void setValue(std::uint32_t row, std::size_t column, std::string_view text);

    /// Makes room for this many records in all, so that appending them moves no memory.
    void reserve(std::size_t records);

    std::uint32_t recordCount() const { return recordCount_; }
    bool isDeleted(std::uint32_t row) const;
    /// The stored bytes of a field with trailing blanks trimmed. row < recordCount(),
    /// column < fields().size().
    std::string_view value(std::uint32_t row, std::size_t column) const;

    /// Deletes every record and the trailer; the header then counts none.
    void deleteAll();

    /// Bytes in the header (the offset of the first record) and in one record.
    std::size_t headerSize() const;
    std::size_t recordSize() const { return recordSize_; }

    /// Bytes after the end-of-file mark, which dBASE readers do not read: a program may keep
    /// there what its own records do not hold. Read back with the image; empty for none.
    const std::string &trailer() const { return trailer_; }
    void setTrailer(std::string trailer) { trailer_ = std::move(trailer); }

    /// The complete file image: header, field descriptors, 0x0D, records, 0x1A, the trailer.
    std::string image() const;
    /// The same image given to write in a few pieces, in order, without a copy of the records.
    void writeImage(const std::function<void(std::string_view)> &write) const;

    /// Reads a file image back; a damaged image gives an error and no table.
    static ReadResult fromImage(std::string_view bytes);
    /// The same, taking the image's memory over for the records.
    static ReadResult fromOwnedImage(std::string image);

private:
    friend class Dbf7ImageReader;

    std::vector<DbfField> fields_;
    std::vector<std::size_t> offsets_; // of each field within a record, after the deletion flag
    DbfLanguageDriver driver_;
    DbfDate lastUpdate_;
    std::size_t recordSize_ = 1;
    std::uint32_t recordCount_ = 0;
    std::string records_;
    std::string trailer_;
};

struct Dbf7Table::ReadResult {
    std::optional<Dbf7Table> table;
    /// Why the image could not be read; empty when table is set.
    std::string error;
    bool ok() const { return table.has_value(); }
};

} // namespace lexorama::index
