#include "phonetics/xsampa.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace lexorama::phonetics {

namespace {

// One spelling per symbol, both ways. Combining marks are written as escapes.
constexpr XSampaSymbol kSymbols[] = {
    // Vowels.
    {"a", "a"}, {"ä", "a_\""}, {"ɑ", "A"}, {"æ", "{"}, {"ɐ", "6"}, {"ɒ", "Q"}, {"ʌ", "V"},
    {"e", "e"}, {"ɛ", "E"}, {"ə", "@"}, {"ɘ", "@\\"}, {"ɚ", "@`"}, {"ɜ", "3"}, {"ɞ", "3\\"},
    {"i", "i"}, {"ɪ", "I"}, {"ɨ", "1"}, {"ᵻ", "I\\"}, {"y", "y"}, {"ʏ", "Y"},
    {"o", "o"}, {"ɔ", "O"}, {"ɵ", "8"}, {"ø", "2"}, {"œ", "9"}, {"ɶ", "&"}, {"ɤ", "7"},
    {"u", "u"}, {"ʊ", "U"}, {"ʉ", "}"}, {"ɯ", "M"}, {"ᵿ", "U\\"},
    // Consonants.
    {"b", "b"}, {"ɓ", "b_<"}, {"β", "B"}, {"ʙ", "B\\"}, {"c", "c"}, {"ç", "C"},
    {"d", "d"}, {"ɖ", "d`"}, {"ɗ", "d_<"}, {"ð", "D"}, {"f", "f"}, {"ɱ", "F"},
    {"ɡ", "g"}, {"ɠ", "g_<"}, {"ɣ", "G"}, {"ɢ", "G\\"}, {"h", "h"}, {"ɦ", "h\\"}, {"ħ", "X\\"},
    {"ɥ", "H"}, {"ʜ", "H\\"}, {"j", "j"}, {"ʝ", "j\\"}, {"ɲ", "J"}, {"ɟ", "J\\"},
    {"k", "k"}, {"l", "l"}, {"ɭ", "l`"}, {"ɺ", "l\\"}, {"ɫ", "5"}, {"ɬ", "K"}, {"ɮ", "K\\"},
    {"ʎ", "L"}, {"ʟ", "L\\"}, {"m", "m"}, {"n", "n"}, {"ɳ", "n`"}, {"ŋ", "N"}, {"ɴ", "N\\"},
    {"p", "p"}, {"ɸ", "p\\"}, {"q", "q"}, {"r", "r"}, {"ɽ", "r`"}, {"ɹ", "r\\"}, {"ɻ", "r\\`"},
    {"ɾ", "4"}, {"ʁ", "R"}, {"ʀ", "R\\"}, {"s", "s"}, {"ʂ", "s`"}, {"ɕ", "s\\"}, {"ʃ", "S"},
    {"t", "t"}, {"ʈ", "t`"}, {"θ", "T"}, {"v", "v"}, {"ʋ", "v\\"}, {"w", "w"}, {"ʍ", "W"},
    {"ɰ", "M\\"}, {"x", "x"}, {"ɧ", "x\\"}, {"χ", "X"}, {"z", "z"}, {"ʐ", "z`"}, {"ʑ", "z\\"},
    {"ʒ", "Z"}, {"ʔ", "?"}, {"ʕ", "?\\"},
    // Stress, length, breaks.
    {"ˈ", "\""}, {"ˌ", "%"}, {"ː", ":"}, {"ˑ", ":\\"}, {".", "."}, {"‿", "-\\"}, {"|", "|"}, {"‖", "||"},
    // Modifiers and diacritics.
    {"ʲ", "'"}, {"ʷ", "_w"}, {"ʰ", "_h"}, {"ⁿ", "_n"}, {"ˡ", "_l"}, {"ˠ", "_G"}, {"ˤ", "_?\\"},
    {"ʼ", "_>"}, {"\u0361", "_"}, {"\u0306", "_X"}, {"\u031A", "_}"}, {"\u0308", "_\""},
    {"\u0325", "_0"}, {"\u0329", "="}, {"\u0303", "~"}, {"\u032F", "_^"}, {"\u032A", "_d"},
    {"\u031F", "_+"}, {"\u0320", "_-"},
    // White space between words, and around a transcription written over several lines.
    {" ", " "}, {"\t", "\t"}, {"\n", "\n"}, {"\r", "\r"},
};

// Other spellings read in one direction only: each gives the symbol of its pair.
constexpr XSampaSymbol kIpaAliases[] = {
    {"@", "@"}, // the alphabet's second spelling of "ə"
    {"g", "g"}, // ASCII g typed for "ɡ"
    {":", ":"}, // ASCII colon typed for "ː"
    {"ʧ", "tS"}, {"ʤ", "dZ"}, // affricate ligatures, read back as two letters
};
constexpr XSampaSymbol kXSampaAliases[] = {
    {"ʲ", "_j"}, {"ʋ", "P"}, {"\u0329", "_="}, {"\u0303", "_~"},
};

struct Spelling {
    std::string_view from;
    std::string_view to;
};

// Spellings by their first byte, longest first, so the first that matches is the longest.
class SpellingIndex {
public:
    SpellingIndex(std::span<const Spelling> spellings)
    {
        for (const Spelling &s : spellings)
            buckets_[static_cast<unsigned char>(s.from[0])].push_back(s);
        for (std::vector<Spelling> &bucket : buckets_)
            std::stable_sort(bucket.begin(), bucket.end(),
                             [](const Spelling &a, const Spelling &b) { return a.from.size() > b.from.size(); });
    }

