#include "phonetics/name_reader.h"

#include "common/utf8.h"
#include "phonetics/russian_letters.h"
#include "wordforms/cp1251.h"
#include "wordforms/sorted_spellings.h"
#include "wordforms/stress_marks.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace lexorama::phonetics {

namespace {

/// A spelling in the lists' notation ("'" after the stressed vowel) in the editor's.
std::u32string editorSpelling(std::string_view spelling)
{
    return utf8::decode(wordforms::cp1251::toUtf8(wordforms::markStress(spelling)));
}

/// The one stressed spelling of spellings in the editor's notation, or nothing when they
/// disagree.
std::optional<std::u32string> onlyStress(const std::vector<std::string_view> &spellings)
{
    for (const std::string_view other : spellings)
        if (other != spellings.front())
            return std::nullopt;
    return editorSpelling(spellings.front());
}

/// е after a paired consonant read as э: the consonant stays hard. The last `keep` letters are
/// a case ending, read as in any word (о Шопене: -не soft).
void hardenE(std::u32string &word, std::size_t keep)
{
    for (std::size_t i = 1; i + keep < word.size(); ++i)
        if (russian::isPairedConsonant(word[i - 1]) && russian::lower(word[i]) == U'е')
            word[i] = word[i] == U'е' ? U'э' : U'Э';
}

/// т between с and л or н, and д between з and н, written as the rules write the sound: the
/// native word's cluster loses it (честный, счастливый), a foreign name keeps it (Нестле,
/// Костнер).
void keepClusterMiddle(std::u32string &reading)
{
    std::u32string kept;
    for (std::size_t i = 0; i < reading.size(); ++i) {
        const char32_t c = russian::lower(reading[i]);
        const bool between = i > 0 && i + 1 < reading.size()
            && ((c == U'т' && russian::lower(reading[i - 1]) == U'с') || (c == U'д' && russian::lower(reading[i - 1]) == U'з'));
        const char32_t next = between ? russian::lower(reading[i + 1]) : 0;
        if (next == U'н' || (next == U'л' && c == U'т'))
            kept += c == U'т' ? U"#t#" : U"#d#";
        else
            kept += reading[i];
    }
    reading = std::move(kept);
}

/// A foreign name's reading: е after a paired consonant as э, but for a case ending of `keep`
/// letters, the middle of стл, стн and здн said, and a final о unreduced (Пикассо, Чикаго),
/// written as the rules write it.
void readAsForeign(std::u32string &reading, std::size_t keep)
{
    hardenE(reading, keep);
    keepClusterMiddle(reading);
    if (reading.back() == U'о')
        reading.replace(reading.size() - 1, 1, U"#o#");
}

/// Whether a lower-case name ends like a form of a Russian, Ukrainian or Belarusian surname,
/// patronymic or place name, or of a foreign place the language has made its own (-ия, -ея, -ья):
/// a stem ending followed by one of its case endings.
bool endsLikeRussianName(std::u32string_view name)
{
    struct Shape {
        std::vector<std::u32string_view> stems;
        std::vector<std::u32string_view> endings;
    };
    static const Shape shapes[] = {
        // Петров, Петрова, Петровым; Иваново, Пушкино
        {{U"ов", U"ев", U"ёв", U"ин", U"ын"}, {U"", U"а", U"у", U"ым", U"ом", U"е", U"ой", U"ою", U"ы", U"ых", U"ыми", U"о"}},
        // Заречинский, Омск, Омска
        {{U"ск", U"цк"}, {U"", U"а", U"у", U"ом", U"е", U"ий", U"ой", U"ая", U"ого", U"ому", U"им", U"ую", U"ою", U"ие", U"их", U"ими", U"ое"}},
        // Шевчук, Петрович, Кравец, Петросян, Белгород
        {{U"ук", U"юк", U"ич", U"ец", U"ян", U"янц", U"град", U"город"},
         {U"", U"а", U"у", U"ом", U"ем", U"е", U"и", U"ы", U"ов", U"ей", U"ам", U"ами", U"ах"}},
        // Петровна, Ильинична
        {{U"вн", U"чн"}, {U"а", U"ы", U"е", U"у", U"ой", U"ою", U"ам", U"ами", U"ах"}},
        // Толстой, Черных, Шевченко
        {{U""}, {U"ый", U"ий", U"ой", U"ая", U"ого", U"его", U"ому", U"ему", U"ым", U"им", U"ую", U"юю", U"ые", U"ие", U"ых", U"их", U"ко"}},
        // places the language has made its own: Швеция, Норвегия, Греция, Корея, Севилья
        {{U"и", U"е", U"ь"}, {U"я", U"и", U"ю", U"ей", U"ею"}},
    };
    for (const Shape &shape : shapes)
        for (const std::u32string_view ending : shape.endings)
            for (const std::u32string_view stem : shape.stems)
                if (name.size() > stem.size() + ending.size() && name.ends_with(ending)
                    && name.substr(0, name.size() - ending.size()).ends_with(stem))
                    return true;
    return false;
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
    static const NameReader reader(wordforms::NamesList::builtIn(), wordforms::OrdinaryWords::builtIn());
    return reader;
}

std::optional<std::u32string> NameReader::read(std::u32string_view word) const
{
    if (word.empty())
        return std::nullopt;
    std::u32string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), russian::lower);
    const auto encoded = wordforms::cp1251::fromUtf8Exact(utf8::encode(lower));
    if (!encoded)
        return std::nullopt;
    const wordforms::NamesList::Found name = names_.find(*encoded);
    if (name.spellings.empty())
        return readUnlisted(word, lower, *encoded);
    std::u32string reading = russian::hasUpperVowel(word) ? std::u32string(word) : onlyStress(name.spellings).value_or(lower);
    if (name.foreign)
        readAsForeign(reading, endsInCaseEnding(*encoded) ? 1 : 0);
    return reading;
}

// An unstressed final е of a name nobody listed is taken for a case ending (о Вестерфельде);
// a stressed one belongs to the name.
std::optional<std::u32string> NameReader::readUnlisted(std::u32string_view word, std::u32string_view lower,
                                                       std::string_view formCp1251) const
{
    if (ordinary_.knows(wordforms::SortedSpellings::keyOf(formCp1251)))
        return std::nullopt;
    std::u32string reading(word);
    if (!russian::hasUpperVowel(word)) {
        const auto guessed = names_.guessStress(formCp1251);
        reading = guessed ? editorSpelling(*guessed) : std::u32string(lower);
    }
    if (!endsLikeRussianName(lower))
        readAsForeign(reading, reading.back() == U'е' ? 1 : 0);
    return reading;
}

} // namespace lexorama::phonetics
