#include "tools/column_tools.h"

#include "common/busy_cursor.h"
#include "common/text_case.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lexorama::tools::ColumnTools {

namespace {

using lexicon::Bookmark;
using lexicon::RecordTable;

/// What a tool does to its field in one record: nothing, null, or a text.
struct Change {
    bool write = false;
    std::optional<std::string> value;
};

Change keep()
{
    return {};
}

Change writeNull()
{
    return {true, std::nullopt};
}

Change writeText(std::string text)
{
    return {true, std::move(text)};
}

enum class End { BackWhereItWas, AtFirst };

using ChangeOf = std::function<Change(const lexicon::Record &)>;

/// Changes the field of every shown record as changeOf says, each record edited and posted.
/// The shown records are listed before the walk, so that it visits each once even if a change
/// were to move records in the present order. The cursor moves to its end place after panel
/// sync is attached again, so that the edit panel shows the changed record.
void walk(RecordTable &table, std::size_t field, End end, const ChangeOf &changeOf)
{
    table.checkBrowseMode();
    const std::optional<Bookmark> start = table.bookmark();
    {
        lexicon::AfterScrollPause detached(table);
        lexicon::DisplayPause paused(table);
        std::vector<Bookmark> records;
        records.reserve(table.recordCount());
        for (std::size_t row = 0; row < table.recordCount(); ++row)
            records.push_back(table.bookmarkAt(row));
        for (const Bookmark record : records) {
            table.gotoBookmark(record);
            const Change change = changeOf(table.current());
            if (!change.write)
                continue;
            table.edit();
            table.setStored(field, change.value);
            table.post();
        }
    }
    if (end == End::AtFirst)
        table.first();
    else if (start)
        table.gotoBookmark(*start);
}

} // namespace

void clearField(RecordTable &table, std::size_t field, Feedback &feedback)
{
    const BusyCursor busy(feedback);
    walk(table, field, End::BackWhereItWas, [](const lexicon::Record &) { return writeNull(); });
}

void fillField(RecordTable &table, std::size_t field, std::string_view text, Feedback &feedback)
{
    const BusyCursor busy(feedback);
    const std::string value(text);
    walk(table, field, End::BackWhereItWas, [&](const lexicon::Record &) { return writeText(value); });
}

void lowerCaseWords(RecordTable &table, Feedback &feedback)
{
    const BusyCursor busy(feedback);
    walk(table, lexicon::Grapheme, End::AtFirst,
         [](const lexicon::Record &record) { return writeText(toLower(record.text(lexicon::Grapheme))); });
}

void fillCapitalized(RecordTable &table)
{
    walk(table, lexicon::Grapheme2, End::AtFirst, [](const lexicon::Record &record) {
        const std::string_view word = record.text(lexicon::Grapheme);
        return word.empty() ? keep() : writeText(capitalizeFirst(word));
    });
}

void fillUpperCase(RecordTable &table)
{
    walk(table, lexicon::Grapheme3, End::AtFirst,
         [](const lexicon::Record &record) { return writeText(toUpper(record.text(lexicon::Grapheme))); });
}

} // namespace lexorama::tools::ColumnTools
