#include "index/duplicate_verifier.h"

#include "common/feedback.h"
#include "common/utf8.h"
#include "index/dictionary_index.h"
#include "index/verification_marks.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lexorama::index {

namespace {

using lexicon::Bookmark;
using lexicon::Record;
using lexicon::RecordTable;

// A lexicon of at least this many records reports progress, every this many records.
constexpr std::size_t kProgressStep = 4096;

Record duplicateRow(const DictionaryIndex &index, std::uint32_t row, const lexicon::FieldLayout &layout)
{
    const std::array<std::string_view, 3> texts = {index.grapheme(row), index.phoneme(row), index.lexname(row)};
    std::array<std::optional<std::string_view>, 3> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = utf8::cutToWidth(texts[i], layout[i].width);
    return Record::fromValues(values);
}

// Sets the record's tag, which no file keeps (so not a change of the lexicon), and keeps the
// dictionary beside the record: the user's comment stays as it is.
void mark(RecordTable &lexicon, Bookmark bookmark, DuplicateMark tag, std::string_view dictionary,
          VerificationMarks &marks)
{
    marks.set(bookmark, dictionary); // whole: it names the file a synchronisation writes
    const std::string_view tagText = tag == kFullDuplicate ? "2" : "1";
    if (lexicon.storedRecord(bookmark)->value(lexicon::Tag) == tagText)
        return;
    Record record = *lexicon.storedRecord(bookmark);
    record.setValue(lexicon::Tag, tagText);
    lexicon.annotateRecord(bookmark, std::move(record));
}

/// The last of the record's matches that comes from another dictionary.
std::optional<std::uint32_t> lastMatch(std::span<const std::uint32_t> matches, const DictionaryIndex &index,
                                       std::string_view currentDictionary)
{
    std::optional<std::uint32_t> last;
    for (const std::uint32_t row : matches)
        if (!index.lexnameEquals(row, currentDictionary))
            last = row;
    return last;
}

/// Marks the record after its last match from another dictionary, if any.
void markRecord(RecordTable &lexicon, Bookmark bookmark, std::span<const std::uint32_t> matches,
                const DictionaryIndex &index, VerificationMarks &marks)
{
    const std::optional<std::uint32_t> last = lastMatch(matches, index, marks.currentDictionary());
    if (!last)
        return;
    const bool same = index.phonemeEquals(*last, lexicon.storedRecord(bookmark)->text(lexicon::PhonemeField));
    mark(lexicon, bookmark, same ? kFullDuplicate : kDifferentPhoneme, index.lexname(*last), marks);
}

/// Lists the record's matches from other dictionaries and marks it after the last of them.
/// Returns the rows appended to duplicates.
std::size_t verifyRecord(RecordTable &lexicon, Bookmark bookmark, std::span<const std::uint32_t> matches,
                         const DictionaryIndex &index, VerificationMarks &marks, RecordTable &duplicates)
{
    std::size_t appended = 0;
    for (const std::uint32_t row : matches) {
        if (index.lexnameEquals(row, marks.currentDictionary()))
            continue;
        duplicates.appendRecord(duplicateRow(index, row, duplicates.layout()));
        ++appended;
    }
    markRecord(lexicon, bookmark, matches, index, marks);
    return appended;
}

std::vector<Bookmark> shownRecords(const RecordTable &table)
{
    std::vector<Bookmark> records(table.recordCount());
    for (std::size_t row = 0; row < records.size(); ++row)
        records[row] = table.bookmarkAt(row);
    return records;
}

std::vector<std::string_view> wordsOf(const RecordTable &table)
{
    std::vector<std::string_view> words(table.recordCount());
    for (std::size_t row = 0; row < words.size(); ++row)
        words[row] = table.recordAt(row).text(lexicon::Grapheme);
    return words;
}

} // namespace

const lexicon::FieldLayout &duplicatesLayout()
{
    using lexicon::FieldType;
    static const lexicon::FieldLayout layout({{"grapheme", FieldType::String, 70},
                                              {"phoneme", FieldType::String, 30},
                                              {"lexname", FieldType::String, 30}});
    return layout;
}

std::size_t verifyDictionaries(RecordTable &lexicon, const DictionaryIndex &index, std::string_view currentDictionary,
                               RecordTable &duplicates, VerificationMarks &marks, Feedback &feedback, bool keep)
{
    std::size_t appended = 0;
    lexicon::AfterScrollPause detached(lexicon);
    lexicon::DisplayPause paused(lexicon);
    lexicon::DisplayPause duplicatesPaused(duplicates);
    lexicon.checkBrowseMode();
    if (!keep)
        duplicates.emptyTable();
    if (!keep || !marks.belongsTo(lexicon) || marks.currentDictionary() != currentDictionary)
        marks.reset(lexicon, currentDictionary);
    // Taken before the walk: the marks may change the fields the lexicon is sorted or filtered by.
    const std::vector<Bookmark> records = shownRecords(lexicon);
    const DictionaryIndex::WordRows matches = index.lookupMany(wordsOf(lexicon)); // all at once: fast
    const std::uint64_t generation = lexicon.generation();
    const bool reportProgress = records.size() >= kProgressStep;
    for (std::size_t done = 0; done < records.size(); ++done) {
        if (reportProgress && done % kProgressStep == 0
            && (!feedback.progress(done, records.size(), {}) || lexicon.generation() != generation))
            break; // cancelled, or another lexicon was opened meanwhile
        if (lexicon.bookmarkValid(records[done]))
            appended += verifyRecord(lexicon, records[done], matches.of(done), index, marks, duplicates);
    }
    if (reportProgress)
        feedback.progress(records.size(), records.size(), {});
    lexicon.first();
    duplicates.first();
    return appended;
}

void verifyAgain(RecordTable &lexicon, const std::vector<Bookmark> &records, const DictionaryIndex &index,
                 VerificationMarks &marks)
{
    if (!marks.belongsTo(lexicon))
        return;
    for (const Bookmark record : records)
        if (const Record *stored = lexicon.storedRecord(record))
            markRecord(lexicon, record, index.lookup(stored->text(lexicon::Grapheme)), index, marks);
}

} // namespace lexorama::index
