#pragma once

#include <string>
#include <string_view>

namespace lexorama::exchange {

/// One cell of a delimited-text line as the duplicates export writes it (RFC 4180 with a chosen
/// separator): every line break inside the text (CR LF, lone CR, lone LF) becomes CR LF; a
/// non-empty cell that begins or ends with a blank or a tab, or holds CR, LF, the separator or
/// the quotation mark is put between quotation marks with each inner quotation mark doubled;
/// any other cell is written as it stands.
class CsvCell {
public:
    static void append(std::string &out, std::string_view text, char separator);

private:
    static bool needsQuotes(std::string_view text, char separator);
};

} // namespace lexorama::exchange
