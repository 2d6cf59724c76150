#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace lexorama::check {

/// The characters the program's transcriptions are made of: those of the built-in phoneme
/// alphabet, those the built-in rule table and fix list write, and the blank. Also the
/// characters that look like one of them but are another code point (resources/check/lookalikes.txt).
class ProgramAlphabet {
public:
    /// The built-in alphabet; built once, shared.
    static const ProgramAlphabet &builtIn();

    bool contains(char32_t c) const { return characters_.contains(c); }
    /// The symbol a look-alike stands for (ASCII g for ɡ, ":" for ː, "'" for ˈ); empty otherwise.
    std::optional<std::string_view> lookAlikeOf(char32_t c) const;

private:
    ProgramAlphabet();
    void addCharacters(std::string_view text);

    std::unordered_set<char32_t> characters_;
    std::unordered_map<char32_t, std::string> lookAlikes_;
};

} // namespace lexorama::check
