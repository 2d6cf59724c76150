#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexorama::wordforms {

/// A list of stressed spellings in the word-form dictionary's notation (Windows-1251, "'" after
/// the stressed vowel), one a line, sorted by the bytes of each spelling's key (the spelling
/// without "'", "ё" as "е") and found by binary search over the text itself, which is read
/// where it lies: loading costs nothing.
class SortedSpellings {
public:
    /// The text must outlive the list (the built-in lists are the program's own data).
    explicit SortedSpellings(std::string_view text) : text_(text) {}

    /// The spellings whose key is this one (lower-case Windows-1251, "ё" as "е"), in list order.
    std::vector<std::string_view> find(std::string_view key) const;

    /// The key of a spelling or of a typed form: "'" left out, "ё" as "е".
    static std::string keyOf(std::string_view spelling);

private:
    /// The line that starts here, without its line end.
    std::string_view lineAt(std::size_t start) const;
    /// Where the line after the one starting here starts (the end of the text after the last).
    std::size_t nextLine(std::size_t start) const;

    std::string_view text_;
};

} // namespace lexorama::wordforms
