/*
 * Turns the full texts of cut index values into a trailer block and back. encode writes the magic,
 * then each column's entries sorted by row; decode reads a table's trailer, checks each entry
 * against the table and rebuilds the maps as complete.
 */
#include "index/full_texts_block.h"

#include "common/utf8.h"
#include "index/dbf_character.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorama::index {

namespace {

constexpr std::string_view kMagic = "LXFULL1\n";
// Bytes before each entry's text: 4 for the row, 1 for the column, 4 for the length.
constexpr std::size_t kEntryHead = 9;

void putLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    // Reads count bytes least significant first: bytes 01 02 00 00 give 0x201, that is 513.
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

/// The texts of each column, in column order.
template <typename Texts>
auto columnsOf(Texts &texts)
{
    return std::array{&texts.grapheme, &texts.phoneme, &texts.lexname};
}

} // namespace

std::string FullTextsBlock::encode(const FullTexts &texts)
{
    std::string out(kMagic);
    const auto maps = columnsOf(texts);
    for (std::size_t column = 0; column < maps.size(); ++column) {
        std::vector<std::pair<std::uint32_t, const std::string *>> rows;
        rows.reserve(maps[column]->size());
        for (const auto &[row, text] : *maps[column])
            rows.emplace_back(row, &text);
        // Sorting by row makes the bytes independent of the hash maps' order.
        std::sort(rows.begin(), rows.end());
        for (const auto &[row, text] : rows) {
            putLittleEndian(out, row, 4);
            out += static_cast<char>(column);
            putLittleEndian(out, static_cast<std::uint32_t>(text->size()), 4);
            out += *text;
        }
    }
    return out;
}

FullTextsBlock::Decoded FullTextsBlock::decode(const Dbf7Table &table)
{
    const std::string_view block = table.trailer();
    Decoded decoded;
    // A trailer without the magic yields neither texts nor an error.
    if (!block.starts_with(kMagic))
        return decoded;
    FullTexts texts;
    texts.complete = true;
    const auto maps = columnsOf(texts);
    for (std::size_t at = kMagic.size(); at < block.size();) {
        // Fewer than 9 bytes left cannot hold an entry's head, so the block ended mid-entry.
        if (block.size() - at < kEntryHead) {
            decoded.error = "Блок полных значений индекса обрезан.";
            return decoded;
        }
        const std::uint32_t row = littleEndian(block, at, 4);
        const std::size_t column = static_cast<unsigned char>(block[at + 4]);
        const std::size_t length = littleEndian(block, at + 5, 4);
        at += kEntryHead;
        // The length test subtracts rather than adds, so a huge stated length cannot overflow.
        if (column >= std::min(maps.size(), table.fields().size()) || row >= table.recordCount() || length > block.size() - at) {
            decoded.error = "Блок полных значений индекса повреждён: значение вне таблицы.";
            return decoded;
        }
        const std::string_view text = block.substr(at, length);
        at += length;
        // The text must cut, at its field's width and without trailing blanks, to exactly the
        // stored value.
        if (withoutTrailingBlanks(utf8::cutToWidth(text, table.fields()[column].width)) != table.value(row, column)) {
            decoded.error = "Блок полных значений индекса не подходит к строке " + std::to_string(row + 1) + ".";
            return decoded;
        }
        // A repeated row and column keeps the later text.
        maps[column]->insert_or_assign(row, std::string(text));
    }
    decoded.texts = std::move(texts);
    return decoded;
}

} // namespace lexorama::index
