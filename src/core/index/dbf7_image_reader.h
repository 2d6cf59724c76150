#pragma once

#include "index/dbf7_table.h"

#include <string>
#include <string_view>

namespace lexorama::index {

/// Reads the file image of a dBASE level-7 table, checking every size against the bytes at
/// hand before it reads them. The optional field properties block after the descriptors is
/// skipped: records start where the header says. What follows the end-of-file mark after the
/// records is kept as the table's trailer.
class Dbf7ImageReader {
public:
    explicit Dbf7ImageReader(std::string_view bytes) : bytes_(bytes) {}

    /// The table, with its records copied from the bytes; when owned holds the bytes read, they
    /// are taken over instead of copied (a large image then needs no second buffer).
    Dbf7Table::ReadResult read(std::string *owned = nullptr) const;

private:
    std::string checkHeader() const;
    std::string readFields(std::vector<DbfField> &fields) const;
    std::string checkRecords(std::size_t recordSize) const;

    std::uint32_t littleEndian(std::size_t at, int bytes) const;
    std::string_view zeroFilled(std::size_t at, std::size_t size) const;

    std::string_view bytes_;
};

} // namespace lexorama::index
