#include "exchange/plain_spelling.h"

#include <array>
#include <utility>

namespace lexorama::exchange {

namespace {

// The Russian vowels, upper case (UTF-8) with their lower case.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kVowels = {{
    {"А", "а"}, {"Е", "е"}, {"Ё", "ё"}, {"И", "и"}, {"О", "о"},
    {"У", "у"}, {"Ы", "ы"}, {"Э", "э"}, {"Ю", "ю"}, {"Я", "я"},
}};

std::string_view lowerVowel(std::string_view character)
{
    for (const auto &[upper, lower] : kVowels)
        if (character == upper)
            return lower;
    return {};
}

std::size_t characterLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Cyrillic and Latin letters of the two cases, by their UTF-8 bytes; other characters end words.
bool isLower(std::string_view c)
{
    return (c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') || (c.size() == 2 && (c >= "а" && c <= "я")) || c == "ё";
}

bool isUpper(std::string_view c)
{
    return (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') || (c.size() == 2 && c >= "А" && c <= "Я") || c == "Ё";
}

struct Word {
    std::vector<std::string_view> characters;
    bool hasLower = false;
    std::size_t capitals = 0;
};

// Appends one word in both readings of its first letter; true when the first letter is an
// upper-case vowel whose reading is open.
bool appendWord(const Word &word, std::string &asWritten, std::string &lowered)
{
    bool open = false;
    for (std::size_t i = 0; i < word.characters.size(); ++i) {
        const std::string_view c = word.characters[i];
        const std::string_view lower = word.hasLower ? lowerVowel(c) : std::string_view{};
        if (lower.empty() || (i == 0 && word.capitals > 1)) {
            asWritten += c;
            lowered += c;
        } else if (i == 0) {
            open = true;
            asWritten += c;
            lowered += lower;
        } else {
            asWritten += lower;
            lowered += lower;
        }
    }
    return open;
}

} // namespace

std::vector<std::string> plainSpellings(std::string_view text)
{
    std::string asWritten, lowered;
    bool open = false;
    Word word;
    auto endWord = [&] {
        open = appendWord(word, asWritten, lowered) || open;
        word = {};
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view c = text.substr(i, characterLength(static_cast<unsigned char>(text[i])));
        i += c.size();
        if (isLower(c) || isUpper(c)) {
            word.hasLower = word.hasLower || isLower(c);
            word.capitals += isUpper(c) ? 1 : 0;
            word.characters.push_back(c);
            continue;
        }
        endWord();
        asWritten += c;
        lowered += c;
    }
    endWord();
    if (!open)
        return {asWritten};
    return {asWritten, lowered};
}

} // namespace lexorama::exchange
