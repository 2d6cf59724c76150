#pragma once

#include <cstddef>
#include <string_view>

namespace lexorama::wordforms {
class StressGuide;
}

namespace lexorama::check {

class FindingSink;

/// Stress: a transcription without a primary stress, a word of it with more than one; a written
/// word with more than one upper-case vowel; a written word whose stress is not the one the
/// word-form dictionary knows.
class StressCheck {
public:
    /// dictionary: null to leave the dictionary out.
    explicit StressCheck(const wordforms::StressGuide *dictionary) : dictionary_(dictionary) {}

    void checkPhoneme(std::string_view phoneme, FindingSink &sink) const;
    void checkGrapheme(std::size_t field, std::string_view grapheme, FindingSink &sink) const;

private:
    void checkWord(std::size_t field, std::string_view grapheme, std::size_t offset, std::string_view word,
                   FindingSink &sink) const;
    void compareWithDictionary(std::size_t field, std::string_view grapheme, std::size_t offset,
                               std::string_view word, FindingSink &sink) const;

    const wordforms::StressGuide *dictionary_;
};

} // namespace lexorama::check
