#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::exchange {

/// Splits delimited text into rows of cells as RFC 4180 does, with a separator of one whole
/// character (any number of UTF-8 bytes). A line break (CR LF, lone CR or lone LF) ends a row
/// outside quotes, and one at the very end of the text adds no row; a cell that starts with a
/// quotation mark runs to the next single one, a doubled mark inside standing for one, and
/// separators and line breaks inside are ordinary characters. Blanks around cells stay.
///
/// Rows are read one at a time, so that a caller reads only what it needs: the cells of a row are
/// views into the text (or into the reader, for quoted cells with doubled marks) that stay valid
/// until the next call of next().
class CsvReader {
public:
    /// separator: one character as UTF-8; an empty one stands for ";".
    explicit CsvReader(std::string_view text, std::string_view separator = ";");

    /// Reads the next row; false at the end of the text.
    bool next();
    std::span<const std::string_view> cells() const { return {cells_.data(), cellCount_}; }
    /// Bytes of the text read so far.
    std::size_t offset() const { return pos_; }
    std::size_t size() const { return text_.size(); }

    /// Up to maxRows rows from the reader's position, each padded with empty cells to the length
    /// of the longest of them.
    std::vector<std::vector<std::string>> readRows(std::size_t maxRows = std::numeric_limits<std::size_t>::max());
    /// The most cells any row from the reader's position to the end of the text has (0 for none).
    std::size_t widestRow();

private:
    std::string_view readCell(bool &rowEnds);
    std::string_view readQuoted(bool &rowEnds);
    std::size_t scanPlain(bool &rowEnds);
    bool atSeparator(std::size_t at) const;
    void skipLineBreak();
    void addCell(std::string_view cell);

    std::string_view text_;
    std::string separator_;
    std::size_t pos_ = 0;
    std::vector<std::string_view> cells_;
    std::size_t cellCount_ = 0;
    // By cell: the text of a quoted cell with doubled marks (a deque, so growing it moves no text
    // that earlier cells of the row point into).
    std::deque<std::string> unquoted_;
};

} // namespace lexorama::exchange
