#include "phonetics/hard_consonant_list.h"

#include "common/resources.h"
#include "common/utf8.h"
#include "phonetics/russian_letters.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace lexorama::phonetics {

namespace {

constexpr std::size_t kWidth = 3;

/// The (letters before, letters after) of the contexts, in the order they are tried.
constexpr std::array<std::pair<std::size_t, std::size_t>, 16> kOrder{{
    {3, 3}, {3, 2}, {2, 3}, {3, 1}, {2, 2}, {1, 3}, {3, 0}, {2, 1},
    {1, 2}, {0, 3}, {2, 0}, {1, 1}, {0, 2}, {1, 0}, {0, 1}, {0, 0},
}};

/// The Russian letter whose two UTF-8 bytes start at i, or 0.
char32_t letterAt(std::string_view text, std::size_t i)
{
    if (i + 1 >= text.size())
        return 0;
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    const char32_t c = ((lead & 0x1F) << 6) | (next & 0x3F);
    return (lead == 0xD0 || lead == 0xD1) && (next & 0xC0) == 0x80 && russian::isLetter(c) ? c : 0;
}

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

/// The letters of a context side, "<" or ">" for a word boundary: at most kWidth.
struct Side {
    std::array<char32_t, kWidth> chars{};
    std::size_t size = 0;
};

/// A lookup key built without allocating: "before chunk after", as a data line has it.
class Key {
public:
    void clear() { size_ = 0; }
    void add(char c) { bytes_[size_++] = c; }
    void add(std::string_view s)
    {
        for (const char c : s)
            add(c);
    }
    /// A side of the context: its letters (two bytes each) and boundary marks, "." for none.
    void addSide(const char32_t *chars, std::size_t n)
    {
        if (n == 0)
            add('.');
        for (std::size_t k = 0; k < n; ++k) {
            if (chars[k] < 0x80) {
                add(static_cast<char>(chars[k]));
            } else {
                add(static_cast<char>(0xC0 | (chars[k] >> 6)));
                add(static_cast<char>(0x80 | (chars[k] & 0x3F)));
            }
        }
    }
    std::string_view view() const { return {bytes_.data(), size_}; }

private:
    std::array<char, 2 * (2 * kWidth + 2) + 3> bytes_{};
    std::size_t size_ = 0;
};

bool validSide(std::string_view side, char boundary, bool atStart)
{
    if (side == ".")
        return true;
    const std::u32string chars = utf8::decode(side);
    if (chars.empty() || chars.size() > kWidth)
        return false;
    for (std::size_t k = 0; k < chars.size(); ++k) {
        const bool edge = atStart ? k == 0 : k + 1 == chars.size();
        if (chars[k] == static_cast<char32_t>(boundary) ? !edge : !russian::isLetter(chars[k]))
            return false;
    }
    return true;
}

std::optional<std::pair<std::string, bool>> parseLine(std::string_view line)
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
    const auto [before, chunk, after, decision] = fields;
    const bool chunkOk = chunk.size() == 4 && isChunk(chunk, 2);
    if (!chunkOk || !validSide(before, '<', true) || !validSide(after, '>', false) ||
        (decision != "H" && decision != "S"))
        return std::nullopt;
    return std::pair{std::string(before) + ' ' + std::string(chunk) + ' ' + std::string(after), decision == "H"};
}

} // namespace

std::optional<HardConsonantList> HardConsonantList::fromText(std::string_view text, std::string &error)
{
    HardConsonantList list;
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
        auto entry = parseLine(line);
        if (!entry) {
            error = "строка " + std::to_string(lineNo) + ": ожидается «до сочетание после H|S», например «<ин те р H»: " +
                    std::string(line);
            return std::nullopt;
        }
        list.decisions_.insert_or_assign(std::move(entry->first), entry->second);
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

bool HardConsonantList::isHard(std::string_view text, std::size_t pos) const
{
    Side before, after;
    std::array<char32_t, kWidth> reversed{};
    for (std::size_t q = pos - 2; before.size < kWidth;) {
        const char32_t c = q >= 2 ? letterAt(text, q - 2) : 0;
        reversed[before.size++] = c ? russian::lower(c) : U'<';
        if (!c)
            break;
        q -= 2;
    }
    for (std::size_t k = 0; k < before.size; ++k)
        before.chars[k] = reversed[before.size - 1 - k];
    for (std::size_t q = pos + 2; after.size < kWidth;) {
        const char32_t c = letterAt(text, q);
        after.chars[after.size++] = c ? russian::lower(c) : U'>';
        if (!c)
            break;
        q += 2;
    }
    Key key;
    for (const auto [a, b] : kOrder) {
        if (a > before.size || b > after.size)
            continue;
        key.clear();
        key.addSide(before.chars.data() + before.size - a, a);
        key.add(' ');
        key.add(text.substr(pos - 2, 4));
        key.add(' ');
        key.addSide(after.chars.data(), b);
        if (const auto found = decisions_.find(key.view()); found != decisions_.end())
            return found->second;
    }
    return false;
}

void HardConsonantList::apply(std::string &text) const
{
    if (decisions_.empty())
        return;
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = 2; i + 1 < text.size(); ++i) {
        if (!isChunk(text, i) || !isHard(text, i))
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
