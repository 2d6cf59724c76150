/*
 * Works out how a Russian abbreviation is said, for the editor and for the rule table. The
 * constructor parses two line lists into letter names and settled readings; read checks the word's
 * shape, prefers a settled reading and otherwise builds one by rule, splitting the word into case
 * runs that are said as words or spelled out by letter names. alias lowers the spoken form for a
 * lexicon entry.
 */
#include "phonetics/abbreviation_reader.h"

#include "common/resources.h"
#include "common/utf8.h"
#include "phonetics/russian_letters.h"

#include <algorithm>
#include <stdexcept>

namespace lexorama::phonetics {

namespace {

// The primary stress mark of the letter-name transcriptions; it is more than one byte in UTF-8, so
// it is erased by its full size.
constexpr std::string_view kStress = "ˈ";

std::u32string lowered(std::u32string_view text)
{
    std::u32string out(text);
    std::transform(out.begin(), out.end(), out.begin(), russian::lower);
    return out;
}

std::string withoutStress(std::string transcription)
{
    for (std::size_t at; (at = transcription.find(kStress)) != std::string::npos;)
        transcription.erase(at, kStress.size());
    return transcription;
}

/// Whether letters can be said as a chain of syllables: one consonant at most before the
/// first vowel and after the last, two at most between vowels (ь and ъ not counted).
bool sayable(std::u32string_view letters)
{
    std::size_t vowels = 0, run = 0;
    for (const char32_t c : letters) {
        if (russian::isVowel(c)) {
            // The limit is checked at each vowel on the consonants since the previous one: "мгу"
            // has two before its first vowel and fails, "гум" passes, and "фсб" fails for having
            // no vowel.
            if (run > (vowels == 0 ? 1u : 2u))
                return false;
            ++vowels;
            run = 0;
        } else if (russian::isConsonant(c)) {
            ++run;
        }
    }
    return vowels > 0 && run <= 1;
}

/// The word's last vowel in upper case.
std::u32string stressedOnLastVowel(std::u32string word)
{
    const auto last = std::find_if(word.rbegin(), word.rend(), russian::isVowel);
    if (last != word.rend())
        *last = russian::upper(*last);
    return word;
}

/// The entry lines of a list: neither empty nor a comment, line ends removed.
std::vector<std::string_view> entryLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        // A CR LF pair ends the line at the CR and leaves an empty line at the LF, which the check
        // below drops.
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line[0] != ';')
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

AbbreviationReader::AbbreviationReader(std::string_view letterNames, std::string_view settled)
{
    for (const std::string_view line : entryLines(letterNames)) {
        const std::size_t first = line.find(';');
        const std::size_t second = first == std::string_view::npos ? first : line.find(';', first + 1);
        const std::u32string letter = utf8::decode(line.substr(0, first));
        if (second == std::string_view::npos || letter.size() != 1 || !russian::isLetter(letter[0]))
            throw std::runtime_error("letter names: malformed line: " + std::string(line));
        // A letter may have several names, kept in file order, the first being the usual one;
        // usualName looks up the lower-case letter, so only lines keyed by lower-case letters
        // reach it.
        letters_[letter[0]].push_back(
            {utf8::decode(line.substr(first + 1, second - first - 1)), std::string(line.substr(second + 1))});
    }
    for (const std::string_view line : entryLines(settled)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == line.size())
            throw std::runtime_error("abbreviations: malformed line: " + std::string(line));
        // emplace keeps the first reading when an abbreviation is listed twice.
        settled_.emplace(utf8::decode(line.substr(0, equals)), utf8::decode(line.substr(equals + 1)));
    }
}

const AbbreviationReader &AbbreviationReader::builtIn()
{
    static const AbbreviationReader reader(resources::required("phonetics/letter_names.txt"),
                                           resources::required("phonetics/abbreviations.txt"));
    return reader;
}

bool AbbreviationReader::isAbbreviation(std::u32string_view word)
{
    if (word.size() < 2 || !std::all_of(word.begin(), word.end(), russian::isLetter))
        return false;
    if (std::all_of(word.begin(), word.end(), russian::isUpper))
        return true;
    // Skipping the first letter lets an ordinary capitalised word through: "Москва" is no
    // abbreviation, "КамАЗ" is one because of its upper-case З.
    return std::any_of(word.begin() + 1, word.end(),
                       [](char32_t c) { return russian::isUpper(c) && russian::isConsonant(c); });
}

const AbbreviationReader::LetterName *AbbreviationReader::usualName(char32_t letter) const
{
    const auto found = letters_.find(russian::lower(letter));
    return found == letters_.end() ? nullptr : &found->second.front();
}

