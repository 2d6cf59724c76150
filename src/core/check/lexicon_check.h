#pragma once

#include "check/finding.h"

#include <vector>

namespace lexorama::lexicon {
class RecordTable;
}
namespace lexorama::phonetics {
class Transcriber;
}
namespace lexorama::wordforms {
class StressGuide;
}

namespace lexorama::check {

struct EngineProfile;

/// What a check looks at besides the lexicon itself; each part may be left out (null).
struct CheckOptions {
    /// The engine the lexicon is made for: its symbols and limits.
    const EngineProfile *engine = nullptr;
    /// The transcription rules, to compare every transcription with the rules' reading.
    const phonetics::Transcriber *rules = nullptr;
    /// The word-form dictionary, to compare the stress of written words with its own.
    const wordforms::StressGuide *dictionary = nullptr;
};

/// The lexicon check: every fault of the records the table shows that an engine would trip on
/// or that is probably a slip (see the codes in the README), ordered by record, field and
/// position; findings about the lexicon as a whole (record 0) come first. Only reads the table.
class LexiconCheck {
public:
    explicit LexiconCheck(CheckOptions options) : options_(options) {}

    std::vector<Finding> run(const lexicon::RecordTable &table) const;

private:
    CheckOptions options_;
};

/// Whether any finding is an error.
bool hasErrors(const std::vector<Finding> &findings);

} // namespace lexorama::check
