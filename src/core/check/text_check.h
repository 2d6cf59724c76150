#pragma once

#include <cstddef>
#include <string_view>

namespace lexorama::check {

class FindingSink;

/// The text of words, aliases and transcriptions: letters of two scripts in one word, invisible
/// characters, blanks at the ends or doubled, and, where the engine asks for it, text that is not
/// in decomposed Unicode.
class TextCheck {
public:
    explicit TextCheck(bool decomposed) : decomposed_(decomposed) {}

    /// A written word or an alias: everything.
    void checkWords(std::size_t field, std::string_view value, FindingSink &sink) const;
    /// A transcription: everything but the scripts (its symbols are the symbol check's).
    void checkPhoneme(std::string_view value, FindingSink &sink) const;

private:
    void checkInvisible(std::size_t field, std::string_view value, FindingSink &sink) const;
    void checkBlanks(std::size_t field, std::string_view value, FindingSink &sink) const;
    void checkScripts(std::size_t field, std::string_view value, FindingSink &sink) const;
    void checkNormalization(std::size_t field, std::string_view value, FindingSink &sink) const;

    bool decomposed_;
};

} // namespace lexorama::check
