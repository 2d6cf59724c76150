#pragma once

#include "wordforms/sorted_spellings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::wordforms {

class NameStress;

/// The built-in names lists: names.txt (Russian first names, surnames, patronymics, places,
/// organisations) and foreign_names.txt (foreign surnames, which the transcription reads with
/// hard consonants before е), the stressed spellings of every form (SortedSpellings), and what
/// their endings say of the stress of a name they lack (NameStress).
class NamesList {
public:
    /// Two texts of sorted spellings, which must outlive the list, and the endings that stress
    /// other names (none: such names get no stress).
    NamesList(std::string_view names, std::string_view foreign, const NameStress *stress = nullptr)
        : names_(names), foreign_(foreign), stress_(stress)
    {
    }

    /// The built-in lists.
    static const NamesList &builtIn();

    /// What the lists hold of one form: its spellings and whether they are a foreign name's.
    struct Found {
        std::vector<std::string_view> spellings; // empty when neither list has the form
        bool foreign = false;
    };

    /// The spellings of a form (lower-case Windows-1251), from the foreign list when it has it.
    Found find(std::string_view formCp1251) const;
    /// Whether the form is one of a foreign surname.
    bool isForeign(std::string_view formCp1251) const;
    /// The form (lower-case Windows-1251) with "'" after the vowel that names ending as it does
    /// stress, for a name neither list holds; nothing when no ending tells.
    std::optional<std::string> guessStress(std::string_view formCp1251) const;

private:
    SortedSpellings names_, foreign_;
    const NameStress *stress_;
};

} // namespace lexorama::wordforms
