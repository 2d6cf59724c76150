#include "exchange/csv_import.h"

#include "common/feedback.h"
#include "exchange/csv_reader.h"
#include "lexicon/record_table.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace lexorama::exchange {

namespace {

// Rows between two progress reports (each lets the window's events run).
constexpr std::size_t kRowsPerStep = 512;

// A whole number in the integer field's range, blanks around it allowed.
std::optional<std::int32_t> wholeNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return n;
}

/// One row's values as the fields take them.
class RowValues {
public:
    explicit RowValues(const lexicon::FieldLayout &layout)
        : layout_(layout), values_(layout.size()), numbers_(layout.size())
    {
    }

    void clear() { std::fill(values_.begin(), values_.end(), std::nullopt); }

    /// Sets a field from a cell's text; false when the field rejects it.
    bool set(std::size_t field, std::string_view cell)
    {
        const lexicon::FieldDef &def = layout_[field];
        if (def.type == lexicon::FieldType::String) {
            values_[field] = cell;
            return true;
        }
        if (cell.empty()) {
            values_[field] = std::nullopt;
            return true;
        }
        const auto n = wholeNumber(cell);
        if (!n)
            return false;
        numbers_[field] = std::to_string(*n);
        values_[field] = numbers_[field];
        return true;
    }

    lexicon::Record record() const { return lexicon::Record::fromValues(values_); }

private:
    const lexicon::FieldLayout &layout_;
    std::vector<std::optional<std::string_view>> values_;
    std::vector<std::string> numbers_;
};

// Makes room in the table for the rows still to come, judged by the bytes the rows read so far
// took, so that appending does not move the table again and again.
void reserveForTheRest(lexicon::RecordTable &table, const CsvReader &reader, std::size_t startOffset, std::size_t rowsRead)
{
    const std::size_t bytesRead = reader.offset() - startOffset;
    if (bytesRead > 0)
        table.reserve((reader.size() - reader.offset()) / (bytesRead / rowsRead + 1) + rowsRead);
}

} // namespace

CsvImport::CsvImport(std::vector<std::optional<std::size_t>> fieldOfColumn, std::size_t firstRow)
    : fieldOfColumn_(std::move(fieldOfColumn)), firstRow_(firstRow == 0 ? 1 : firstRow)
{
}

ImportCounts CsvImport::run(lexicon::RecordTable &table, std::string_view text, std::string_view separator,
                            Feedback &feedback) const
{
    ImportCounts counts;
    CsvReader reader(text, separator);
    for (std::size_t row = 1; row < firstRow_ && reader.next(); ++row) {
    }
    const std::size_t startOffset = reader.offset();
    feedback.busy(true);
    const std::uint64_t generation = table.generation();
    RowValues values(table.layout());
    {
        lexicon::DisplayPause paused(table);
        table.checkBrowseMode();
        for (std::size_t n = 0;; ++n) {
            if (n % kRowsPerStep == 0 &&
                (!feedback.progress(reader.offset(), reader.size(), "") || table.generation() != generation)) {
                counts.cancelled = true;
                break;
            }
            if (!reader.next())
                break;
            if (n == kRowsPerStep)
                reserveForTheRest(table, reader, startOffset, n);
            values.clear();
            const auto cells = reader.cells();
            for (std::size_t c = 0; c < fieldOfColumn_.size(); ++c) {
                if (fieldOfColumn_[c] && !values.set(*fieldOfColumn_[c], c < cells.size() ? cells[c] : ""))
                    ++counts.errors;
            }
            table.appendRecord(values.record());
            ++counts.imported;
        }
    }
    feedback.progress(reader.size(), reader.size(), "");
    if (counts.imported > 0)
        table.last();
    feedback.busy(false);
    return counts;
}

std::string importStatusText(const ImportCounts &counts)
{
    return "Импортировано: " + std::to_string(counts.imported) + ". Ошибок: " + std::to_string(counts.errors);
}

} // namespace lexorama::exchange
