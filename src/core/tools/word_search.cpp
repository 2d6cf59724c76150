#include "tools/word_search.h"

#include "lexicon/record_table.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace lexorama::tools {

namespace {

// The full case folding of one code point (one to three code points) into out; returns how many.
int foldCodePoint(UChar32 c, char32_t out[3])
{
    if (c < 0x80) {
        out[0] = static_cast<char32_t>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        return 1;
    }
    UChar in[2];
    int32_t inLength = 0;
    U16_APPEND_UNSAFE(in, inLength, c);
    UChar folded[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_strFoldCase(folded, 8, in, inLength, U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status)) {
        out[0] = static_cast<char32_t>(c);
        return 1;
    }
    int n = 0;
    for (int32_t i = 0; i < length && n < 3;) {
        UChar32 d;
        U16_NEXT(folded, i, length, d);
        out[n++] = static_cast<char32_t>(d);
    }
    return n;
}

// The code point at i of a UTF-8 text, stepping i past it; a broken sequence reads as U+FFFD.
UChar32 nextCodePoint(std::string_view text, int32_t &i)
{
    UChar32 c;
    U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
    return c < 0 ? 0xFFFD : c;
}

} // namespace

WordMatcher::WordMatcher(std::string_view typed, bool exactCase)
    : typed_(typed), exactCase_(exactCase)
{
    if (exactCase_)
        return;
    char32_t folded[3];
    for (int32_t i = 0; i < static_cast<int32_t>(typed.size());) {
        const int n = foldCodePoint(nextCodePoint(typed, i), folded);
        folded_.append(folded, static_cast<std::size_t>(n));
    }
}

bool WordMatcher::matches(std::string_view word) const
{
    if (exactCase_)
        return word == typed_;
    std::size_t matched = 0;
    char32_t folded[3];
    for (int32_t i = 0; matched < folded_.size() && i < static_cast<int32_t>(word.size());) {
        const int n = foldCodePoint(nextCodePoint(word, i), folded);
        for (int k = 0; k < n && matched < folded_.size(); ++k)
            if (folded[k] != folded_[matched++])
                return false;
    }
    return matched == folded_.size();
}

bool findWord(lexicon::RecordTable &table, std::size_t field, std::string_view typed, bool exactCase)
{
    if (table.isEmpty())
        return false;
    if (typed.empty())
        return true; // nothing to look for: the cursor stays, whatever the case switch says
    const WordMatcher matcher(typed, exactCase);
    if (matcher.matches(table.text(field)))
        return true;
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        if (matcher.matches(table.recordAt(row).text(field))) {
            table.moveTo(row);
            return true;
        }
    }
    return false;
}

} // namespace lexorama::tools
