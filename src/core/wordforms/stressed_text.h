#pragma once

#include "wordforms/stress_guide.h"

#include <string>
#include <string_view>
#include <vector>

namespace lexorama::wordforms {

/// A piece of a text: a word (letters, with hyphens between them) or what lies between words.
struct TextPiece {
    std::string_view text;
    bool word = false;
};

/// The text cut into words and gaps, in order; joined again they give the text.
std::vector<TextPiece> wordsAndGaps(std::string_view text);

/// One word of a text and what the stress guide said of it.
struct WordStress {
    std::string word;
    StressAnswer answer;
};

/// A text with the dictionary's stress put into every word the guide is sure of; the other
/// words stay as they were.
struct StressedText {
    std::string text;
    /// Every word that needed stress, with the guide's answer, in order.
    std::vector<WordStress> words;

    /// The worst answer among the words: Unknown before Homograph before Sure; NeedsNone when
    /// no word needed stress.
    StressKind worst() const;
};

StressedText stressSureWords(const StressGuide &guide, std::string_view text);

/// What the stress of a typed text came to, for the status bar: the dictionary spellings used,
/// the homographs with their spellings, the words the dictionary lacks (with the guide's guess,
/// when it has one). Empty when no word needed stress.
std::string stressReport(const StressedText &stressed);

} // namespace lexorama::wordforms
