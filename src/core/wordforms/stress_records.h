#pragma once

#include "wordforms/stress_guide.h"

#include <cstddef>
#include <string>

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::wordforms {

/// What StressRecords did, in records.
struct StressCounts {
    std::size_t stressed = 0;        ///< grapheme got the dictionary's stress
    std::size_t homographs = 0;      ///< left alone: a word with several stresses
    std::size_t unknown = 0;         ///< left alone: a word the dictionary lacks
    std::size_t alreadyStressed = 0; ///< nothing to do: every word has its stress or no vowel
};

/// "Расставить ударения": the marked records (every record shown when none is marked) get the
/// dictionary's stress in grapheme when the guide is sure of every word in it that needs
/// one; a record with a homograph or an unknown word stays as it is, and so does an empty
/// one. One pass that changes records only through replaceRecord, with display updates off;
/// the cursor and the marks stay.
StressCounts StressRecords(lexicon::RecordTable &table, const StressGuide &guide);

/// The counts for the user, in one line.
std::string stressCountsText(const StressCounts &counts);

} // namespace lexorama::wordforms
