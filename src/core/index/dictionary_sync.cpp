#include "index/dictionary_sync.h"

#include "common/busy_cursor.h"
#include "common/feedback.h"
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

/// The transcriptions one dictionary file gets: (word, transcription) in lexicon order.
struct DictionaryChanges {
    std::string file;
    std::vector<std::pair<std::string, std::string>> phonemes;
};

/// Groups the transcribed records the lexicon shows by the dictionary their comment names, in
/// the order the dictionaries first appear; records without a transcription or a comment are
/// left out. Each file is thus read and written once, even when names that differ only in
/// letter case interleave in the caseless order.
std::vector<DictionaryChanges> changesByDictionary(const RecordTable &lexicon)
{
    std::vector<DictionaryChanges> changes;
    std::unordered_map<std::string, std::size_t> byFile;
    for (std::size_t row = 0; row < lexicon.recordCount(); ++row) {
        const lexicon::Record &record = lexicon.recordAt(row);
        const std::string_view phoneme = record.text(lexicon::PhonemeField);
        const std::string_view file = record.text(lexicon::Comment);
        if (phoneme.empty() || file.empty())
            continue;
        const auto [at, added] = byFile.try_emplace(std::string(file), changes.size());
        if (added)
            changes.push_back({std::string(file), {}});
        changes[at->second].phonemes.emplace_back(record.text(lexicon::Grapheme), phoneme);
    }
    return changes;
}

/// Rows of the first entry of each word that changes names, with the transcription it gets
/// (the last change of a word wins).
std::vector<std::pair<std::size_t, const std::string *>> entriesToChange(const RecordTable &dictionary,
                                                                         const DictionaryChanges &changes)
{
    std::unordered_map<std::string_view, std::size_t> firstEntry;
    for (std::size_t row = dictionary.recordCount(); row-- > 0;)
        firstEntry[dictionary.recordAt(row).text(lexicon::Grapheme)] = row;
    std::vector<std::pair<std::size_t, const std::string *>> entries;
    for (const auto &[word, phoneme] : changes.phonemes)
        if (const auto it = firstEntry.find(word); it != firstEntry.end())
            entries.emplace_back(it->second, &phoneme);
    return entries;
}

/// Reads the dictionary through the lossless reader, sets the transcriptions and writes it
/// back atomically, in its own layout. Empty on success, else the reason naming the file.
std::string rewriteDictionary(const std::string &path, const DictionaryChanges &changes, Feedback &feedback)
{
    lexicon::PlsReader::Result read = lexicon::PlsReader::readFile(path);
    if (!read.ok())
        return read.error;
    RecordTable dictionary(lexicon::scratchLayout());
    lexicon::appendPls(dictionary, std::move(read), feedback);
    for (const auto &[row, phoneme] : entriesToChange(dictionary, changes)) {
        dictionary.moveTo(row);
        dictionary.edit();
        dictionary.setStored(lexicon::PhonemeField, *phoneme);
        dictionary.post();
    }
    return lexicon::replacePlsFile(dictionary, path);
}

} // namespace

std::string dictionaryPath(const std::vector<std::string> &activeDictionaries, const std::string &folder,
                           const std::string &name)
{
    for (const std::string &path : activeDictionaries)
        if (std::filesystem::path(path).filename() == name)
            return path;
    return folder + "/" + name;
}

SyncResult updatePhonemes(RecordTable &lexicon, const std::vector<std::string> &activeDictionaries,
                          const std::string &folder, const RecordTable &duplicates, Feedback &feedback)
{
    SyncResult result;
    if (duplicates.isEmpty())
        return result;
    BusyCursor busy(feedback);
    std::vector<DictionaryChanges> changes;
    {
        lexicon::AfterScrollPause detached(lexicon);
        lexicon::DisplayPause paused(lexicon);
        lexicon.sortByFields({lexicon::Comment, lexicon::Grapheme});
        changes = changesByDictionary(lexicon);
    }
    for (const DictionaryChanges &dictionary : changes) {
        const std::string path = dictionaryPath(activeDictionaries, folder, dictionary.file);
        if (!feedback.progress(result.filesWritten, changes.size(), path)) {
            result.cancelled = true;
            break;
        }
        feedback.status("Обрабатывается файл " + path);
        result.error = rewriteDictionary(path, dictionary, feedback);
        if (!result.error.empty())
            break;
        ++result.filesWritten;
    }
    feedback.progress(changes.size(), changes.size(), {});
    if (result.error.empty())
        feedback.status("Обновлено файлов: " + std::to_string(result.filesWritten));
    return result;
}

} // namespace lexorama::index
