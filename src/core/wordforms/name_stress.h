#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorama::wordforms {

/// The stress of a name the names lists lack, taken from the listed names that end as it does
/// (Вестерфельд like Розенфельд): a table of endings, each with the number of vowels most
/// listed forms with that ending have after the stressed one. The generator keeps an ending
/// only where it says something its own longest kept ending does not.
class NameStress {
public:
    /// Lines "ending<TAB>vowels after the stress" (Windows-1251, any line end), sorted by
    /// bytes. Throws std::runtime_error on a line of another shape or out of order.
    explicit NameStress(std::string_view table);

    /// The table built in.
    static const NameStress &builtIn();

    /// The word (lower-case Windows-1251, "ё" as "е") with "'" after its only vowel, or after
    /// the vowel the longest fitting ending stresses; nothing when the word has no vowel or no
    /// ending fits it.
    std::optional<std::string> stressed(std::string_view word) const;

private:
    std::optional<unsigned> vowelsAfterStress(std::string_view ending) const;

    std::vector<std::pair<std::string_view, std::uint8_t>> endings_;
    std::size_t longest_ = 0;
};

} // namespace lexorama::wordforms
