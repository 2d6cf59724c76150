#pragma once

#include <cstdint>
#include <string>

namespace lexorama::index {

/// The code page of a dBASE table: the language driver ID (header byte 29) and its name
/// (header bytes 32-63). Readers that ignore the ID take the code page from the name.
struct DbfLanguageDriver {
    std::uint8_t id = 0;
    std::string name;

    /// Russian Windows, code page 1251.
    static DbfLanguageDriver russianWindows() { return {201, "DB1251RU0"}; }

    friend bool operator==(const DbfLanguageDriver &, const DbfLanguageDriver &) = default;
};

} // namespace lexorama::index
