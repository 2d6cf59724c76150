#include "phonetics/capital_reading.h"

#include "common/utf8.h"
#include "phonetics/abbreviation_reader.h"
#include "phonetics/name_reader.h"
#include "phonetics/russian_letters.h"

#include <algorithm>

namespace lexorama::phonetics {

namespace {

// Whether a text has a word that begins with a capital consonant, holds a capital consonant
// or a capital vowel after a first capital: only such a word may read otherwise than written.
bool hasCapitalToRead(std::string_view text)
{
    // Only capitals are looked at: every capital letter is D0 81..AF, and its word goes on
    // from the letter that ends just before it, when there is one.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '\xD0' || static_cast<unsigned char>(text[i + 1]) >= 0xB0)
            continue;
        const char32_t c = russian::letterAt(text, i);
        if (c == 0)
            continue;
        const bool inWord = i >= 2 && russian::letterAt(text, i - 2) != 0;
        if (!inWord || !russian::isVowel(c))
            return true;
        ++i;
    }
    return false;
}

std::size_t upperVowels(std::u32string_view word)
{
    return static_cast<std::size_t>(
        std::count_if(word.begin(), word.end(), russian::isUpperVowel));
}

} // namespace

CapitalReading::CapitalReading(const AbbreviationReader &abbreviations, std::function<const NameReader &()> names)
    : abbreviations_(abbreviations), names_(std::move(names))
{
}

const CapitalReading &CapitalReading::builtIn()
{
    static const CapitalReading reading(AbbreviationReader::builtIn(), &NameReader::builtIn);
    return reading;
}

std::optional<std::string> CapitalReading::respell(std::string_view text) const
{
    if (!hasCapitalToRead(text))
        return std::nullopt;
    const std::u32string decoded = utf8::decode(text);
    const std::u32string_view all(decoded);
    std::u32string out;
    for (std::size_t i = 0; i < all.size();) {
        if (!russian::isLetter(all[i])) {
            out += all[i++];
            continue;
        }
        std::size_t end = i;
        while (end < all.size() && russian::isLetter(all[end]))
            ++end;
        out += respellWord(all.substr(i, end - i));
        i = end;
    }
    return utf8::encode(out);
}

std::u32string CapitalReading::respellWord(std::u32string_view word) const
{
    if (const auto abbreviation = abbreviations_.read(word))
        return utf8::decode(abbreviation->forRules);
    if (!russian::isUpper(word[0]))
        return std::u32string(word);
    const bool capital = !russian::isVowel(word[0]) || upperVowels(word) > 1;
    std::u32string reading(word);
    if (capital)
        reading[0] = russian::lower(reading[0]); // else its only capital, the first vowel, is the stress mark
    if (auto name = names_().read(reading))
        return utf8::decode(kNameStart) + *name + utf8::decode(kNameEnd);
    return reading;
}

} // namespace lexorama::phonetics
