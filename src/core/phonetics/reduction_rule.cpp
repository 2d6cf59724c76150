#include "phonetics/reduction_rule.h"

#include "common/utf8.h"
#include "phonetics/literal_search.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lexorama::phonetics {

namespace {

// The classes of the shape, as the built-in table writes them.
constexpr std::string_view kStressed = "АЕЁИОУЫЭЮЯёˈ";
constexpr std::string_view kConsonants = "бвгджзйклмнпрстфхцчшщъь#`bvɡdʐzjklmnprstfxʂɕɣːʲ͡";
constexpr std::string_view kUnstressed = "аеиоуыэюяaeiouɨɐəɪʊᵻʉæɵɛ";
constexpr std::string_view kVowels = "аеёиоуыэюяАЕЁИОУЫЭЮЯaeiouɨɐəɪʊᵻʉæɵɛˈ";

std::string shapeWith(std::string_view xy)
{
    const std::string n = "[^\\s\\-]";
    const std::string s = "[" + std::string(kStressed) + "]";
    const std::string c = "[" + std::string(kConsonants) + "]";
    const std::string v = "[" + std::string(kUnstressed) + "]";
    const std::string all = "[" + std::string(kVowels) + "]";
    const std::string letters(xy);
    return s + n + "*?\\K" + letters + "|" + letters + "(*pla:" + c + "*" + v + n + "*" + s + ")|" + all + n +
           "*?\\K" + letters + "(*pla:" + c + "*" + v + c + "*$)";
}

enum Flag : std::uint8_t {
    kS = 1,        // stressed vowel
    kC = 2,        // consonant
    kV = 4,        // unstressed vowel
    kAnyVowel = 8, // any vowel
    kNotN = 16,    // white space or "-", which [^\s\-] does not take
};

constexpr char32_t kTableSize = 0x800; // every character of one or two bytes

/// Flags of every character of one or two bytes, and of the few longer ones the classes hold.
struct Flags {
    std::array<std::uint8_t, kTableSize> low{};
    std::vector<std::pair<char32_t, std::uint8_t>> high;

    void add(std::string_view chars, std::uint8_t flag)
    {
        for (std::size_t i = 0; i < chars.size();) {
            std::size_t length = 0;
            const char32_t c = decode(chars, i, length);
            i += length;
            set(c, flag);
            if (c >= 'a' && c <= 'z') // ASCII letters match either case
                set(c - 0x20, flag);
        }
    }

    void set(char32_t c, std::uint8_t flag)
    {
        if (c < kTableSize) {
            low[c] |= flag;
            return;
        }
        for (auto &[code, flags] : high)
            if (code == c) {
                flags |= flag;
                return;
            }
        high.emplace_back(c, flag);
    }

    std::uint8_t of(char32_t c) const
    {
        if (c < kTableSize)
            return low[c];
        for (const auto &[code, flags] : high)
            if (code == c)
                return flags;
        return 0;
    }

    /// The character of valid UTF-8 at text[i] and its length.
    static char32_t decode(std::string_view text, std::size_t i, std::size_t &length)
    {
        const auto b = static_cast<unsigned char>(text[i]);
        length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        return c;
    }
};

const Flags &flags()
{
    static const Flags table = [] {
        Flags f;
        f.add(kStressed, kS);
        f.add(kConsonants, kC);
        f.add(kUnstressed, kV);
        f.add(kVowels, kAnyVowel);
        f.add("\t\n\v\f\r -", kNotN);
        return f;
    }();
    return table;
}

} // namespace

std::optional<ReductionRule> ReductionRule::recognise(std::string_view pattern)
{
    const std::size_t k = pattern.find("\\K");
    const std::size_t bar = pattern.find('|', k);
    if (k == std::string_view::npos || bar == std::string_view::npos || bar == k + 2)
        return std::nullopt;
    const std::string_view letters = pattern.substr(k + 2, bar - k - 2);
    for (const char c : letters)
        if (static_cast<unsigned char>(c) < 0x80) // only letters beyond ASCII: no syntax, no case folding
            return std::nullopt;
    if (utf8::findInvalid(letters) != std::string_view::npos || pattern != shapeWith(letters))
        return std::nullopt;
    int letterChars = 0;
    for (const char c : letters)
        letterChars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return ReductionRule(std::string(letters), letterChars);
}

