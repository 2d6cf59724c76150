#pragma once

#include "lexicon/record_change.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::index {

/// What the last verification found beside the lexicon, never in its records: for each record
/// it marked, the dictionary whose index row it matched last (the name synchronisation writes
/// into), and the open lexicon's own dictionary name it was verified as. The user's comment
/// stays the user's. Marks belong to one loaded lexicon (its table's generation): another
/// lexicon opened in the same table has none.
class VerificationMarks {
public:
    /// Forgets every mark; later ones belong to the lexicon the table now holds.
    void reset(const lexicon::RecordTable &lexicon, std::string_view currentDictionary);
    /// Whether the marks belong to the lexicon the table now holds.
    bool belongsTo(const lexicon::RecordTable &lexicon) const;

    void set(lexicon::Bookmark record, std::string_view dictionary);
    /// The dictionary the record matched last; empty when it has no mark, or the marks belong
    /// to another lexicon.
    std::string_view dictionaryOf(const lexicon::RecordTable &lexicon, lexicon::Bookmark record) const;
    /// The name the lexicon was verified as.
    const std::string &currentDictionary() const { return current_; }
    std::size_t size() const { return dictionaryOf_.size(); }

private:
    std::uint64_t generation_ = 0;
    const lexicon::RecordTable *table_ = nullptr;
    std::string current_;
    std::vector<std::string> names_; // each dictionary name once
    std::unordered_map<std::string, std::uint32_t> nameIndex_;
    std::unordered_map<lexicon::Bookmark, std::uint32_t> dictionaryOf_;
};

} // namespace lexorama::index
