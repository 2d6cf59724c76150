#pragma once

#include <cstddef>
#include <string_view>

namespace lexorama {
class Feedback;
}
namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::tools {

/// The commands that change one column in every record the table presents (with a filter in
/// force, only the records shown). Each walks from the first shown record to the last with
/// panel sync detached and display updates off, putting every record it changes into edit
/// state and posting it; none lets window events run. Case mappings are the full Unicode ones,
/// without the Turkish and Azeri rules. None of them touches a field other than its own.
namespace ColumnTools {

/// ClearFieldName's walk: the field becomes null in every record shown, under the busy cursor;
/// then the record that was current is current again.
void clearField(lexicon::RecordTable &table, std::size_t field, Feedback &feedback);

/// SetFieldByName's walk: the field gets the text in every record shown (an empty text stores
/// the empty string, not null; a text longer than the field's width is kept whole), under the busy cursor;
/// then the record that was current is current again.
void fillField(lexicon::RecordTable &table, std::size_t field, std::string_view text, Feedback &feedback);

/// "Все буквы строчные grapheme": grapheme := its lower-case form (a null one becomes the empty
/// string), under the busy cursor; then the first record is current.
void lowerCaseWords(lexicon::RecordTable &table, Feedback &feedback);

/// "Заполнить вариант написания grapheme2": where grapheme is not empty, grapheme2 := grapheme
/// with its first character in title case and the rest as it is; other records stay as they
/// are. Then the first record is current.
void fillCapitalized(lexicon::RecordTable &table);

/// "Заполнить вариант написания grapheme3": grapheme3 := grapheme upper-cased (the empty
/// string when grapheme is null or empty). Then the first record is current.
void fillUpperCase(lexicon::RecordTable &table);

} // namespace ColumnTools

} // namespace lexorama::tools
