#include "wordforms/stress_guide.h"

#include "wordforms/cp1251.h"
#include "wordforms/stress_marks.h"

#include <algorithm>
#include <exception>

namespace lexorama::wordforms {

namespace {

// Windows-1251 letters.
using cp1251::kCapitalYo;
using cp1251::isLowerVowel;
using cp1251::kYo;
// More readings of a hyphenated word than this are not listed.
constexpr std::size_t kMaxCombinations = 16;

bool isUpperVowel(unsigned char c)
{
    return c == kCapitalYo || (c >= 0xC0 && c <= 0xDF && isLowerVowel(static_cast<unsigned char>(c + 0x20)));
}

bool isUpperLetter(unsigned char c)
{
    return c == kCapitalYo || (c >= 0xC0 && c <= 0xDF) || (c >= 'A' && c <= 'Z');
}

unsigned char upper(unsigned char c)
{
    if (c == kYo)
        return kCapitalYo;
    if (c >= 0xE0)
        return static_cast<unsigned char>(c - 0x20);
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - ('a' - 'A'));
    return c;
}

char lower(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b == kCapitalYo)
        return static_cast<char>(kYo);
    return (b >= 0xC0 && b <= 0xDF) || (b >= 'A' && b <= 'Z') ? static_cast<char>(b + 0x20) : c;
}

std::string lowered(std::string_view cp1251)
{
    std::string out(cp1251);
    for (char &c : out)
        c = lower(c);
    return out;
}

std::size_t count(std::string_view text, bool (*is)(unsigned char))
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [is](char c) { return is(static_cast<unsigned char>(c)); }));
}

// Upper-cases the only byte of text for which is() holds; false when there is not exactly one.
bool upperTheOnly(std::string &text, bool (*is)(unsigned char))
{
    if (count(text, is) != 1)
        return false;
    for (char &c : text)
        if (is(static_cast<unsigned char>(c)))
            c = static_cast<char>(upper(static_cast<unsigned char>(c)));
    return true;
}

bool isYo(unsigned char c)
{
    return c == kYo;
}

// A dictionary spelling in the editor's notation, or nothing when it carries no stress (a
// form of several vowels without a mark and without "ё").
std::optional<std::string> editorSpelling(std::string_view dictionary)
{
    std::string text = markStress(dictionary);
    if (count(text, isUpperVowel) > 0 || upperTheOnly(text, isYo) || upperTheOnly(text, isLowerVowel)
        || count(text, isLowerVowel) == 0)
        return text;
    return std::nullopt;
}

// Whether a dictionary spelling keeps every "ё" of the typed word (both Windows-1251; the
// spelling with its marks).
bool keepsTypedYo(std::string_view spelling, std::string_view typed)
{
    std::size_t i = 0;
    for (const char c : spelling) {
        if (c == '\'' || c == '`')
            continue;
        if (i < typed.size() && static_cast<unsigned char>(typed[i]) == kYo && lower(c) != static_cast<char>(kYo))
            return false;
        ++i;
    }
    return true;
}

// Upper-case letters of the typed word made upper case in the spelling too ("`" skipped).
std::string withTypedCase(std::string spelling, std::string_view typed)
{
    std::size_t i = 0;
    for (char &c : spelling) {
        if (c == '`')
            continue;
        if (i < typed.size() && isUpperLetter(static_cast<unsigned char>(typed[i])))
            c = static_cast<char>(upper(static_cast<unsigned char>(c)));
        ++i;
    }
    return spelling;
}

StressAnswer answerOf(std::vector<std::string> spellings, std::string_view typed)
{
    StressAnswer answer;
    for (std::string &s : spellings)
        answer.spellings.push_back(cp1251::toUtf8(withTypedCase(std::move(s), typed)));
    answer.kind = answer.spellings.size() == 1 ? StressKind::Sure : StressKind::Homograph;
    return answer;
}

} // namespace

bool StressGuide::hasStressMark(std::string_view word)
{
    const auto encoded = cp1251::fromUtf8(word);
    return count(encoded, isUpperVowel) > 0;
}

