#pragma once

#include "exchange/pls_alphabet.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lexorama::lexicon {
class RecordTable;
}
namespace lexorama::check {
struct EngineProfile;
}

namespace lexorama::exchange {

/// What a standard PLS export made.
struct StandardPlsResult {
    /// The file's bytes; empty when error is set.
    std::string bytes;
    /// When the lexicon is too large for the engine: the numbered files it is split into, each
    /// within the engine's limit (bytes then holds them all in one file). Empty otherwise.
    std::vector<std::string> parts;
    /// The files writeFile wrote.
    std::vector<std::string> paths;
    /// One line per change made for the engine: symbols written the engine's way, the language.
    std::vector<std::string> changes;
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
///
/// For a chosen engine, transcriptions are written with the engine's symbols (its own codes for
/// espeak-ng, under the alphabet its table names), values in the Unicode form it asks for,
/// xml:lang one it takes; each change is listed. What cannot be mended is reported: a symbol
/// without an equivalent (kept), a transcription or alias over the engine's length. A lexicon
/// over the engine's size is split into numbered files (parts) within it.
class StandardPlsExport {
public:
    static StandardPlsResult build(const lexicon::RecordTable &table, PlsAlphabet alphabet,
                                   const check::EngineProfile *engine = nullptr);
    /// Builds the file and replaces path with it in one step (or, split, writes NAME-1.pls,
    /// NAME-2.pls, ... beside it); when a file cannot be made or written, error says why and
    /// whatever path held is left as it was.
    static StandardPlsResult writeFile(const lexicon::RecordTable &table, PlsAlphabet alphabet,
                                       const std::string &path, const check::EngineProfile *engine = nullptr);
};

} // namespace lexorama::exchange
