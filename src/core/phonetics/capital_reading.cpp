#include "phonetics/capital_reading.h"

#include "common/utf8.h"
#include "phonetics/abbreviation_reader.h"
#include "phonetics/name_reader.h"
#include "phonetics/russian_letters.h"

#include <algorithm>

namespace lexorama::phonetics {

namespace {

// Upper-case Cyrillic in UTF-8: "Ё" is D0 81, "А".."Я" are D0 90..D0 AF.
bool mayHaveCapital(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\xD0' && (text[i + 1] == '\x81' || (text[i + 1] >= '\x90' && text[i + 1] <= '\xAF')))
            return true;
    return false;
}

std::size_t upperVowels(std::u32string_view word)
{
    return static_cast<std::size_t>(
        std::count_if(word.begin(), word.end(), [](char32_t c) { return russian::isUpper(c) && russian::isVowel(c); }));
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

std::string CapitalReading::respell(std::string_view text) const
{
    if (!mayHaveCapital(text))
        return std::string(text);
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
    std::u32string reading(word);
    const bool capital = !russian::isVowel(word[0]) || upperVowels(word) > 1;
    if (capital)
        reading[0] = russian::lower(reading[0]);
    if (auto name = names_().read(reading))
        return *name;
    return reading;
}

} // namespace lexorama::phonetics
