#include "check/entry_check.h"

#include "check/finding_sink.h"
#include "common/text_case.h"
#include "exchange/plain_spelling.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <unordered_map>

namespace lexorama::check {

namespace {

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool sameReading(const lexicon::Record &a, const lexicon::Record &b)
{
    return a.text(lexicon::PhonemeField) == b.text(lexicon::PhonemeField) && a.text(lexicon::Alias) == b.text(lexicon::Alias);
}

} // namespace

std::string EntryCheck::key(std::string_view spelling) const
{
    const std::string_view plain = trimmed(spelling);
    if (engine_ && engine_->caseSensitive == EngineProfile::CaseSensitivity::Yes)
        return std::string(plain);
    return foldCase(plain);
}

void EntryCheck::checkContent(const lexicon::Record &record, FindingSink &sink) const
{
    if (trimmed(record.text(lexicon::Grapheme)).empty())
        sink.addForRecord("ENT-NO-WORD", Severity::Error, "в записи нет слова: движку нечего искать в тексте");
    else if (trimmed(record.text(lexicon::PhonemeField)).empty() && trimmed(record.text(lexicon::Alias)).empty())
        sink.addForRecord("ENT-EMPTY", Severity::Error, "у слова нет ни транскрипции, ни алиаса");
}

void EntryCheck::checkDuplicates(const lexicon::RecordTable &table, FindingSink &sink) const
{
    std::unordered_map<std::string, std::size_t> firstRow;
    firstRow.reserve(table.recordCount());
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const lexicon::Record &record = table.recordAt(row);
        bool reported = false;
        for (std::size_t field = lexicon::Grapheme; field <= lexicon::Grapheme3; ++field) {
            if (record.text(field).empty())
                continue;
            for (const std::string &spelling : exchange::plainSpellings(record.text(field))) {
                if (trimmed(spelling).empty())
                    continue;
                const auto [it, added] = firstRow.try_emplace(key(spelling), row);
                if (added || it->second == row || reported)
                    continue;
                reported = true;
                const lexicon::Record &first = table.recordAt(it->second);
                sink.setRecord(row, table.bookmarkAt(row));
                const std::string where = "«" + std::string(trimmed(spelling)) + "» уже есть в записи "
                    + std::to_string(it->second + 1);
                if (sameReading(first, record))
                    sink.add("ENT-DUP", Severity::Warning, field, record.text(field), std::string_view::npos,
                             where + " с той же транскрипцией: запись лишняя");
                else
                    sink.add("ENT-DUP", Severity::Error, field, record.text(field), std::string_view::npos,
                             where + " с другой транскрипцией: движок возьмёт первую");
            }
        }
    }
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const std::string_view alias = table.recordAt(row).text(lexicon::Alias);
        if (trimmed(alias).empty())
            continue;
        const auto it = firstRow.find(key(alias));
        if (it == firstRow.end() || it->second == row)
            continue;
        sink.setRecord(row, table.bookmarkAt(row));
        const std::string_view next = table.recordAt(it->second).text(lexicon::Alias);
        const std::string where = "алиас «" + std::string(trimmed(alias)) + "» — слово записи " + std::to_string(it->second + 1);
        if (trimmed(next).empty())
            sink.add("ENT-ALIAS-WORD", Severity::Warning, lexicon::Alias, alias, std::string_view::npos,
                     where + ": движок может прочесть его по той записи");
        else
            sink.add("ENT-ALIAS-CHAIN", Severity::Warning, lexicon::Alias, alias, std::string_view::npos,
                     where + ", у которой свой алиас «" + std::string(trimmed(next)) + "»: цепочку движок не пройдёт");
    }
}

} // namespace lexorama::check
