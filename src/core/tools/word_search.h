#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::tools {

/// How the search box matches a word. Without "регистр" the typed text must begin the word,
/// case folded as Unicode says ("мос" finds "Москва", "STRASSE" finds "straße"); with it the
/// whole word must equal the typed text, case and all.
class WordMatcher {
public:
    WordMatcher(std::string_view typed, bool exactCase);

    bool matches(std::string_view word) const;

private:
    std::string typed_;
    std::u32string folded_;
    bool exactCase_;
};

/// The incremental search: the current record stays when its field matches; otherwise the
/// cursor goes to the first matching record of the present order (sort and filter). Returns
/// false, the cursor unmoved, when no record matches. An empty text matches every record.
bool findWord(lexicon::RecordTable &table, std::size_t field, std::string_view typed, bool exactCase);

} // namespace lexorama::tools
