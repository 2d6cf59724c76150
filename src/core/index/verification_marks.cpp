/*
 * Keeps verification marks beside a lexicon. set stores each record's dictionary as a position in
 * a list of distinct names, so a name shared by many records is kept once. reset ties the marks to
 * one table and its generation, and dictionaryOf answers only while both still match.
 */
#include "index/verification_marks.h"

#include "lexicon/record_table.h"

namespace lexorama::index {

void VerificationMarks::reset(const lexicon::RecordTable &lexicon, std::string_view currentDictionary)
{
    table_ = &lexicon;
    generation_ = lexicon.generation();
    current_ = currentDictionary;
    names_.clear();
    nameIndex_.clear();
    dictionaryOf_.clear();
}

bool VerificationMarks::belongsTo(const lexicon::RecordTable &lexicon) const
{
    return table_ == &lexicon && generation_ == lexicon.generation();
}

void VerificationMarks::set(lexicon::Bookmark record, std::string_view dictionary)
{
    const auto [at, added] = nameIndex_.try_emplace(std::string(dictionary), static_cast<std::uint32_t>(names_.size()));
    if (added)
        names_.emplace_back(dictionary);
    // A record that is marked again points to the new name; the old name stays in the list.
    dictionaryOf_[record] = at->second;
}

std::string_view VerificationMarks::dictionaryOf(const lexicon::RecordTable &lexicon, lexicon::Bookmark record) const
{
    if (!belongsTo(lexicon))
        return {};
    const auto it = dictionaryOf_.find(record);
    return it == dictionaryOf_.end() ? std::string_view() : std::string_view(names_[it->second]);
}

} // namespace lexorama::index
