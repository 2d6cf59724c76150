#pragma once

#include "lexicon/pls_reader.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lexorama::exchange {

/// Transcriptions of a standard PLS file that says they are X-SAMPA, made IPA when the file is
/// read into a lexicon, whose transcriptions are IPA.
class XSampaReading {
public:
    /// Whether a file read says its transcriptions are X-SAMPA: its root is not the program's
    /// own (which says "x-sampa" over IPA values) and names the alphabet "x-sampa".
    static bool declaresXSampa(const lexicon::PlsReader::Result &read);

    struct Conversion {
        std::size_t converted = 0;
        /// One line per transcription left as it stood, naming the record by its place and word
        /// and each symbol X-SAMPA does not have.
        std::vector<std::string> problems;
    };

    /// Converts every transcription in X-SAMPA (by the file's alphabet, or by its own phoneme
    /// element's) to IPA. A transcription with a symbol IPA has no spelling for stays as it was
    /// and is reported. The root's alphabet, and a converted element's own, then say "ipa", so
    /// that saving the lexicon writes what its values are.
    static Conversion convertToIpa(lexicon::PlsReader::Result &read);
};

} // namespace lexorama::exchange
