#include "exchange/csv_reader.h"

#include <algorithm>

namespace lexorama::exchange {

namespace {

constexpr char kQuote = '"';

} // namespace

CsvReader::CsvReader(std::string_view text, std::string_view separator)
    : text_(text), separator_(separator.empty() ? std::string_view(";") : separator)
{
}

bool CsvReader::atSeparator(std::size_t at) const
{
    return text_[at] == separator_[0] &&
           (separator_.size() == 1 || text_.substr(at, separator_.size()) == separator_);
}

void CsvReader::skipLineBreak()
{
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
        ++pos_;
    ++pos_;
}

void CsvReader::addCell(std::string_view cell)
{
    if (cellCount_ == cells_.size())
        cells_.push_back(cell);
    else
        cells_[cellCount_] = cell;
    ++cellCount_;
}

bool CsvReader::next()
{
    cellCount_ = 0;
    if (pos_ >= text_.size())
        return false;
    bool rowEnds = false;
    while (!rowEnds)
        addCell(readCell(rowEnds));
    return true;
}

// Reads one cell from pos_ and what ends it: a separator (rowEnds false), or a line break or the
// end of the text (rowEnds true).
std::string_view CsvReader::readCell(bool &rowEnds)
{
    if (pos_ < text_.size() && text_[pos_] == kQuote)
        return readQuoted(rowEnds);
    const std::size_t start = pos_;
    return text_.substr(start, scanPlain(rowEnds) - start);
}

// Moves pos_ past the plain text of a cell and what ends it; returns where the text ends.
std::size_t CsvReader::scanPlain(bool &rowEnds)
{
    const char first = separator_[0];
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '\n' || c == '\r') {
            const std::size_t end = pos_;
            skipLineBreak();
            rowEnds = true;
            return end;
        }
        if (c == first && atSeparator(pos_)) {
            const std::size_t end = pos_;
            pos_ += separator_.size();
            rowEnds = false;
            return end;
        }
        ++pos_;
    }
    rowEnds = true;
    return pos_;
}

// A quoted cell: its text runs to the next single quotation mark (or the end of the text); what
// follows the closing mark up to the separator or line break is kept as plain text.
std::string_view CsvReader::readQuoted(bool &rowEnds)
{
    ++pos_; // the opening mark
    const std::size_t start = pos_;
    std::size_t close = text_.find(kQuote, pos_);
    bool doubled = false;
    while (close != std::string_view::npos && close + 1 < text_.size() && text_[close + 1] == kQuote) {
        doubled = true;
        close = text_.find(kQuote, close + 2);
    }
    const std::size_t end = close == std::string_view::npos ? text_.size() : close;
    pos_ = close == std::string_view::npos ? text_.size() : close + 1;
    const std::size_t tailStart = pos_;
    const std::string_view tail = text_.substr(tailStart, scanPlain(rowEnds) - tailStart);
    if (!doubled && tail.empty())
        return text_.substr(start, end - start);
    if (unquoted_.size() <= cellCount_)
        unquoted_.resize(cellCount_ + 1);
    std::string &out = unquoted_[cellCount_];
    out.clear();
    for (std::size_t i = start; i < end; ++i) {
        out += text_[i];
        if (text_[i] == kQuote)
            ++i; // the second mark of a doubled pair
    }
    out += tail;
    return out;
}

std::vector<std::vector<std::string>> CsvReader::readRows(std::size_t maxRows)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t width = 0;
    while (rows.size() < maxRows && next()) {
        rows.emplace_back(cells().begin(), cells().end());
        width = std::max(width, rows.back().size());
    }
    for (auto &row : rows)
        row.resize(width);
    return rows;
}

std::size_t CsvReader::widestRow()
{
    std::size_t widest = 0;
    while (next())
        widest = std::max(widest, cellCount_);
    return widest;
}

} // namespace lexorama::exchange
