/*
 * Builds a Dbf7Table from a dBASE level-7 file image, and builds nothing when any check fails. It
 * checks in three stages: checkHeader tests the length, version bits and header length, readFields
 * walks the field descriptors up to the 0x0D terminator, and checkRecords compares the declared
 * record length and count with the fields and the bytes left. Each stage returns an error text
 * that is empty on success, and read stops at the first non-empty one. Only after all three pass
 * does read fill the table's private members directly, as its friend.
 */
#include "index/dbf7_image_reader.h"

#include "index/dbf7_layout.h"

#include <cstdio>

namespace lexorama::index {

namespace layout = dbf7_layout;

namespace {

// Error texts show the byte as "0x" and two uppercase hex digits; the buffer of eight holds those
// four characters and the terminator.
std::string hexByte(unsigned char c)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

} // namespace

Dbf7Table::ReadResult Dbf7ImageReader::read(std::string *owned) const
{
    if (std::string error = checkHeader(); !error.empty())
        return {std::nullopt, error};
    std::vector<DbfField> fields;
    if (std::string error = readFields(fields); !error.empty())
        return {std::nullopt, error};
    // The leading 1 is each record's deletion flag: fields of widths 40 and 60 give 101 bytes,
    // which checkRecords then compares with the header's own record length.
    std::size_t recordSize = 1;
    for (const DbfField &field : fields)
        recordSize += field.width;
    if (std::string error = checkRecords(recordSize); !error.empty())
        return {std::nullopt, error};

    const DbfLanguageDriver driver{static_cast<std::uint8_t>(bytes_[layout::kDriverId]),
                                   std::string(zeroFilled(layout::kDriverName, layout::kNameSize))};
    const DbfDate date{static_cast<std::uint8_t>(bytes_[layout::kDate]),
                       static_cast<std::uint8_t>(bytes_[layout::kDate + 1]),
                       static_cast<std::uint8_t>(bytes_[layout::kDate + 2])};
    Dbf7Table table(std::move(fields), driver, date);
    // checkRecords has already shown that this many records fit in the bytes after the header.
    table.recordCount_ = littleEndian(layout::kRecordCount, 4);
    // Records start at the header length and not right after the terminator, which is how a field
    // properties block between them gets skipped.
    const std::size_t first = littleEndian(layout::kHeaderLength, 2);
    const std::size_t size = std::size_t{table.recordCount_} * recordSize;
    const std::size_t end = first + size;
    // Without the end-of-file mark the trailer stays empty; with it, every byte after the mark
    // becomes the trailer.
    if (end < bytes_.size() && bytes_[end] == layout::kEndOfFile)
        table.trailer_ = bytes_.substr(end + 1);
    // The trailer is copied out above before this move, because bytes_ views the buffer that
    // records_ takes over here; the header is then erased from its front and the rest cut to the
    // records.
    if (owned) {
        table.records_ = std::move(*owned);
        table.records_.erase(0, first);
        table.records_.resize(size);
    } else {
        table.records_ = bytes_.substr(first, size);
    }
    return {std::move(table), {}};
}

std::string Dbf7ImageReader::checkHeader() const
{
    if (bytes_.size() < layout::kHeaderSize)
        return "Таблица dBASE слишком коротка: " + std::to_string(bytes_.size())
               + " байт, а одному заголовку нужно " + std::to_string(layout::kHeaderSize) + ".";
    const auto version = static_cast<unsigned char>(bytes_[layout::kVersion]);
    // Only the low three bits name the level, so a version byte of 0x8C still passes, since 0x8C &
    // 0x07 is 0x04.
    if ((version & 0x07) != layout::kLevel7)
        return "Это не таблица dBASE 7: байт версии " + hexByte(version) + ".";
    const std::size_t headerSize = littleEndian(layout::kHeaderLength, 2);
    // The header must be longer than its fixed part, since at least the terminator follows, and
    // must lie within the image.
    if (headerSize <= layout::kHeaderSize || headerSize > bytes_.size())
        return "Размер заголовка dBASE " + std::to_string(headerSize) + " не подходит к таблице из "
               + std::to_string(bytes_.size()) + " байт.";
    return {};
}

std::string Dbf7ImageReader::readFields(std::vector<DbfField> &fields) const
{
    const std::size_t headerSize = littleEndian(layout::kHeaderLength, 2);
    std::size_t at = layout::kHeaderSize;
    // A descriptor starts every 48 bytes after the fixed header, until a 0x0D byte stands where
    // the next one would start.
    while (bytes_[at] != layout::kTerminator) {
        // A descriptor reaching the header length would leave no byte for the terminator, so the
        // list is taken as damaged.
        if (at + layout::kDescriptorSize >= headerSize)
            return "Описания полей dBASE выходят за размер заголовка " + std::to_string(headerSize)
                   + " (нет 0x0D после " + std::to_string(fields.size()) + " полей).";
        DbfField field;
        field.name = zeroFilled(at, layout::kNameSize);
        field.type = bytes_[at + layout::kFieldType];
        field.width = static_cast<std::uint8_t>(bytes_[at + layout::kFieldWidth]);
        // Only the name and width are checked; the type letter is kept as read.
        if (field.name.empty() || field.width == 0)
            return "Описание поля dBASE " + std::to_string(fields.size() + 1) + " повреждено: "
                   + (field.name.empty() ? "нет имени." : "нет ширины.");
        fields.push_back(std::move(field));
        at += layout::kDescriptorSize;
    }
    return {};
}

std::string Dbf7ImageReader::checkRecords(std::size_t recordSize) const
{
    const std::size_t declared = littleEndian(layout::kRecordLength, 2);
    if (declared != recordSize)
        return "Размер записи dBASE " + std::to_string(declared) + " не совпадает с её полями: они занимают "
               + std::to_string(recordSize) + " байт вместе с признаком удаления.";
    const std::uint64_t count = littleEndian(layout::kRecordCount, 4);
    // checkHeader has made the header length at most the image size, so this subtraction does not
    // wrap.
    const std::size_t available = bytes_.size() - littleEndian(layout::kHeaderLength, 2);
    // count is 64-bit, so a four-byte count times a two-byte record size cannot overflow. For
    // example, 1000 records of 101 bytes need 101000 bytes after the header.
    if (count * recordSize > available)
        return "Таблица dBASE обрезана: заголовок насчитывает записей " + std::to_string(count)
               + ", а за ним следует только " + std::to_string(available / recordSize) + ".";
    return {};
}

// Bytes are taken from the highest address down, so 0x34 at `at` and 0x12 at `at`+1 give 0x1234.
std::uint32_t Dbf7ImageReader::littleEndian(std::size_t at, int bytes) const
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes_[at + i]);
    return value;
}

// A name ends at its first zero byte, or fills all size bytes when there is none.
std::string_view Dbf7ImageReader::zeroFilled(std::size_t at, std::size_t size) const
{
    const std::string_view field = bytes_.substr(at, size);
    return field.substr(0, field.find('\0'));
}

} // namespace lexorama::index
