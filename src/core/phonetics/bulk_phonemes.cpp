#include "phonetics/bulk_phonemes.h"

#include "common/busy_cursor.h"
#include "common/feedback.h"
#include "lexicon/edit_panel_sync.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "phonetics/transcriber.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexorama::phonetics {

namespace {

using lexicon::Grapheme;
using lexicon::PhonemeField;

enum class Renewal { EmptyOnly, All };

/// Walks from the current record (or the first) to the last shown one, transcribing as
/// `renewal` says, with panel sync detached and display updates off. The records are taken
/// before the walk, so a sort on the phoneme field cannot make it skip or repeat any; then
/// returns to the record that was current, panel sync attached again so the panel shows its
/// new transcription. The walk lets window events run; when they empty the table (a lexicon
/// opened meanwhile reuses the bookmarks) or delete a record still to come, it stops there.
void transcribeRecords(lexicon::RecordTable &table, const Transcriber &transcriber, Feedback &feedback,
                       Renewal renewal, bool fromFirst)
{
    const std::optional<lexicon::Bookmark> start = table.bookmark();
    const std::uint64_t generation = table.generation();
    const auto stillThere = [&](lexicon::Bookmark record) {
        return table.generation() == generation && table.bookmarkValid(record);
    };
    {
        lexicon::AfterScrollPause detached(table);
        lexicon::DisplayPause paused(table);
        BusyCursor busy(feedback);
        const std::size_t from = fromFirst ? 0 : table.position().value_or(table.recordCount());
        std::vector<lexicon::Bookmark> records;
        for (std::size_t row = from; row < table.recordCount(); ++row)
            records.push_back(table.bookmarkAt(row));
        for (std::size_t done = 0; done < records.size() && stillThere(records[done]); ++done) {
            table.gotoBookmark(records[done]);
            const auto phoneme = table.value(PhonemeField);
            std::optional<std::string> renewed; // made before the edit: a failing rule leaves no edit open
            if (renewal == Renewal::All || !phoneme || phoneme->empty())
                renewed = transcriber.CreateCurrentPhoneme(table.text(Grapheme));
            table.edit();
            if (renewed)
                table.setStored(PhonemeField, *renewed);
            table.post();
            if ((done + 1) % 256 == 0)
                feedback.processEvents();
        }
    }
    if (start && stillThere(*start))
        table.gotoBookmark(*start);
}

} // namespace

void AllNewPhonemes(lexicon::RecordTable &lexicon, const Transcriber &transcriber, Feedback &feedback)
{
    transcribeRecords(lexicon, transcriber, feedback, Renewal::EmptyOnly, true);
}

void RenewAllPhonemes(lexicon::RecordTable &lexicon, const Transcriber &transcriber, Feedback &feedback)
{
    transcribeRecords(lexicon, transcriber, feedback, Renewal::All, false);
}

void PhonemePopup(lexicon::RecordTable &lexicon, lexicon::RecordTable &panel, const Transcriber &transcriber,
                  std::size_t selectedField)
{
    panel.edit();
    if (panel.text(PhonemeField).empty())
        panel.setStored(Grapheme, lexicon.text(selectedField));
    panel.setStored(PhonemeField, transcriber.Phoneme(panel.text(Grapheme)));
    panel.post();
    lexicon::EditPanelSync::save(panel, lexicon);
}

void UpdateMarkedPhonemes(lexicon::RecordTable &lexicon, lexicon::RecordTable &panel,
                          const Transcriber &transcriber, std::size_t selectedField)
{
    for (const lexicon::Bookmark mark : lexicon.marks()) {
        lexicon.gotoBookmark(mark);
        PhonemePopup(lexicon, panel, transcriber, selectedField);
    }
}

} // namespace lexorama::phonetics
