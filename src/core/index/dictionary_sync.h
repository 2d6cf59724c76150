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

/// What UpdatePhonemes did.
struct SyncResult {
    std::size_t filesWritten = 0;
    /// Why it stopped early (a dictionary that could not be read or written), naming the file;
    /// empty when every file was written. Files written before stay written, the failing one is
    /// untouched. The caller shows it; the count status is then not shown.
    std::string error;
    /// The user cancelled through the progress report; the files before stay written.
    bool cancelled = false;
};

/// The file of the dictionary the index names name (a file name): the active dictionary with
/// that file name when there is one (the index was built from them, wherever they lie), else
/// folder + "/" + name.
std::string dictionaryPath(const std::vector<std::string> &activeDictionaries, const std::string &folder,
                           const std::string &name);

/// UpdatePhonemes: writes the transcriptions of the records the lexicon shows into the
/// dictionaries named by their comment field (found by dictionaryPath). Does nothing when duplicates is
/// empty. Sorts the lexicon by comment, then grapheme (ignoring case; the order stays), and
/// for each dictionary file reads it through the lossless PLS reader, sets the phoneme of the
/// first entry whose word equals the record's word, and writes it back atomically, keeping
/// whatever else the file held: another program's file keeps its layout and changes only in the
/// entries that changed (see SaveFilePLS); a file in the program's layout gets the byte-order mark. Records without a transcription, or
/// with an empty comment, change no file; each named file is read and written once. Status
/// texts: "Обрабатывается файл " + path per file, "Обновлено
/// файлов: " + count at the end; progress per file, before it is read (false cancels).
SyncResult updatePhonemes(lexicon::RecordTable &lexicon, const std::vector<std::string> &activeDictionaries,
                          const std::string &folder, const lexicon::RecordTable &duplicates, Feedback &feedback);

} // namespace lexorama::index
