/*
 * Looks up rows of a dictionary table by word through a CharKeyIndex on the grapheme field, and
 * returns field texts that may be longer than the table's fixed widths. These full texts come from
 * the FullTexts given to open, or from the block decoded out of the table's trailer when that set
 * is not complete. full() prefers a full text and otherwise falls back to the stored value.
 * setPhoneme updates both and marks the trailer stale, and table() encodes the trailer again only
 * when it is next asked for. Until open, lookups find no rows.
 */
#include "index/dictionary_index.h"

#include "common/utf8.h"
#include "index/dbf_character.h"
#include "index/dictionary_index_table.h"
#include "index/full_texts_block.h"

namespace lexorama::index {

DictionaryIndex::DictionaryIndex() = default;
DictionaryIndex::~DictionaryIndex() = default;
DictionaryIndex::DictionaryIndex(DictionaryIndex &&) noexcept = default;
DictionaryIndex &DictionaryIndex::operator=(DictionaryIndex &&) noexcept = default;

void DictionaryIndex::open(Dbf7Table table, FullTexts full)
{
    // close drops the index before the table whose keys it reads.
    close();
    table_ = std::make_unique<Dbf7Table>(std::move(table));
    // The index reads keys in place from *table_, and the unique_ptr keeps that table at the same
    // address when a DictionaryIndex is moved.
    byWord_ = std::make_unique<CharKeyIndex>(*table_, kGrapheme);
    // A complete set is written into the trailer the next time table() is called; otherwise the
    // file's trailer is kept and, when it decodes, it supplies the full texts.
    trailerStale_ = full.complete;
    if (!full.complete)
        if (FullTextsBlock::Decoded kept = FullTextsBlock::decode(*table_); kept.texts)
            full = std::move(*kept.texts);
    full_ = std::move(full);
}

void DictionaryIndex::close()
{
    byWord_.reset();
    table_.reset();
    full_ = {};
    trailerStale_ = false;
}

std::uint32_t DictionaryIndex::rowCount() const
{
    return table_ ? table_->recordCount() : 0;
}

std::vector<std::uint32_t> DictionaryIndex::lookup(std::string_view word) const
{
    std::vector<std::uint32_t> rows;
    if (!byWord_)
        return rows;
    for (const std::uint32_t row : byWord_->lookup(word))
        if (equals(kGrapheme, row, word))
            rows.push_back(row);
    return rows;
}

DictionaryIndex::WordRows DictionaryIndex::lookupMany(std::span<const std::string_view> words) const
{
    WordRows found;
    // The rows for word i are rows[starts[i], starts[i+1]), so starts holds words.size()+1
    // offsets.
    found.starts.reserve(words.size() + 1);
    found.starts.push_back(0);
    if (!byWord_) {
        // Without a table, every word gets an empty range.
        found.starts.resize(words.size() + 1, 0);
        return found;
    }
    const auto ranges = byWord_->lookupMany(words);
    const std::span<const std::uint32_t> ordered = byWord_->rows();
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t at = ranges[i].first; at < ranges[i].second; ++at)
            if (equals(kGrapheme, ordered[at], words[i]))
                found.rows.push_back(ordered[at]);
        found.starts.push_back(found.rows.size());
    }
    return found;
}

std::optional<std::string> DictionaryIndex::phonemeOf(std::string_view word) const
{
    const std::vector<std::uint32_t> rows = lookup(word);
    if (rows.empty())
        return std::nullopt;
    // The first match in table order gives the phoneme.
    return std::string(phoneme(rows.front()));
}

std::string_view DictionaryIndex::grapheme(std::uint32_t row) const { return full(kGrapheme, row); }
std::string_view DictionaryIndex::phoneme(std::uint32_t row) const { return full(kPhoneme, row); }
std::string_view DictionaryIndex::lexname(std::uint32_t row) const { return full(kLexname, row); }

void DictionaryIndex::setPhoneme(std::uint32_t row, std::string_view text)
{
    table_->setValue(row, kPhoneme, text);
    // Full texts are tracked only when the set is complete; otherwise only the stored value
    // changes.
    if (!full_.complete)
        return;
    // A text longer than the field's width in bytes is kept whole; one that fits is dropped from
    // the map, because the stored value then holds all of it.
    if (text.size() > table_->fields()[kPhoneme].width)
        full_.phoneme.insert_or_assign(row, std::string(text));
    else
        full_.phoneme.erase(row);
    trailerStale_ = true;
}

const Dbf7Table &DictionaryIndex::table() const
{
    // The trailer is encoded only when the table is asked for, so a run of setPhoneme calls costs
    // one encoding.
    if (trailerStale_) {
        table_->setTrailer(FullTextsBlock::encode(full_));
        trailerStale_ = false;
    }
    return *table_;
}

bool DictionaryIndex::phonemeEquals(std::uint32_t row, std::string_view text) const
{
    return equals(kPhoneme, row, text);
}

bool DictionaryIndex::lexnameEquals(std::uint32_t row, std::string_view text) const
{
    return equals(kLexname, row, text);
}

std::string_view DictionaryIndex::full(std::size_t column, std::uint32_t row) const
{
    // Any column other than grapheme or phoneme reads the lexname texts.
    const auto &texts = column == kGrapheme ? full_.grapheme : column == kPhoneme ? full_.phoneme : full_.lexname;
    // An empty map skips the search.
    if (!texts.empty())
        if (const auto it = texts.find(row); it != texts.end())
            return it->second;
    return table_->value(row, column);
}

bool DictionaryIndex::equals(std::size_t column, std::uint32_t row, std::string_view text) const
{
    const std::string_view value = full(column, row);
    // With a complete set both sides are whole texts and are compared after trimming. Otherwise
    // the given text is first cut to the field's width, as it was when stored, so a long word
    // matches its truncated value.
    if (full_.complete)
        return withoutTrailingBlanks(value) == withoutTrailingBlanks(text);
    return value == withoutTrailingBlanks(utf8::cutToWidth(text, table_->fields()[column].width));
}

} // namespace lexorama::index
