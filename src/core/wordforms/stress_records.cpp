/*
 * Applies the dictionary's stress to the grapheme field of a record table. recordsToStress picks
 * the marked records, or every row's bookmark when nothing is marked. StressRecords then runs
 * stressSureWords on each grapheme, replaces a record only when every word needing stress got a
 * sure answer, and tallies each outcome into StressCounts. stressCountsText turns those tallies
 * into one Russian status line. checkBrowseMode runs before anything else, and a DisplayPause
 * holds display updates off for the whole pass.
 */
#include "wordforms/stress_records.h"

#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "wordforms/stressed_text.h"

#include <vector>

namespace lexorama::wordforms {

namespace {

std::vector<lexicon::Bookmark> recordsToStress(const lexicon::RecordTable &table)
{
    std::vector<lexicon::Bookmark> records = table.marks();
    if (!records.empty())
        return records;
    // Reached only with no marks, so the result holds every row from first to last in table order.
    records.reserve(table.recordCount());
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        records.push_back(table.bookmarkAt(row));
    return records;
}

} // namespace

StressCounts StressRecords(lexicon::RecordTable &table, const StressGuide &guide)
{
    table.checkBrowseMode();
    StressCounts counts;
    const lexicon::DisplayPause paused(table);
    for (const lexicon::Bookmark bookmark : recordsToStress(table)) {
        // A bookmark that no longer maps to a row is skipped without being counted, so the four
        // counts can add up to fewer than the records selected.
        const auto row = table.rowOf(bookmark);
        if (!row)
            continue;
        const lexicon::Record &record = table.recordAt(*row);
        const std::string_view grapheme = record.text(lexicon::Grapheme);
        if (grapheme.empty())
            continue;
        const StressedText stressed = stressSureWords(guide, grapheme);
        // worst() ranks the answers, so one homograph or unknown word keeps the whole record
        // unchanged even when its other words were sure.
        switch (stressed.worst()) {
        case StressKind::NeedsNone:
            ++counts.alreadyStressed;
            break;
        case StressKind::Sure: {
            // recordAt gives a const reference, so a copy is edited and then written back through
            // replaceRecord under the same bookmark.
            lexicon::Record changed = record;
            changed.setValue(lexicon::Grapheme, stressed.text);
            table.replaceRecord(bookmark, std::move(changed));
            ++counts.stressed;
            break;
        }
        case StressKind::Homograph:
            ++counts.homographs;
            break;
        case StressKind::Unknown:
            ++counts.unknown;
            break;
        }
    }
    return counts;
}

std::string stressCountsText(const StressCounts &counts)
{
    std::string text = "Ударения расставлены: " + std::to_string(counts.stressed) + ". Пропущены омографы: "
        + std::to_string(counts.homographs) + ", слова не из словаря: " + std::to_string(counts.unknown) + ".";
    // The already-stressed sentence appears only when that count is non-zero; the other three
    // counts are always shown, zeros included.
    if (counts.alreadyStressed > 0)
        text += " Уже с ударением: " + std::to_string(counts.alreadyStressed) + ".";
    return text;
}

} // namespace lexorama::wordforms
