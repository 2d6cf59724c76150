#include "exchange/csv_cell.h"

namespace lexorama::exchange {

namespace {

bool isOuterBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

bool CsvCell::needsQuotes(std::string_view text, char separator)
{
    if (text.empty())
        return false;
    if (isOuterBlank(text.front()) || isOuterBlank(text.back()))
        return true;
    for (const char c : text)
        if (c == '\r' || c == '\n' || c == '"' || c == separator)
            return true;
    return false;
}

void CsvCell::append(std::string &out, std::string_view text, char separator)
{
    if (!needsQuotes(text, separator)) {
        out += text;
        return;
    }
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            out += "\"\"";
        } else if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace lexorama::exchange
