#include "phonetics/hard_consonant_list.h"

#include "common/resources.h"
#include "common/utf8.h"
#include "phonetics/russian_letters.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace lexorama::phonetics {

namespace {

using russian::letterAt;

constexpr std::size_t kWidth = 3;

/// The (letters before, letters after) of the contexts, in the order they are tried.
constexpr std::array<std::pair<std::size_t, std::size_t>, 16> kOrder{{
    {3, 3}, {3, 2}, {2, 3}, {3, 1}, {2, 2}, {1, 3}, {3, 0}, {2, 1},
    {1, 2}, {0, 3}, {2, 0}, {1, 1}, {0, 2}, {1, 0}, {0, 1}, {0, 0},
}};

/// The IPA of a paired consonant, or nothing.
std::string_view consonantSound(char32_t c)
{
    switch (c) {
    case U'б': return "b";
    case U'в': return "v";
    case U'г': return "ɡ";
    case U'д': return "d";
    case U'з': return "z";
    case U'к': return "k";
    case U'л': return "l";
    case U'м': return "m";
    case U'н': return "n";
    case U'п': return "p";
    case U'р': return "r";
    case U'с': return "s";
    case U'т': return "t";
    case U'ф': return "f";
    case U'х': return "x";
    default: return {};
    }
}

/// Whether the bytes at i are е or Е after a paired consonant.
bool isChunk(std::string_view text, std::size_t i)
{
    const char32_t e = letterAt(text, i);
    return i >= 2 && (e == U'е' || e == U'Е') && !consonantSound(letterAt(text, i - 2)).empty();
}

// A context packs into a number: six bits a character, 0 for none. The letters before, from
// the one next to the consonant outwards, in bits 0-17; the letters after, from the one next to
// the е onwards, in bits 18-35; the consonant in bits 36-41; bit 42 set for a stressed Е.
constexpr char32_t kWordStart = U'<';
constexpr char32_t kWordEnd = U'>';

std::uint64_t code(char32_t c)
{
    if (c == kWordStart)
        return 1;
    if (c == kWordEnd)
        return 2;
    const char32_t l = russian::lower(c);
    return l == U'ё' ? 3 : 4 + (l - U'а'); // а..я: 4..35
}

/// The characters of a context side, nearest to the chunk first: letters, "<" or ">".
struct Side {
    std::array<char32_t, kWidth> chars{};
    std::size_t size = 0;

    std::uint64_t packed(std::size_t n) const
    {
        std::uint64_t bits = 0;
        for (std::size_t k = 0; k < n; ++k)
            bits |= code(chars[k]) << (6 * k);
        return bits;
    }
};

std::uint64_t pack(const Side &before, std::size_t a, char32_t consonant, bool stressed, const Side &after,
                   std::size_t b)
{
    return before.packed(a) | after.packed(b) << 18 | code(consonant) << 36 | std::uint64_t{stressed} << 42;
}

/// The bits of the first n characters of a side.
constexpr std::uint64_t lowBits(std::size_t n)
{
    return (std::uint64_t{1} << (6 * n)) - 1;
}

/// The chunk's kind (consonant and stress) and a context's shape (letters before and after),
/// for the table of which shapes a kind has in the list.
std::size_t kindOf(char32_t consonant, bool stressed)
{
    return 2 * code(consonant) + stressed;
}

std::uint16_t shapeBit(std::size_t a, std::size_t b)
{
    return static_cast<std::uint16_t>(1u << (a * (kWidth + 1) + b));
}

struct Entry {
    std::uint64_t context;
    bool hard;
    std::size_t kind;
    std::uint16_t shape;
};

std::uint64_t spread(std::uint64_t key)
{
    return key * 0x9E3779B97F4A7C15ull;
}

constexpr unsigned kPresenceBits = 16;

/// A context's bit in the filter of hard contexts: bits of its hash the slot index does not use.
std::uint64_t presenceBit(std::uint64_t context)
{
    return spread(context) >> (64 - kPresenceBits);
}

bool hasBit(const std::vector<std::uint64_t> &bits, std::uint64_t bit)
{
    return bits[bit / 64] >> (bit % 64) & 1u;
}

/// A side as a data line writes it ("." for none; before: the outermost letter first), or
/// nothing when it is not one.
std::optional<Side> parseSide(std::string_view text, char32_t boundary, bool before)
{
    Side side;
    if (text == ".")
        return side;
    const std::u32string chars = utf8::decode(text);
    if (chars.empty() || chars.size() > kWidth)
        return std::nullopt;
    for (std::size_t k = 0; k < chars.size(); ++k) {
        const bool edge = before ? k == 0 : k + 1 == chars.size();
        if (chars[k] == boundary ? !edge : !russian::isLetter(chars[k]) || russian::isUpper(chars[k]))
            return std::nullopt;
        side.chars[before ? chars.size() - 1 - k : k] = chars[k];
    }
    side.size = chars.size();
    return side;
}

std::optional<Entry> parseLine(std::string_view line)
{
    std::array<std::string_view, 4> fields;
    std::size_t n = 0;
    while (!line.empty() && n < fields.size()) {
        const std::size_t blank = line.find(' ');
        fields[n++] = line.substr(0, blank);
        line = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    }
    if (n != fields.size() || !line.empty())
        return std::nullopt;
    const auto [beforeText, chunk, afterText, decision] = fields;
    const auto before = parseSide(beforeText, kWordStart, true);
    const auto after = parseSide(afterText, kWordEnd, false);
    if (chunk.size() != 4 || !isChunk(chunk, 2) || !before || !after || (decision != "H" && decision != "S"))
        return std::nullopt;
    const char32_t consonant = letterAt(chunk, 0);
    const bool stressed = letterAt(chunk, 2) == U'Е';
    return Entry{pack(*before, before->size, consonant, stressed, *after, after->size), decision == "H",
                 kindOf(consonant, stressed), shapeBit(before->size, after->size)};
}

} // namespace

