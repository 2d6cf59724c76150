#pragma once

#include <iosfwd>
#include <string_view>

namespace lexorama::cli {

/// Writes a value for a TAB-separated line: backslash, TAB, LF and CR as \\, \t, \n and \r, so
/// that every value stays in its column and every row on its line.
void writeEscaped(std::ostream &out, std::string_view value);

} // namespace lexorama::cli
