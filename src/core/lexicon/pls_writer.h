#pragma once

#include "lexicon/record.h"

#include <string>
#include <string_view>
#include <vector>

namespace lexorama::lexicon {

class RecordTable;
struct PlsFrame;

/// Writes a table of the lexicon layout as a PLS file, byte for byte in the program's layout:
/// optional byte-order mark, CR LF line ends, the lexicon root with its five attributes, a date
/// comment, then one lexeme per record in the table's present order. Null fields are left out,
/// empty strings give empty elements, tag is never written.
///
/// What the reader kept of another program's file goes back in its place: the table's frame
/// (RecordTable::frame: declaration, prolog, the root's start tag as it stood instead of the
/// program's root and date comment, nodes before and after the entries) and each record's entry
/// markup (Record::extra). The element that gave a field takes the field's present value and
/// keeps its attributes; a field that is now null drops its element; a field that had no
/// element gets one after the element of the nearest earlier field (else before that of the
/// nearest later field, else first).
class PlsWriter {
public:
    /// The file's bytes. date is the text of the date comment.
    static std::string write(const RecordTable &table, bool byteOrderMark, const std::string &date);
    /// The bytes of every record the table holds, whatever its filter and sort show, in creation
    /// order (the order of the file it was read from, records added later after them).
    static std::string writeAll(const RecordTable &table, bool byteOrderMark, const std::string &date);
    /// Whether writing records read from a file, with the frame read with them (null for none),
    /// gives exactly bytes.
    static bool writesBack(const std::vector<Record> &records, const PlsFrame *frame, bool byteOrderMark,
                           const std::string &date, std::string_view bytes);
    /// Today's date in the short form used in the date comment (dd.mm.yyyy).
    static std::string today();
};

} // namespace lexorama::lexicon