const AbbreviationReader::LetterName *AbbreviationReader::byName(std::u32string_view name) const
{
    const std::u32string key = lowered(name);
    for (const auto &[letter, names] : letters_)
        for (const LetterName &n : names)
            if (lowered(n.name) == key)
                return &n;
    return nullptr;
}

std::optional<AbbreviationReading> AbbreviationReader::read(std::u32string_view word) const
{
    if (!isAbbreviation(word))
        return std::nullopt;
    if (auto settled = settledReading(word))
        return settled;
    return ruleReading(word);
}

std::optional<AbbreviationReading> AbbreviationReader::settledReading(std::u32string_view word) const
{
    const auto found = settled_.find(word);
    if (found == settled_.end())
        return std::nullopt;
    const std::u32string &said = found->second;
    AbbreviationReading reading{utf8::encode(said), {}};
    // With no hyphen the listed reading is said as a word, and the rule table reads it as it is.
    if (said.find(U'-') == std::u32string::npos) {
        reading.forRules = reading.spoken;
        return reading;
    }
    reading.forRules = "#";
    for (std::size_t start = 0; start <= said.size();) {
        const std::size_t end = std::min(said.find(U'-', start), said.size());
        const std::u32string_view part = std::u32string_view(said).substr(start, end - start);
        const LetterName *name = byName(part);
        if (!name)
            throw std::runtime_error("abbreviations: unknown letter name in " + reading.spoken);
        // Only a part with an upper-case vowel keeps its stress mark: "сэ-шэ-А" keeps the mark on
        // the name of А and drops it on the other two, all inside one "#…#" fragment.
        reading.forRules += russian::hasUpperVowel(part) ? name->transcription : withoutStress(name->transcription);
        start = end + 1;
    }
    reading.forRules += '#';
    return reading;
}

AbbreviationReading AbbreviationReader::ruleReading(std::u32string_view word) const
{
    struct Piece {
        std::u32string_view letters;
        bool spelled;
    };
    std::vector<Piece> pieces;
    // Splits the word into runs of the same case; a run is spelled out only when it is upper case,
    // at least two letters long and cannot be said as syllables.
    for (std::size_t start = 0; start < word.size();) {
        const bool upperRun = russian::isUpper(word[start]);
        std::size_t end = start;
        while (end < word.size() && russian::isUpper(word[end]) == upperRun)
            ++end;
        const std::u32string_view run = word.substr(start, end - start);
        pieces.push_back({run, upperRun && run.size() >= 2 && !sayable(lowered(run))});
        start = end;
    }
    // One unspelled run makes the whole word: it is lowered and stressed on its last vowel, so an
    // unlisted "ГУМ" would read "гУм".
    const bool wholeWord = pieces.size() == 1 && !pieces[0].spelled;
    // Names carry the stress only when no said part already shows an upper-case vowel; then the
    // last name of the last spelled run gets it.
    const bool stressOnName = std::none_of(pieces.begin(), pieces.end(),
                                           [](const Piece &p) { return !p.spelled && russian::hasUpperVowel(p.letters); });
    const auto lastSpelled = std::find_if(pieces.rbegin(), pieces.rend(), [](const Piece &p) { return p.spelled; });
    AbbreviationReading reading;
    for (const Piece &piece : pieces) {
        if (!piece.spelled) {
            const std::u32string letters = wholeWord ? stressedOnLastVowel(lowered(piece.letters)) : std::u32string(piece.letters);
            reading.spoken += utf8::encode(letters);
            reading.forRules += utf8::encode(letters);
            continue;
        }
        std::u32string spoken;
        std::string transcription;
        for (std::size_t i = 0; i < piece.letters.size(); ++i) {
            const LetterName *name = usualName(piece.letters[i]);
            if (!name)
                continue; // ь, ъ, й: no name of their own
            // Example: "МВДшник" splits into "МВД", spelled, and "шник"; only Д's name keeps its
            // upper-case vowel and stress mark, giving "эм-вэ-дЭшник".
            const bool stressed = stressOnName && &piece == &*lastSpelled && i + 1 == piece.letters.size();
            spoken += (spoken.empty() ? U"" : U"-") + (stressed ? name->name : lowered(name->name));
            transcription += stressed ? name->transcription : withoutStress(name->transcription);
        }
        reading.spoken += utf8::encode(spoken);
        reading.forRules += '#' + transcription + '#';
    }
    return reading;
}

std::optional<std::string> AbbreviationReader::alias(std::string_view word) const
{
    const auto reading = read(utf8::decode(word));
    if (!reading)
        return std::nullopt;
    return utf8::encode(lowered(utf8::decode(reading->spoken)));
}

} // namespace lexorama::phonetics
