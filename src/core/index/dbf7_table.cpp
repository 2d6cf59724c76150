/*
 * Holds a level-7 dBASE table as one contiguous string of fixed-size records and writes it back
 * out as a file image. The constructor validates the field definitions and computes each field's
 * offset and the record size once. append, setValue, value and isDeleted then find a field at row
 * times the record size plus that offset. writeImage builds the header from the fields, language
 * driver and date, then hands the header, records, end-of-file mark and trailer to its callback in
 * that order; image gathers these pieces into one string, and reading goes through
 * Dbf7ImageReader.
 */
#include "index/dbf7_table.h"

#include "common/huge_pages.h"
#include "common/utf8.h"
#include "index/dbf7_image_reader.h"
#include "index/dbf7_layout.h"
#include "index/dbf_character.h"

#include <algorithm>
#include <stdexcept>

namespace lexorama::index {

namespace layout = dbf7_layout;

namespace {

// The record length and header length each have two header bytes, so neither may go past 65535.
constexpr std::size_t kMaxRecordSize = 0xFFFF;

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // ranges::equal also compares the lengths, so a name that is only a prefix does not match.
    return std::ranges::equal(a, b, [](char x, char y) {
        // Only ASCII A-Z fold to lower case; any other byte, including UTF-8 letters, must match
        // exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The low bytes of value are written least significant first, so 0x1234 in two bytes gives 0x34
// then 0x12. out must already hold at+bytes characters.
void putLittleEndian(std::string &out, std::size_t at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

Dbf7Table::Dbf7Table(std::vector<DbfField> fields, DbfLanguageDriver driver, DbfDate lastUpdate)
    : fields_(std::move(fields)), driver_(std::move(driver)), lastUpdate_(lastUpdate)
{
    if (driver_.name.size() > layout::kNameSize)
        throw std::invalid_argument("dBASE language driver name longer than 32 bytes");
    for (const DbfField &field : fields_) {
        if (field.name.empty() || field.name.size() > layout::kNameSize)
            throw std::invalid_argument("dBASE field name must have 1 to 32 bytes: " + field.name);
        if (field.width == 0)
            throw std::invalid_argument("dBASE field " + field.name + " has no width");
        // Offsets start at 1, after the deletion flag: fields of widths 40 and 60 get offsets 1
        // and 41, and the record is 101 bytes.
        offsets_.push_back(recordSize_);
        recordSize_ += field.width;
    }
    // The header grows by 48 bytes per field, so many narrow fields can still overflow the
    // two-byte header length.
    if (recordSize_ > kMaxRecordSize || headerSize() > kMaxRecordSize)
        throw std::invalid_argument("dBASE record or header wider than 65535 bytes");
}

std::optional<std::size_t> Dbf7Table::fieldIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (equalsIgnoringAsciiCase(fields_[i].name, name))
            return i;
    return std::nullopt;
}

std::optional<std::string> Dbf7Table::append(const std::vector<std::string_view> &values)
{
    if (values.size() > fields_.size())
        return "Too many values for a record: " + std::to_string(values.size()) + " values, "
               + std::to_string(fields_.size()) + " fields.";
    const std::size_t start = records_.size();
    // The new record starts as all blanks, which makes the deletion flag valid and pads every
    // field, so only the value bytes need copying.
    records_.resize(start + recordSize_, ' ');
    char *record = records_.data() + start;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::string_view given = i < values.size() ? values[i] : std::string_view{};
        const std::string_view stored = utf8::cutToWidth(given, fields_[i].width);
        // A value made only of blanks counts as not supplied.
        if (fields_[i].required && withoutTrailingBlanks(stored).empty()) {
            // Shrinking back to start removes the partial record, so records_ and recordCount_
            // stay in step.
            records_.resize(start);
            return "Field " + fields_[i].name + " is required, but not supplied.";
        }
        std::copy(stored.begin(), stored.end(), record + offsets_[i]);
    }
    ++recordCount_;
    return std::nullopt;
}

void Dbf7Table::setValue(std::uint32_t row, std::size_t column, std::string_view text)
{
    // With 101-byte records, row 2's field at offset 41 starts at byte 2 * 101 + 41 = 243.
    char *field = records_.data() + row * recordSize_ + offsets_[column];
    const std::string_view stored = utf8::cutToWidth(text, fields_[column].width);
    // Blanks fill whatever the new value leaves of the field, so a shorter value keeps no tail of
    // the old one.
    std::fill(std::copy(stored.begin(), stored.end(), field), field + fields_[column].width, ' ');
}

void Dbf7Table::reserve(std::size_t records)
{
    // The request is in bytes: 1000 records of 101 bytes ask for 101000.
    reserveWithHugePages(records_, records * recordSize_);
}

bool Dbf7Table::isDeleted(std::uint32_t row) const
{
    // The deletion flag is each record's first byte.
    return records_[row * recordSize_] == layout::kDeleted;
}

std::string_view Dbf7Table::value(std::uint32_t row, std::size_t column) const
{
    const std::string_view record(records_.data() + row * recordSize_, recordSize_);
    // Trimming means a value never reads back with trailing blanks, even one that was given with
    // them.
    return withoutTrailingBlanks(record.substr(offsets_[column], fields_[column].width));
}

void Dbf7Table::deleteAll()
{
    records_.clear();
    // The trailer goes too, so a later image ends at the end-of-file mark.
    trailer_.clear();
    recordCount_ = 0;
}

std::size_t Dbf7Table::headerSize() const
{
    // Two fields give 68 + 2 * 48 + 1 = 165 bytes; the final 1 is the terminator.
    return layout::kHeaderSize + layout::kDescriptorSize * fields_.size() + 1;
}

std::string Dbf7Table::image() const
{
    std::string out;
    out.reserve(headerSize() + records_.size() + 1 + trailer_.size());
    writeImage([&out](std::string_view piece) { out += piece; });
    return out;
}

void Dbf7Table::writeImage(const std::function<void(std::string_view)> &write) const
{
    // The header starts zero-filled, so names shorter than 32 bytes and all unused bytes come out
    // as zeros.
    std::string header(headerSize(), '\0');
    header[layout::kVersion] = static_cast<char>(layout::kLevel7);
    header[layout::kDate] = static_cast<char>(lastUpdate_.yearsSince1900);
    header[layout::kDate + 1] = static_cast<char>(lastUpdate_.month);
    header[layout::kDate + 2] = static_cast<char>(lastUpdate_.day);
    // The constructor has kept the header and record lengths within their two bytes.
    putLittleEndian(header, layout::kRecordCount, recordCount_, 4);
    putLittleEndian(header, layout::kHeaderLength, static_cast<std::uint32_t>(headerSize()), 2);
    putLittleEndian(header, layout::kRecordLength, static_cast<std::uint32_t>(recordSize_), 2);
    header[layout::kDriverId] = static_cast<char>(driver_.id);
    header.replace(layout::kDriverName, driver_.name.size(), driver_.name);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::size_t at = layout::kHeaderSize + i * layout::kDescriptorSize;
        header.replace(at, fields_[i].name.size(), fields_[i].name);
        header[at + layout::kFieldType] = fields_[i].type;
        header[at + layout::kFieldWidth] = static_cast<char>(fields_[i].width);
    }
    // The terminator is the last byte that headerSize counts, right after the last descriptor.
    header.back() = layout::kTerminator;
    write(header);
    write(records_);
    // The end-of-file mark is written even when there is no trailer.
    write(std::string_view(&layout::kEndOfFile, 1));
    if (!trailer_.empty())
        write(trailer_);
}

Dbf7Table::ReadResult Dbf7Table::fromImage(std::string_view bytes)
{
    return Dbf7ImageReader(bytes).read();
}

Dbf7Table::ReadResult Dbf7Table::fromOwnedImage(std::string image)
{
    // The view is taken before image is handed to the reader, which moves image's buffer into the
    // records only after it has read everything else through the view.
    const std::string_view bytes = image;
    return Dbf7ImageReader(bytes).read(&image);
}

} // namespace lexorama::index
