#pragma once

#include "exchange/pls_alphabet.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::exchange {

/// What a standard PLS export made.
struct StandardPlsResult {
    /// The file's bytes; empty when error is set.
    std::string bytes;
    /// Entries written.
    std::size_t written = 0;
    /// One line per record the export left out or wrote otherwise than asked, naming the record
    /// by its place and word: no word, no transcription or alias, a symbol without X-SAMPA.
    std::vector<std::string> problems;
    /// Why no file can be written: a value holds a character XML cannot hold (named with its
    /// record and field). Empty when the file was made.
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Writes a lexicon as a standard PLS 1.0 file that other speech engines read: UTF-8 without
/// byte-order mark, CR LF line ends, the PLS namespace as the default namespace, version="1.0",
/// alphabet naming what the phoneme values are, xml:lang from the file the lexicon was read
/// from (when it names a language) or "ru-RU".
///
/// Each record the table shows, in the order it shows them, gives one lexeme of its grapheme
/// fields (null or empty left out), its phoneme and its alias. Nothing else is written: the
/// program's own grammar, lexname and comment, and whatever else the file the lexicon was read
/// from held, mean nothing to an engine. A record without a word, or with neither transcription
/// nor alias, makes no valid entry and is left out and reported.
///
/// With X-SAMPA, a transcription holding a symbol X-SAMPA cannot spell keeps its IPA under
/// alphabet="ipa" on its own phoneme element (every engine reads IPA), and is reported.
class StandardPlsExport {
public:
    static StandardPlsResult build(const lexicon::RecordTable &table, PlsAlphabet alphabet);
    /// Builds the file and replaces path with it in one step; when the file cannot be made or
    /// written, error says why and whatever path held is left as it was.
    static StandardPlsResult writeFile(const lexicon::RecordTable &table, PlsAlphabet alphabet,
                                       const std::string &path);
};

} // namespace lexorama::exchange