void ReductionRule::Text::read(std::string_view text)
{
    const Flags &table = flags();
    size_ = 0;
    for (std::size_t i = 0; i < text.size(); ++size_) {
        std::size_t length = 0;
        flags_[size_] = table.of(Flags::decode(text, i, length));
        offset_[size_] = static_cast<std::uint16_t>(i);
        index_[i] = static_cast<std::uint16_t>(size_);
        i += length;
    }
    flags_[size_] = kNotN;
    offset_[size_] = static_cast<std::uint16_t>(text.size());
    index_[text.size()] = static_cast<std::uint16_t>(size_);
}

std::optional<std::pair<std::size_t, std::size_t>> ReductionRule::find(const Text &chars, std::string_view text,
                                                                       std::size_t start) const
{
    // Where XY stands from start on, as character indices in order.
    std::array<int, kLongestText + 1> occurrence;
    int occurrences = 0;
    for (std::size_t at = findLiteral(text, letters_, start); at != std::string_view::npos;
         at = findLiteral(text, letters_, at + 1))
        occurrence[occurrences++] = chars.index_[at];
    if (occurrences == 0)
        return std::nullopt;
    const int m = chars.size_;
    const std::uint8_t *const flag = chars.flags_.data();
    // What follows XY at q: C* and then an unstressed vowel (its index), or -1.
    auto vowelAfter = [&](int q) {
        int u = q + letterChars_;
        while (u < m && (flag[u] & kC))
            ++u;
        return u < m && (flag[u] & kV) ? u : -1;
    };
    auto stressFollows = [&](int q) { // (?= C* V N* S)
        const int u = vowelAfter(q);
        for (int w = u + 1; u >= 0 && w < m && !(flag[w] & kNotN); ++w)
            if (flag[w] & kS)
                return true;
        return false;
    };
    auto lastSyllable = [&](int q) { // (?= C* V C* $)
        const int u = vowelAfter(q);
        for (int w = u + 1; u >= 0 && w < m; ++w)
            if (!(flag[w] & kC))
                return false;
        return u >= 0;
    };
    std::array<bool, kLongestText + 1> final; // per occurrence: lastSyllable
    for (int j = 0; j < occurrences; ++j)
        final[j] = lastSyllable(occurrence[j]);
    const int first = chars.index_[start];
    const int lastOccurrence = occurrence[occurrences - 1];
    // nextNotN[i]: the first character at or after i that [^\s\-] does not take, up to the
    // last XY (no match attempt beyond it can succeed).
    std::array<int, kLongestText + 2> nextNotN;
    nextNotN[lastOccurrence + 1] = lastOccurrence + 1;
    for (int i = lastOccurrence; i >= first; --i)
        nextNotN[i] = (flag[i] & kNotN) ? i : nextNotN[i + 1];
    auto match = [&](int q) {
        const std::size_t at = chars.offset_[q];
        return std::make_pair(at, at + letters_.size());
    };
    int after = 0; // the first occurrence after p
    for (int p = first; p <= lastOccurrence; ++p) {
        const bool here = occurrence[after] == p;
        while (after < occurrences && occurrence[after] <= p)
            ++after;
        const int reach = nextNotN[p + 1]; // N*? after p extends up to here
        if ((flag[p] & kS) && after < occurrences && occurrence[after] < reach)
            return match(occurrence[after]);
        if (here && stressFollows(p))
            return match(p);
        if (flag[p] & kAnyVowel) {
            for (int j = after; j < occurrences && occurrence[j] < reach; ++j)
                if (final[j])
                    return match(occurrence[j]);
        }
    }
    return std::nullopt;
}

} // namespace lexorama::phonetics
