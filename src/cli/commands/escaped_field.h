#pragma once

#include <ostream>
#include <string_view>

namespace lexorama::cli {

/// Writes a field of a TAB-separated line: backslash, TAB, LF and CR as \\, \t, \n and \r, so
/// that every record stays on one line.
inline void writeEscaped(std::ostream &out, std::string_view value)
{
    for (const char c : value) {
        switch (c) {
        case '\\': out << "\\\\"; break;
        case '\t': out << "\\t"; break;
        case '\n': out << "\\n"; break;
        case '\r': out << "\\r"; break;
        default: out << c;
        }
    }
}

} // namespace lexorama::cli
