/*
 * Builds the fixed word list of the transcription benchmarks from two sources: the built-in
 * word-form dictionary, unpacked and cut into stressed forms, and the checked word list read from
 * the file LEXORAMA_CHECKED_WORDS names. A small UTF-8 reader for one- and two-byte sequences,
 * with Cyrillic case mapping, turns each into a BenchWord pair. benchWords takes seven tenths from
 * the dictionary and makes the rest with prefixes.
 */
#include "bench_words.h"

#include "common/resources.h"
#include "common/utf8.h"
#include "wordforms/sclon_forms.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lexorama::bench {

namespace {

// Reads one character at i and moves i past it: a byte below 0x80, or a lead byte with nothing
// after it, comes back as itself; otherwise two bytes are joined, so "р" (D1 80) gives (0x11 << 6)
// | 0 = 0x440.
char32_t decode(const std::string &s, std::size_t &i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80 || i + 1 >= s.size()) {
        ++i;
        return b;
    }
    const char32_t c = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
    i += 2;
    return c;
}

char32_t lowerCyrillic(char32_t c)
{
    // Only А–Я (0x410–0x42F) and Ё (0x401) change; everything else passes through.
    return c >= 0x410 && c <= 0x42F ? c + 0x20 : c == 0x401 ? 0x451 : c;
}

char32_t upperCyrillic(char32_t c)
{
    return c >= 0x430 && c <= 0x44F ? c - 0x20 : c == 0x451 ? 0x401 : c;
}

/// A dictionary form ("рука'", secondary stress "`" after its vowel) as a bench word.
BenchWord fromForm(const std::string &form)
{
    BenchWord w;
    for (std::size_t i = 0; i < form.size();) {
        const char32_t c = decode(form, i);
        if (c == U'`' || c == U'\'')
            continue;
        // The mark follows its vowel, so the byte after the character just read decides: "рука'"
        // gives plain "рука" and stressed "рукА", while "`" is dropped unmarked.
        const bool stressed = i < form.size() && form[i] == '\'';
        utf8::append(w.plain, lowerCyrillic(c));
        utf8::append(w.stressed, stressed ? upperCyrillic(c) : c);
    }
    return w;
}

/// A word with its stressed vowel in upper case (the checked list's notation).
BenchWord fromStressed(const std::string &word)
{
    BenchWord w{word, {}};
    for (std::size_t i = 0; i < word.size();)
        utf8::append(w.plain, lowerCyrillic(decode(word, i)));
    return w;
}

/// One stressed form of every dictionary line, the form chosen by the line number.
std::vector<BenchWord> dictionaryForms()
{
    const auto data = resources::find("wordforms/all_forms.zlib");
    if (!data)
        throw std::runtime_error("no built-in word-form dictionary");
    const wordforms::SclonForms forms = wordforms::SclonForms::inflate(*data);
    std::vector<BenchWord> words;
    for (std::size_t line = 0; line < forms.lineCount(); ++line) {
        const std::string text = forms.lineUtf8(line);
        std::vector<std::string> stressed;
        // With no '#', npos + 1 wraps to 0 and the whole line is read.
        std::istringstream list(text.substr(text.find('#') + 1));
        for (std::string form; std::getline(list, form, ',');)
            if (form.find('\'') != std::string::npos && form.find(' ') == std::string::npos)
                stressed.push_back(form);
        if (!stressed.empty())
            words.push_back(fromForm(stressed[line % stressed.size()]));
    }
    return words;
}

std::vector<BenchWord> checkedWords()
{
    std::ifstream in(LEXORAMA_CHECKED_WORDS);
    std::vector<BenchWord> words;
    for (std::string line; std::getline(in, line);)
        words.push_back(fromStressed(line.substr(0, line.find('\t'))));
    if (words.empty())
        throw std::runtime_error("cannot read " LEXORAMA_CHECKED_WORDS);
    return words;
}

} // namespace

std::vector<BenchWord> benchWords(std::size_t count)
{
    static const char *const prefixes[] = {"пере", "недо", "пред", "под", "за", "вы", "раз", "про",
                                           "со", "от", "до", "над", "при", "обез", "воз"};
    const std::vector<BenchWord> forms = dictionaryForms();
    const std::vector<BenchWord> checked = checkedWords();
    // For count 200,000 this is 140,000, and i * forms.size() / fromDictionary steps evenly
    // through the forms.
    const std::size_t fromDictionary = count * 7 / 10;
    std::vector<BenchWord> words;
    words.reserve(count);
    for (std::size_t i = 0; i < fromDictionary; ++i)
        words.push_back(forms[i * forms.size() / fromDictionary]);
    for (std::size_t i = 0; words.size() < count; ++i) {
        const std::string prefix = prefixes[i % std::size(prefixes)];
        // Every third word comes from the checked list, the others from the forms at a stride of
        // 7919; the 15 prefixes cycle on their own.
        const BenchWord &base = i % 3 == 0 ? checked[(i / 3) % checked.size()] : forms[(i * 7919) % forms.size()];
        words.push_back({prefix + base.stressed, prefix + base.plain});
    }
    return words;
}

} // namespace lexorama::bench
