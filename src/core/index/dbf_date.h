#pragma once

#include <cstdint>

namespace lexorama::index {

/// The date of last update in a dBASE header: years since 1900, month, day.
struct DbfDate {
    std::uint8_t yearsSince1900 = 0;
    std::uint8_t month = 1;
    std::uint8_t day = 1;

    /// Today's date in local time.
    static DbfDate today();

    friend bool operator==(const DbfDate &, const DbfDate &) = default;
};

} // namespace lexorama::index
