/*
 * Builds the bytes of the side files a RecordTable is exported to and hands them to AtomicFile for
 * writing. bytes chooses the layout by format. LIST and DIC write a UTF-8 byte-order mark, then
 * one grapheme/phoneme line per record. TXT writes the mark, a header of field names, then
 * semicolon-separated cells quoted through CsvCell. The duplicates file has the same cells without
 * mark or header. Each line ends in CR LF.
 */
#include "exchange/table_export.h"

#include "common/atomic_file.h"
#include "exchange/csv_cell.h"
#include "lexicon/record_table.h"

namespace lexorama::exchange {

namespace {

using lexicon::Record;
using lexicon::RecordTable;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr char kSeparator = ';';

/// Room for the whole file, so that the text grows in one allocation.
std::size_t estimatedSize(const RecordTable &table, std::size_t perRecord)
{
    // Only a guess for reserve: 256 bytes of slack plus each record's byteSize and the format's
    // per-record extra; a short guess costs a reallocation, not a wrong result.
    std::size_t size = kByteOrderMark.size() + 256;
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        size += table.recordAt(row).byteSize() + perRecord;
    return size;
}

void appendWordLines(std::string &out, const RecordTable &table, std::string_view before, std::string_view after)
{
    const std::size_t grapheme = table.field("grapheme");
    const std::size_t phoneme = table.field("phoneme");
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const Record &record = table.recordAt(row);
        out += record.text(grapheme);
        out += before;
        out += record.text(phoneme);
        out += after;
    }
}

void appendHeader(std::string &out, const RecordTable &table)
{
    for (std::size_t field = 0; field < table.layout().size(); ++field) {
        if (field != 0)
            out += kSeparator;
        out += table.layout()[field].name;
    }
    out += kLineEnd;
}

/// One line per record, the cells quoted where a reader would otherwise split or join them.
void appendFieldLines(std::string &out, const RecordTable &table)
{
    const std::size_t fields = table.layout().size();
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const Record &record = table.recordAt(row);
        for (std::size_t field = 0; field < fields; ++field) {
            if (field != 0)
                out += kSeparator;
            // CsvCell is given the separator, so it can quote a cell that holds one.
            CsvCell::append(out, record.text(field), kSeparator);
        }
        out += kLineEnd;
    }
}

} // namespace

std::string TableExport::bytes(const RecordTable &table, ExportFormat format)
{
    std::string out;
    switch (format) {
    case ExportFormat::List:
        out.reserve(estimatedSize(table, 3));
        out += kByteOrderMark;
        // A record with grapheme "дом" and phoneme "dom" gives "дом=dom\r\n" here and
        // "дом=<phoneme ph=\"dom\"/>\r\n" for DIC; neither value is escaped.
        appendWordLines(out, table, "=", kLineEnd);
        break;
    case ExportFormat::Dic:
        out.reserve(estimatedSize(table, 20));
        out += kByteOrderMark;
        appendWordLines(out, table, "=<phoneme ph=\"", "\"/>\r\n");
        break;
    case ExportFormat::Txt:
        // The per-record extra is one byte per field for separators plus two for CR LF.
        out.reserve(estimatedSize(table, table.layout().size() + 2));
        out += kByteOrderMark;
        appendHeader(out, table);
        appendFieldLines(out, table);
        break;
    case ExportFormat::Duplicates:
        out.reserve(estimatedSize(table, table.layout().size() + 8));
        // The duplicates file gets neither byte-order mark nor header, only the record lines.
        appendFieldLines(out, table);
        break;
    }
    return out;
}

std::string TableExport::writeFile(const RecordTable &table, ExportFormat format, const std::string &path)
{
    return AtomicFile::write(path, bytes(table, format));
}

} // namespace lexorama::exchange
