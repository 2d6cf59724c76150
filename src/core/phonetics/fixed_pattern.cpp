#include "phonetics/fixed_pattern.h"

#include "common/utf8.h"

namespace lexorama::phonetics {

namespace {

/// The character of valid UTF-8 at text[i]; i moves past it.
char32_t decodeAt(std::string_view text, std::size_t &i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    return c;
}

constexpr std::string_view kWhiteSpace = "\t\n\v\f\r ";      // \s without Unicode properties
constexpr std::string_view kPatternMeta = "\\^$.[]|()?*+{}";
constexpr std::size_t kLongestLookbehind = 255; // characters; well inside what PCRE2 takes

bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// Reads one pattern character or escape at p[i] that stands for a single literal
/// character; nothing for anything else. "\s" is reported as U+FFFFFFFF.
constexpr char32_t kWhiteSpaceEscape = 0xFFFFFFFF;
std::optional<char32_t> readLiteral(std::string_view p, std::size_t &i, bool inClass)
{
    if (p[i] == '\\') {
        if (i + 1 >= p.size())
            return std::nullopt;
        if (p[i + 1] == 's') {
            i += 2;
            return kWhiteSpaceEscape;
        }
        if (static_cast<unsigned char>(p[i + 1]) < 0x80 && isAsciiAlnum(p[i + 1]))
            return std::nullopt; // \d, \x.., \p.., back references, ...
        ++i;
        return decodeAt(p, i);
    }
    if (!inClass && kPatternMeta.find(p[i]) != std::string_view::npos)
        return std::nullopt;
    if (inClass && (p[i] == '[' || p[i] == ']'))
        return std::nullopt;
    return decodeAt(p, i);
}

} // namespace

bool FixedPattern::CharSet::contains(char32_t c) const
{
    bool in = false;
    for (const auto &[low, high] : ranges)
        if (c >= low && c <= high) {
            in = true;
            break;
        }
    return in != negated;
}

std::optional<FixedPattern> FixedPattern::parse(std::string_view p)
{
    if (utf8::findInvalid(p) != std::string_view::npos) // PCRE2 reports it
        return std::nullopt;
    auto whiteSpace = [](CharSet &set) {
        for (const char c : kWhiteSpace)
            set.ranges.emplace_back(c, c);
    };
    // One character or class at p[i], not followed by a quantifier.
    auto readSet = [&](std::size_t &i) -> std::optional<CharSet> {
        CharSet set;
        if (p[i] == '[') {
            ++i;
            if (i < p.size() && p[i] == '^') {
                set.negated = true;
                ++i;
            }
            bool first = true;
            while (i < p.size() && (p[i] != ']' || first)) {
                first = false;
                if (p[i] == ']') { // a "]" right after "[" or "[^" is literal
                    set.ranges.emplace_back(U']', U']');
                    ++i;
                    continue;
                }
                const auto low = readLiteral(p, i, true);
                if (!low)
                    return std::nullopt;
                if (*low == kWhiteSpaceEscape) {
                    whiteSpace(set);
                    continue;
                }
                if (i + 1 < p.size() && p[i] == '-' && p[i + 1] != ']') {
                    ++i;
                    const auto high = readLiteral(p, i, true);
                    if (!high || *high == kWhiteSpaceEscape || *high < *low)
                        return std::nullopt;
                    set.ranges.emplace_back(*low, *high);
                } else {
                    set.ranges.emplace_back(*low, *low);
                }
            }
            if (i >= p.size())
                return std::nullopt;
            ++i; // "]"
        } else {
            const auto c = readLiteral(p, i, false);
            if (!c)
                return std::nullopt;
            if (*c == kWhiteSpaceEscape)
                whiteSpace(set);
            else
                set.ranges.emplace_back(*c, *c);
        }
        if (i < p.size() && (p[i] == '?' || p[i] == '*' || p[i] == '+' || p[i] == '{'))
            return std::nullopt;
        return set;
    };
    static constexpr std::pair<std::string_view, Kind> lookarounds[] = {
        {"(*pla:", Kind::Ahead},     {"(?=", Kind::Ahead},     {"(*nla:", Kind::NotAhead},  {"(?!", Kind::NotAhead},
        {"(*plb:", Kind::Behind},    {"(?<=", Kind::Behind},   {"(*nlb:", Kind::NotBehind}, {"(?<!", Kind::NotBehind}};
    FixedPattern pattern;
    bool consumes = false;
    for (std::size_t i = 0; i < p.size();) {
        if (p.substr(i).starts_with("(^)") || p[i] == '^') {
            pattern.items_.push_back({Kind::TextStart, {}});
            i += p[i] == '^' ? 1 : 3;
            continue;
        }
        if (p.substr(i).starts_with("($)") || p[i] == '$') {
            pattern.items_.push_back({Kind::TextEnd, {}});
            i += p[i] == '$' ? 1 : 3;
            continue;
        }
        bool around = false;
        for (const auto &[opener, kind] : lookarounds) {
            if (!p.substr(i).starts_with(opener))
                continue;
            Item item{kind, {}};
            i += opener.size();
            while (i < p.size() && p[i] != ')') {
                auto set = readSet(i);
                if (!set)
                    return std::nullopt;
                item.sets.push_back(std::move(*set));
            }
            const bool behind = kind == Kind::Behind || kind == Kind::NotBehind;
            if (i >= p.size() || item.sets.empty() || (behind && item.sets.size() > kLongestLookbehind))
                return std::nullopt;
            ++i; // ")"
            if (i < p.size() && (p[i] == '?' || p[i] == '*' || p[i] == '+' || p[i] == '{'))
                return std::nullopt;
            pattern.items_.push_back(std::move(item));
            around = true;
            break;
        }
        if (around)
            continue;
        auto set = readSet(i);
        if (!set)
            return std::nullopt;
        pattern.items_.push_back({Kind::Consume, {std::move(*set)}});
        consumes = true;
    }
    if (!consumes) // an empty match has rules of its own
        return std::nullopt;
    return pattern;
}

bool FixedPattern::sequenceAt(const std::vector<CharSet> &sets, std::string_view text, std::size_t at)
{
    for (const CharSet &set : sets) {
        if (at >= text.size() || !set.contains(decodeAt(text, at)))
            return false;
    }
    return true;
}

bool FixedPattern::sequenceBefore(const std::vector<CharSet> &sets, std::string_view text, std::size_t at)
{
    for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
        if (at == 0)
            return false;
        do
            --at;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
        std::size_t i = at;
        if (!set->contains(decodeAt(text, i)))
            return false;
    }
    return true;
}

std::optional<std::size_t> FixedPattern::matchAt(std::string_view text, std::size_t at) const
{
    for (const Item &item : items_) {
        bool ok = false;
        switch (item.kind) {
        case Kind::Consume:
            ok = at < text.size() && item.sets.front().contains(decodeAt(text, at));
            break;
        case Kind::Ahead: ok = sequenceAt(item.sets, text, at); break;
        case Kind::NotAhead: ok = !sequenceAt(item.sets, text, at); break;
        case Kind::Behind: ok = sequenceBefore(item.sets, text, at); break;
        case Kind::NotBehind: ok = !sequenceBefore(item.sets, text, at); break;
        case Kind::TextStart: ok = at == 0; break;
        case Kind::TextEnd: ok = at == text.size(); break;
        }
        if (!ok)
            return std::nullopt;
    }
    return at;
}

} // namespace lexorama::phonetics