StressAnswer StressGuide::stress(std::string_view word) const
{
    const std::optional<std::string> typed = cp1251::fromUtf8Exact(word);
    const std::string anyCase = typed ? *typed : cp1251::fromUtf8(word);
    if (count(anyCase, isUpperVowel) > 0 || count(lowered(anyCase), isLowerVowel) == 0)
        return {StressKind::NeedsNone, {std::string(word)}, std::nullopt};
    if (!typed)
        return {};
    const std::string key = lowered(*typed);
    std::vector<std::string> spellings = lookUp(key);
    if (spellings.empty() && key.find('-') != std::string::npos)
        spellings = lookUpParts(key);
    const bool name = names_ && isUpperLetter(static_cast<unsigned char>(typed->front()));
    if (spellings.empty() && name)
        spellings = lookUpName(key);
    if (!spellings.empty())
        return answerOf(std::move(spellings), *typed);
    StressAnswer unknown;
    const auto nameGuess = name ? names_->guessStress(key) : std::nullopt;
    const std::optional<std::string> guessed = nameGuess ? editorSpelling(*nameGuess) : guess(key);
    if (guessed)
        unknown.guess = cp1251::toUtf8(withTypedCase(*guessed, *typed));
    return unknown;
}

std::vector<std::string> StressGuide::lookUp(std::string_view key) const
{
    std::vector<std::string> found;
    std::vector<std::string> plain; // the same spellings without "`", to drop those that differ only there
    for (const std::string_view spelling : index_.spellings(key)) {
        if (!keepsTypedYo(spelling, key))
            continue;
        auto editor = editorSpelling(spelling);
        if (!editor)
            continue;
        std::string bare = withoutSecondaryStress(*editor);
        if (std::find(plain.begin(), plain.end(), bare) != plain.end())
            continue;
        plain.push_back(std::move(bare));
        found.push_back(std::move(*editor));
    }
    return found;
}

std::vector<std::string> StressGuide::lookUpName(std::string_view key) const
{
    std::vector<std::string> found;
    const NamesList::Found name = names_->find(key);
    for (const std::string_view spelling : name.spellings)
        if (auto editor = editorSpelling(spelling); editor && std::find(found.begin(), found.end(), *editor) == found.end())
            found.push_back(std::move(*editor));
    return found;
}

std::vector<std::string> StressGuide::lookUpParts(std::string_view key) const
{
    std::vector<std::string> combined{std::string()};
    for (std::size_t start = 0; start <= key.size();) {
        const std::size_t end = std::min(key.find('-', start), key.size());
        const std::string_view part = key.substr(start, end - start);
        std::vector<std::string> readings = count(part, isLowerVowel) == 0 ? std::vector<std::string>{std::string(part)} : lookUp(part);
        if (readings.empty())
            return {};
        std::vector<std::string> next;
        for (const std::string &head : combined)
            for (const std::string &reading : readings)
                if (next.size() < kMaxCombinations)
                    next.push_back(start == 0 ? reading : head + '-' + reading);
        combined = std::move(next);
        start = end + 1;
    }
    return combined;
}

std::optional<std::string> StressGuide::guess(std::string_view key) const
{
    if (rules_) {
        try {
            std::string generated = rules_->apply(key).value_or(std::string());
            std::erase(generated, '_');
            const std::string_view forms = generated;
            for (std::size_t start = 0; start <= forms.size();) {
                const std::size_t end = std::min(forms.find(' ', start), forms.size());
                const std::string_view form = forms.substr(start, end - start);
                if (count(form, isUpperVowel) > 0 && lowered(form) == key)
                    return std::string(form);
                start = end + 1;
            }
        } catch (const std::exception &) {
            // A broken user rule gives no guess; the declension command reports it.
        }
    }
    std::string yo(key);
    if (upperTheOnly(yo, isYo))
        return yo;
    return std::nullopt;
}

std::string withoutSecondaryStress(std::string_view spelling)
{
    std::string out(spelling);
    std::erase(out, '`');
    return out;
}

} // namespace lexorama::wordforms
