#pragma once

#include <string_view>

namespace lexorama::phonetics {
class Transcriber;
}
namespace lexorama::wordforms {
class StressGuide;
}
namespace lexorama::lexicon {
class Record;
}

namespace lexorama::check {

class FindingSink;

/// A transcription that is not what the rules give for the stressed spelling of its word: a
/// typo, or a transcription typed by hand that no longer matches the word. The stress is the
/// word's own (upper-case vowels) or, where it has none, the word-form dictionary's when the
/// dictionary is sure of it. Blanks are not compared.
class RulesCheck {
public:
    /// dictionary: null to compare only words that carry their stress.
    RulesCheck(const phonetics::Transcriber &rules, const wordforms::StressGuide *dictionary)
        : rules_(rules), dictionary_(dictionary)
    {
    }

    void check(const lexicon::Record &record, FindingSink &sink) const;

private:
    const phonetics::Transcriber &rules_;
    const wordforms::StressGuide *dictionary_;
};

} // namespace lexorama::check
