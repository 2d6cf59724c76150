#include "index/dictionary_sync.h"

#include "common/busy_cursor.h"
#include "common/feedback.h"
#include "index/dictionary_index.h"
#include "index/duplicate_verifier.h"
#include "index/verification_marks.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_reader.h"
#include "lexicon/record_table.h"

#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lexorama::index {

namespace {

using lexicon::RecordTable;

/// The transcriptions one dictionary file gets: (word, transcription) in lexicon order, and the
/// records they come from.
struct DictionaryChanges {
    std::string file;
    std::vector<std::pair<std::string, std::string>> phonemes;
    std::vector<lexicon::Bookmark> records;
};

/// What a synchronisation takes from the lexicon.
struct SyncPlan {
    std::vector<DictionaryChanges> dictionaries;
    std::size_t withoutWord = 0;
};

/// Groups the transcribed records the lexicon shows by the dictionary their verification mark
/// names, in the order the dictionaries first appear; records without a transcription or a
/// dictionary are left out, and so are those without a word (counted). Each file is thus read
/// and written once, even when names that differ only in letter case interleave.
SyncPlan planSync(const RecordTable &lexicon, const VerificationMarks &marks)
{
    SyncPlan plan;
    std::unordered_map<std::string_view, std::size_t> byFile;
    for (std::size_t row = 0; row < lexicon.recordCount(); ++row) {
        const lexicon::Record &record = lexicon.recordAt(row);
        const std::string_view phoneme = record.text(lexicon::PhonemeField);
        const std::string_view file = marks.dictionaryOf(lexicon, lexicon.bookmarkAt(row));
        if (phoneme.empty() || file.empty())
            continue;
        if (record.text(lexicon::Grapheme).empty()) {
            ++plan.withoutWord;
            continue;
        }
        const auto [at, added] = byFile.try_emplace(file, plan.dictionaries.size());
        if (added)
            plan.dictionaries.push_back({std::string(file), {}, {}});
        DictionaryChanges &changes = plan.dictionaries[at->second];
        changes.phonemes.emplace_back(record.text(lexicon::Grapheme), phoneme);
        changes.records.push_back(lexicon.bookmarkAt(row));
    }
    return plan;
}

/// Rows of the first entry of each word that changes names, with the transcription it gets
/// (the last change of a word wins). Entries without a word are never changed.
std::vector<std::pair<std::size_t, const std::string *>> entriesToChange(const RecordTable &dictionary,
                                                                         const DictionaryChanges &changes)
{
    std::unordered_map<std::string_view, std::size_t> firstEntry;
    for (std::size_t row = dictionary.recordCount(); row-- > 0;)
        if (const std::string_view word = dictionary.recordAt(row).text(lexicon::Grapheme); !word.empty())
            firstEntry[word] = row;
    std::vector<std::pair<std::size_t, const std::string *>> entries;
    for (const auto &[word, phoneme] : changes.phonemes)
        if (const auto it = firstEntry.find(word); it != firstEntry.end())
            entries.emplace_back(it->second, &phoneme);
    return entries;
}

/// Gives the index row of each changed entry (the word's first row from this dictionary) its
/// new transcription, so that the index answers as one built from the files now.
void updateIndex(DictionaryIndex &index, const RecordTable &dictionary, const DictionaryChanges &changes,
                 const std::vector<std::pair<std::size_t, const std::string *>> &entries)
{
    for (const auto &[row, phoneme] : entries)
        for (const std::uint32_t indexRow : index.lookup(dictionary.recordAt(row).text(lexicon::Grapheme)))
            if (index.lexnameEquals(indexRow, changes.file)) {
                index.setPhoneme(indexRow, *phoneme);
                break;
            }
}

/// Reads the dictionary through the lossless reader, sets the transcriptions and writes it
/// back atomically, in its own layout, then renews the index (when there is one). Empty on
/// success, else the reason naming the file.
std::string rewriteDictionary(const std::string &path, const DictionaryChanges &changes, DictionaryIndex *index,
                              Feedback &feedback)
{
    lexicon::PlsReader::Result read = lexicon::PlsReader::readFile(path);
    if (!read.ok())
        return read.error;
    RecordTable dictionary(lexicon::scratchLayout());
    lexicon::appendPls(dictionary, std::move(read), feedback);
    const auto entries = entriesToChange(dictionary, changes);
    for (const auto &[row, phoneme] : entries) {
        dictionary.moveTo(row);
        dictionary.edit();
        dictionary.setStored(lexicon::PhonemeField, *phoneme);
        dictionary.post();
    }
    std::string error = lexicon::replacePlsFile(dictionary, path);
    if (error.empty() && index)
        updateIndex(*index, dictionary, changes, entries);
    return error;
}

} // namespace

std::vector<std::pair<std::string, std::size_t>> syncPreview(const RecordTable &lexicon, const VerificationMarks &marks)
{
    std::vector<std::pair<std::string, std::size_t>> preview;
    for (const DictionaryChanges &changes : planSync(lexicon, marks).dictionaries)
        preview.emplace_back(changes.file, changes.phonemes.size());
    return preview;
}

std::string syncStatusText(const SyncResult &result)
{
    std::string text = "Обновлено файлов: " + std::to_string(result.filesWritten);
    if (result.skippedWithoutWord != 0)
        text += ". Пропущено записей без слова: " + std::to_string(result.skippedWithoutWord);
    return text;
}

std::string dictionaryPath(const std::vector<std::string> &activeDictionaries, const std::string &folder,
                           const std::string &name)
{
    for (const std::string &path : activeDictionaries)
        if (std::filesystem::path(path).filename() == name)
            return path;
    return folder + "/" + name;
}

SyncResult updatePhonemes(RecordTable &lexicon, VerificationMarks &marks,
                          const std::vector<std::string> &activeDictionaries, const std::string &folder,
                          const RecordTable &duplicates, DictionaryIndex *index, Feedback &feedback)
{
    SyncResult result;
    if (duplicates.isEmpty())
        return result;
    BusyCursor busy(feedback);
    const SyncPlan plan = planSync(lexicon, marks);
    result.skippedWithoutWord = plan.withoutWord;
    const std::vector<DictionaryChanges> &changes = plan.dictionaries;
    std::vector<lexicon::Bookmark> synchronised;
    for (const DictionaryChanges &dictionary : changes) {
        const std::string path = dictionaryPath(activeDictionaries, folder, dictionary.file);
        if (!feedback.progress(result.filesWritten, changes.size(), path)) {
            result.cancelled = true;
            break;
        }
        feedback.status("Обрабатывается файл " + path);
        result.error = rewriteDictionary(path, dictionary, index, feedback);
        if (!result.error.empty())
            break;
        ++result.filesWritten;
        synchronised.insert(synchronised.end(), dictionary.records.begin(), dictionary.records.end());
    }
    if (index) {
        const lexicon::DisplayPause paused(lexicon);
        verifyAgain(lexicon, synchronised, *index, marks);
    }
    feedback.progress(changes.size(), changes.size(), {});
    if (result.error.empty())
        feedback.status(syncStatusText(result));
    return result;
}

} // namespace lexorama::index
