/*
 * Builds the label reports give a record: its number and, when it has one, its grapheme trimmed of
 * spaces, tabs and line breaks.
 */
#include "exchange/record_place.h"

#include "lexicon/lexicon_layout.h"
#include "lexicon/record.h"

#include <algorithm>

namespace lexorama::exchange {

std::string recordPlace(const lexicon::Record &record, std::size_t number)
{
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    std::string_view word = record.text(lexicon::Grapheme);
    word.remove_prefix(std::min(word.size(), word.find_first_not_of(kWhiteSpace)));
    // For an empty view find_last_not_of gives npos, and npos + 1 wraps to 0, so the word stays
    // empty.
    word = word.substr(0, word.find_last_not_of(kWhiteSpace) + 1);
    std::string place = "запись " + std::to_string(number);
    return word.empty() ? place : place + " «" + std::string(word) + "»";
}

} // namespace lexorama::exchange
