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
        /// One line per phoneme element left as it stood, naming the record by its place and word
        /// and each symbol X-SAMPA does not have.
        std::vector<std::string> problems;
    };

    /// Converts every phoneme element in X-SAMPA (by the file's alphabet, or by its own) to IPA:
    /// the field's and those kept in an entry's markup alike. An element with a symbol IPA has no
    /// spelling for stays as it was and is reported. The root's alphabet, and a converted
    /// element's own, then say "ipa", and an element left in X-SAMPA says "x-sampa" itself, so
    /// that saving the lexicon labels every transcription with what it is. converted counts
    /// the elements converted.
    static Conversion convertToIpa(lexicon::PlsReader::Result &read);
};

} // namespace lexorama::exchange