    const Spelling *longestAt(std::string_view text) const
    {
        for (const Spelling &s : buckets_[static_cast<unsigned char>(text[0])])
            if (text.starts_with(s.from))
                return &s;
        return nullptr;
    }

private:
    std::array<std::vector<Spelling>, 256> buckets_;
};

std::vector<Spelling> spellings(bool fromIpa)
{
    std::vector<Spelling> list;
    for (const XSampaSymbol &s : kSymbols)
        list.push_back(fromIpa ? Spelling{s.ipa, s.xsampa} : Spelling{s.xsampa, s.ipa});
    for (const XSampaSymbol &s : fromIpa ? std::span<const XSampaSymbol>(kIpaAliases) : std::span<const XSampaSymbol>(kXSampaAliases))
        list.push_back(fromIpa ? Spelling{s.ipa, s.xsampa} : Spelling{s.xsampa, s.ipa});
    return list;
}

// The length of the UTF-8 character that starts text (1 for a byte that starts none).
std::size_t characterLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size());
}

std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A symbol spelled where its spelling reads back as another one: the end of the spelling
// before it and its own start make a longer symbol ("͡" before "j" gives "_" + "j", read back
// as "_j", palatalisation).
struct SpelledSymbol {
    std::size_t at;       // where its spelling starts in the converted text
    std::size_t length;   // the spelling's length
    std::string_view symbol;
    std::size_t position; // its place in the text converted, in characters
};

AlphabetConversion convert(std::string_view text, const SpellingIndex &index,
                           std::vector<SpelledSymbol> *spelled = nullptr)
{
    AlphabetConversion result;
    result.text.reserve(text.size() * 2);
    std::size_t position = 1;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (const Spelling *s = index.longestAt(rest)) {
            if (spelled)
                spelled->push_back({result.text.size(), s->to.size(), s->from, position});
            result.text += s->to;
            position += characterCount(s->from);
            at += s->from.size();
            continue;
        }
        const std::string_view symbol = rest.substr(0, characterLength(rest));
        result.text += symbol;
        result.unknown.push_back({std::string(symbol), position});
        ++position;
        at += symbol.size();
    }
    return result;
}

char32_t codePointOf(std::string_view c)
{
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(c[i])); };
    switch (c.size()) {
    case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    case 4: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    default: return byte(0);
    }
}

const SpellingIndex &xsampaIndex()
{
    static const SpellingIndex index(spellings(false));
    return index;
}

} // namespace

std::string UnknownSymbol::describe() const
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePointOf(symbol)));
    return "«" + symbol + "» (" + code + "), знак " + std::to_string(position);
}

AlphabetConversion XSampa::fromIpa(std::string_view ipa)
{
    static const SpellingIndex index(spellings(true));
    std::vector<SpelledSymbol> spelled;
    AlphabetConversion result = convert(ipa, index, &spelled);
    for (const SpelledSymbol &s : spelled)
        if (xsampaIndex().longestAt(std::string_view(result.text).substr(s.at))->from.size() != s.length)
            result.unknown.push_back({std::string(s.symbol), s.position});
    std::sort(result.unknown.begin(), result.unknown.end(),
              [](const UnknownSymbol &a, const UnknownSymbol &b) { return a.position < b.position; });
    return result;
}

AlphabetConversion XSampa::toIpa(std::string_view xsampa)
{
    return convert(xsampa, xsampaIndex());
}

std::span<const XSampaSymbol> XSampa::symbols()
{
    return kSymbols;
}

} // namespace lexorama::phonetics
