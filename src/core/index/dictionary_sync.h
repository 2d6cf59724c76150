#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lexorama {
class Feedback;
}
namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::index {

class DictionaryIndex;
class VerificationMarks;

/// What UpdatePhonemes did.
struct SyncResult {
    std::size_t filesWritten = 0;
    /// Why it stopped early (a dictionary that could not be read or written), naming the file;
    /// empty when every file was written. Files written before stay written, the failing one is
    /// untouched. The caller shows it; the count status is then not shown.
    std::string error;
    /// The user cancelled through the progress report; the files before stay written.
    bool cancelled = false;
    /// Records with a transcription and a dictionary but no word: no entry can be found for
    /// them, so they change nothing.
    std::size_t skippedWithoutWord = 0;
};

/// What a synchronisation of the lexicon would write, for its confirmation: each dictionary its
/// verification marks name, with how many entries' transcriptions it gets, in the order the
/// dictionaries first appear.
std::vector<std::pair<std::string, std::size_t>> syncPreview(const lexicon::RecordTable &lexicon,
                                                             const VerificationMarks &marks);

/// The status after a synchronisation: "Обновлено файлов: " + count, then ". Пропущено
/// записей без слова: " + count when there were such records.
std::string syncStatusText(const SyncResult &result);

/// The file of the dictionary the index names name (a file name): the active dictionary with
/// that file name when there is one (the index was built from them, wherever they lie), else
/// folder + "/" + name.
std::string dictionaryPath(const std::vector<std::string> &activeDictionaries, const std::string &folder,
                           const std::string &name);

/// UpdatePhonemes: writes the transcriptions of the records the lexicon shows into the
/// dictionaries their verification marks name (found by dictionaryPath; the user's comment
/// plays no part). Does nothing when duplicates is empty. The lexicon keeps its order; for each
/// dictionary file, in the order the dictionaries first appear, reads it through the lossless
/// PLS reader, sets the phoneme of the first entry whose word equals the record's
/// word, and writes it back atomically, keeping whatever else the file held: another program's
/// file keeps its layout and changes only in the entries that changed (see SaveFilePLS); a file
/// in the program's layout gets the byte-order mark. Records without a transcription or a
/// dictionary change no file, nor do records or entries without a word; each named file is read
/// and written once. With an index, the rows of the changed entries get their new
/// transcriptions and the synchronised records are marked again (verifyAgain), so that the
/// marks and the index (to be saved by the caller) tell what the files now hold. Status texts:
/// "Обрабатывается файл " + path per file, syncStatusText at the end; progress per file, before
/// it is read (false cancels).
SyncResult updatePhonemes(lexicon::RecordTable &lexicon, VerificationMarks &marks,
                          const std::vector<std::string> &activeDictionaries, const std::string &folder,
                          const lexicon::RecordTable &duplicates, DictionaryIndex *index, Feedback &feedback);

} // namespace lexorama::index
