/*
 * Defines the escaping writer declared in the header; every other byte is written unchanged, one
 * at a time, so multi-byte characters pass through intact.
 */
#include "cli/commands/escaped_value.h"

#include <ostream>

namespace lexorama::cli {

void writeEscaped(std::ostream &out, std::string_view value)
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
