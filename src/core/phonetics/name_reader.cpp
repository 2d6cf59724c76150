#include "phonetics/name_reader.h"

#include "common/utf8.h"
#include "phonetics/russian_letters.h"
#include "wordforms/cp1251.h"
#include "wordforms/stress_marks.h"

#include <algorithm>
#include <stdexcept>

namespace lexorama::phonetics {

namespace {

/// The one stressed spelling of spellings in the editor's notation, or nothing when they
/// disagree.
std::optional<std::u32string> onlyStress(const std::vector<std::string_view> &spellings)
{
    for (const std::string_view other : spellings)
        if (other != spellings.front())
            return std::nullopt;
    return utf8::decode(wordforms::cp1251::toUtf8(wordforms::markStress(spellings.front())));
}

/// е after a paired consonant read as э: the consonant stays hard. The last `keep` letters are
/// a case ending, read as in any word (о Шопене: -не soft).
void hardenE(std::u32string &word, std::size_t keep)
{
    for (std::size_t i = 1; i + keep < word.size(); ++i)
        if (russian::isPairedConsonant(word[i - 1]) && russian::lower(word[i]) == U'е')
            word[i] = word[i] == U'е' ? U'э' : U'Э';
}

} // namespace

// A final е is a case ending when the name it is a form of is the rest of the word with its own
// ending (Декарт-е, Стендал-е of Стендаль, Флорид-е of Флорида), not when it belongs to the
// name (Гёте, Бизе).
bool NameReader::endsInCaseEnding(std::string_view formCp1251) const
{
    if (formCp1251.size() < 2 || formCp1251.back() != '\xE5') // е
        return false;
    const std::string stem(formCp1251.substr(0, formCp1251.size() - 1));
    for (const char *ending : {"", "\xFC", "\xE9", "\xE0", "\xFF"}) // -, ь, й, а, я
        if (names_.isForeign(stem + ending))
            return true;
    return false;
}

const NameReader &NameReader::builtIn()
{
    static const NameReader reader(wordforms::NamesList::builtIn());
    return reader;
}

std::optional<std::u32string> NameReader::read(std::u32string_view word) const
{
    std::u32string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), russian::lower);
    const auto encoded = wordforms::cp1251::fromUtf8Exact(utf8::encode(lower));
    if (!encoded)
        return std::nullopt;
    const wordforms::NamesList::Found name = names_.find(*encoded);
    if (name.spellings.empty())
        return std::nullopt;
    const bool typedStress = std::any_of(word.begin(), word.end(), [](char32_t c) {
        return russian::isUpper(c) && russian::isVowel(c);
    });
    std::u32string reading = typedStress ? std::u32string(word) : onlyStress(name.spellings).value_or(lower);
    if (name.foreign) {
        hardenE(reading, endsInCaseEnding(*encoded) ? 1 : 0);
        if (reading.back() == U'о') // a foreign name's final о is not reduced (Пикассо, Чикаго): written as the rules write it
            reading.replace(reading.size() - 1, 1, U"#o#");
    }
    return reading;
}

} // namespace lexorama::phonetics