std::optional<HardConsonantList> HardConsonantList::fromText(std::string_view text, std::string &error)
{
    std::vector<Entry> entries;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const auto entry = parseLine(line);
        if (!entry) {
            error = "строка " + std::to_string(lineNo) + ": ожидается «до сочетание после H|S», например «<ин те р H»: " +
                    std::string(line);
            return std::nullopt;
        }
        entries.push_back(*entry);
    }
    HardConsonantList list;
    std::size_t capacity = 16;
    while (capacity < 2 * entries.size())
        capacity *= 2;
    list.slots_.assign(capacity, 0);
    list.hard_.assign(capacity, false);
    list.hardPresent_.assign((std::size_t{1} << kPresenceBits) / 64, 0);
    for (const Entry &entry : entries) {
        list.insert(entry.context, entry.hard);
        list.shapes_[entry.kind] |= entry.shape;
    }
    return list;
}

const std::shared_ptr<const HardConsonantList> &HardConsonantList::builtIn()
{
    static const std::shared_ptr<const HardConsonantList> list = [] {
        std::string error;
        auto read = fromText(resources::required("phonetics/hard_consonants.txt"), error);
        if (!read)
            throw std::runtime_error("built-in data phonetics/hard_consonants.txt: " + error);
        return std::make_shared<const HardConsonantList>(std::move(*read));
    }();
    return list;
}

void HardConsonantList::insert(std::uint64_t context, bool hard)
{
    if (hard) {
        const std::uint64_t bit = presenceBit(context);
        hardPresent_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = spread(context) >> 40 & mask;; i = (i + 1) & mask) {
        if (slots_[i] == 0)
            ++size_;
        if (slots_[i] == 0 || slots_[i] == context + 1) {
            slots_[i] = context + 1; // a later line for the same context wins
            hard_[i] = hard;
            return;
        }
    }
}

std::optional<bool> HardConsonantList::find(std::uint64_t context) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = spread(context) >> 40 & mask; slots_[i] != 0; i = (i + 1) & mask)
        if (slots_[i] == context + 1)
            return hard_[i];
    return std::nullopt;
}

bool HardConsonantList::isHard(std::string_view text, std::size_t pos) const
{
    const char32_t consonant = letterAt(text, pos - 2);
    const bool stressed = letterAt(text, pos) == U'Е';
    const std::uint16_t shapes = shapes_[kindOf(consonant, stressed)];
    if (shapes == 0)
        return false;
    Side before, after;
    for (std::size_t q = pos - 2; before.size < kWidth; q -= 2) {
        const char32_t c = q >= 2 ? letterAt(text, q - 2) : 0;
        before.chars[before.size++] = c ? c : kWordStart;
        if (!c)
            break;
    }
    for (std::size_t q = pos + 2; after.size < kWidth; q += 2) {
        const char32_t c = letterAt(text, q);
        after.chars[after.size++] = c ? c : kWordEnd;
        if (!c)
            break;
    }
    // Every context is the widest one cut short: its letters are the low bits of the widest.
    const std::uint64_t widest = pack(before, before.size, consonant, stressed, after, after.size);
    const std::uint64_t middle = widest & ~std::uint64_t{0} << 36;
    std::array<std::uint64_t, kOrder.size()> contexts;
    std::size_t count = 0;
    bool mayBeHard = false;
    for (const auto &[a, b] : kOrder) {
        if (a > before.size || b > after.size || !(shapes & shapeBit(a, b)))
            continue;
        contexts[count] = (widest & lowBits(a)) | (widest & lowBits(b) << 18) | middle;
        mayBeHard = mayBeHard || hasBit(hardPresent_, presenceBit(contexts[count]));
        ++count;
    }
    if (!mayBeHard) // no context can decide hard: soft, whichever decides
        return false;
    for (std::size_t k = 0; k < count; ++k)
        if (const auto hard = find(contexts[k]))
            return *hard;
    return false;
}

void HardConsonantList::apply(std::string &text) const
{
    if (size_ == 0)
        return;
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = 2; i + 1 < text.size(); ++i) {
        // е and Е are D0 B5 and D0 95: one byte rules out most places before any decoding.
        if (text[i] != '\xD0' || !isChunk(text, i) || !isHard(text, i))
            continue;
        std::size_t start = i - 2;
        if (start >= 2 && text.compare(start - 2, 2, text, start, 2) == 0)
            start -= 2; // a doubled consonant reads once
        out.append(text, copied, start - copied);
        out += '#';
        out += consonantSound(letterAt(text, i - 2));
        out += letterAt(text, i) == U'Е' ? "ˈɛ" : "ᵻ";
        out += '#';
        copied = i + 2;
        ++i;
    }
    if (copied == 0)
        return;
    out.append(text, copied);
    text = std::move(out);
}

} // namespace lexorama::phonetics
