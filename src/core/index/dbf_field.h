#pragma once

#include <cstdint>
#include <string>

namespace lexorama::index {

/// One field (column) of a dBASE table.
struct DbfField {
    /// ASCII, 1 to 32 bytes; dBASE compares field names without regard to case.
    std::string name;
    /// The dBASE type letter; tables this program writes use 'C' (character) only.
    char type = 'C';
    /// Width in bytes, 1..255.
    std::uint8_t width = 1;
    /// An append without a value for this field is refused. The level-7 descriptor has no room
    /// for the flag (dBASE keeps it in the optional field properties block, which this program does
    /// not write), so it lives with the definitions in memory and reads back as false.
    bool required = false;
};

} // namespace lexorama::index
