#include "phonetics/required_literal.h"

#include "common/utf8.h"

#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace lexorama::phonetics {

namespace {

constexpr std::string_view kMeta = "\\^$.[]|()?*+{}";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Index just past a braced quantifier at p[i] ("{2}", "{1,}", "{,3}", with blanks as newer
/// PCRE2 allows), or i when the brace is a literal one.
std::size_t bracedQuantifierEnd(std::string_view p, std::size_t i)
{
    std::size_t k = i + 1;
    bool digits = false;
    while (k < p.size() && (isDigit(p[k]) || p[k] == ',' || p[k] == ' ')) {
        digits = digits || isDigit(p[k]);
        ++k;
    }
    return digits && k < p.size() && p[k] == '}' ? k + 1 : i;
}

bool isQuantifierStart(std::string_view p, std::size_t i)
{
    return i < p.size() &&
           (p[i] == '?' || p[i] == '*' || p[i] == '+' || (p[i] == '{' && bracedQuantifierEnd(p, i) != i));
}

/// Length in bytes of the UTF-8 character starting at p[i].
std::size_t charLength(std::string_view p, std::size_t i)
{
    const auto c = static_cast<unsigned char>(p[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, p.size() - i);
}

/// Index just past the group or class that opens at p[i].
std::size_t skipBracketed(std::string_view p, std::size_t i)
{
    if (p[i] == '[') {
        std::size_t k = i + 1;
        if (k < p.size() && p[k] == '^')
            ++k;
        if (k < p.size() && p[k] == ']')
            ++k;
        while (k < p.size() && p[k] != ']') {
            if (p[k] == '\\')
                ++k;
            else if (p[k] == '[' && k + 1 < p.size() && p[k + 1] == ':') {
                const std::size_t close = p.find(":]", k + 2);
                k = close == std::string_view::npos ? p.size() : close + 1;
            }
            ++k;
        }
        return std::min(k + 1, p.size());
    }
    int depth = 0;
    for (std::size_t k = i; k < p.size(); ++k) {
        if (p[k] == '\\')
            ++k;
        else if (p[k] == '[')
            k = skipBracketed(p, k) - 1;
        else if (p[k] == '(')
            ++depth;
        else if (p[k] == ')' && --depth == 0)
            return k + 1;
    }
    return p.size();
}

/// The branches of a top-level alternation (the whole pattern when there is none).
std::vector<std::string_view> topLevelBranches(std::string_view p)
{
    std::vector<std::string_view> branches;
    std::size_t start = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (p[k] == '\\') {
            ++k;
        } else if (p[k] == '[' || p[k] == '(') {
            k = skipBracketed(p, k) - 1;
        } else if (p[k] == '|') {
            branches.push_back(p.substr(start, k - start));
            start = k + 1;
        }
    }
    branches.push_back(p.substr(start));
    return branches;
}



/// Skips a quantifier at p[i] (with its lazy or possessive suffix); tells whether it allows
/// zero repetitions (when in doubt, it does).
std::size_t skipQuantifier(std::string_view p, std::size_t i, bool &allowsZero)
{
    allowsZero = p[i] != '+';
    if (p[i] == '{') {
        std::size_t k = i + 1;
        while (k < p.size() && p[k] == ' ')
            ++k;
        allowsZero = !(k < p.size() && p[k] >= '1' && p[k] <= '9');
        i = bracedQuantifierEnd(p, i);
    } else {
        ++i;
    }
    if (i < p.size() && (p[i] == '?' || p[i] == '+'))
        ++i;
    return i;
}

/// The literal runs of a pattern without top-level alternation, in order; tells whether the
/// first run begins the pattern and the last one ends it.
struct Runs {
    std::vector<std::string> runs{std::string()};
    bool firstAtStart = true;
    bool lastAtEnd = true;
};

Runs collectRuns(std::string_view p);

std::size_t closingOf(std::string_view p, std::size_t open)
{
    const char close = p[open] == '{' ? '}' : p[open] == '<' ? '>' : '\'';
    const std::size_t at = p.find(close, open + 1);
    return at == std::string_view::npos ? p.size() : at + 1;
}

/// Index just past the escape at p[i] (a backslash and what it takes: "\x{430}", "\x41",
/// "\p{Lu}", "\pL", "\cA", "\g{-1}", "\k<name>", "\101", ...). literal receives the
/// character the escape stands for when it is a quoted punctuation mark or non-ASCII
/// character, and stays empty for every other escape.
std::size_t skipEscape(std::string_view p, std::size_t i, std::string &literal)
{
    literal.clear();
    const std::size_t k = i + 1;
    if (k >= p.size())
        return p.size();
    const auto c = static_cast<unsigned char>(p[k]);
    if (c >= 0x80 || !std::isalnum(c)) {
        const std::size_t n = charLength(p, k);
        literal = std::string(p.substr(k, n));
        return k + n;
    }
    const bool braced = k + 1 < p.size() && (p[k + 1] == '{' || p[k + 1] == '<' || p[k + 1] == '\'');
    auto skipWhile = [&](std::size_t from, std::size_t most, auto &&accepts) {
        std::size_t e = from;
        while (e < p.size() && e < from + most && accepts(static_cast<unsigned char>(p[e])))
            ++e;
        return e;
    };
    switch (p[k]) {
    case 'x':
        return braced && p[k + 1] == '{' ? closingOf(p, k + 1) : skipWhile(k + 1, 2, ::isxdigit);
    case 'o': case 'N': case 'p': case 'P':
        if (braced && p[k + 1] == '{')
            return closingOf(p, k + 1);
        return p[k] == 'p' || p[k] == 'P' ? std::min(k + 2, p.size()) : k + 1;
    case 'g': case 'k':
        if (braced)
            return closingOf(p, k + 1);
        return skipWhile(k + 1 + (k + 1 < p.size() && (p[k + 1] == '+' || p[k + 1] == '-')), p.size(), ::isdigit);
    case 'c':
        return std::min(k + 2, p.size());
    default:
        if (isDigit(p[k]))
            return skipWhile(k + 1, p.size(), ::isdigit);
        return k + 1;
    }
}

/// Whether the pattern holds what makes its literal runs unreliable: an option setting such
/// as "(?i)" or "(?x)" (caseless letters, blanks and "#" that are syntax), quoted text
/// "\Q...\E", or "(*ACCEPT)", which ends a match before the rest of the pattern.
bool hasUntrackedSyntax(std::string_view p)
{
    if (p.find("\\Q") != std::string_view::npos || p.find("(*ACCEPT") != std::string_view::npos)
        return true;
    for (std::size_t at = p.find("(?"); at != std::string_view::npos; at = p.find("(?", at + 1)) {
        std::size_t k = at + 2;
        while (k < p.size() && (std::isalpha(static_cast<unsigned char>(p[k])) || p[k] == '-' || p[k] == '^'))
            ++k;
        if (k > at + 2 && k < p.size() && p[k] == ')')
            return true;
        if (k == at + 3 && p[at + 2] == '^' && k < p.size() && p[k] == ')')
            return true;
    }
    return false;
}

/// The content of a positive look-around group at p[i], and whether it looks ahead.
std::optional<std::pair<std::string_view, bool>> positiveLookaround(std::string_view p, std::size_t i)
{
    static constexpr std::pair<std::string_view, bool> openers[] = {
        {"(*pla:", true}, {"(?=", true}, {"(*positive_lookahead:", true},
        {"(*plb:", false}, {"(?<=", false}, {"(*positive_lookbehind:", false}};
    for (const auto &[opener, ahead] : openers) {
        if (p.substr(i).starts_with(opener)) {
            const std::size_t end = skipBracketed(p, i);
            if (end < i + opener.size() + 1)
                return std::nullopt;
            const std::string_view content = p.substr(i + opener.size(), end - 1 - i - opener.size());
            if (topLevelBranches(content).size() != 1)
                return std::nullopt;
            return std::make_pair(content, ahead);
        }
    }
    return std::nullopt;
}

Runs collectRuns(std::string_view p)
{
    Runs r;
    auto breakRun = [&] {
        if (r.runs.back().empty() && r.runs.size() == 1)
            r.firstAtStart = false;
        if (!r.runs.back().empty())
            r.runs.emplace_back();
        r.lastAtEnd = false;
    };
    std::size_t i = 0;
    while (i < p.size()) {
        const char c = p[i];
        std::string atom;
        if (c == '\\') {
            i = skipEscape(p, i, atom);
            if (atom.empty())
                breakRun();
        } else if (c == '(') {
            const auto look = positiveLookaround(p, i);
            i = skipBracketed(p, i);
            if (look && !isQuantifierStart(p, i)) {
                const Runs inner = collectRuns(look->first);
                if (look->second) { // ahead: its leading text follows the run at this point
                    if (inner.firstAtStart)
                        r.runs.back() += inner.runs.front();
                    breakRun();
                } else { // behind: its trailing text starts the next run
                    breakRun();
                    if (inner.lastAtEnd)
                        r.runs.back() = inner.runs.back();
                }
                continue;
            }
            breakRun();
        } else if (c == '[') {
            breakRun();
            i = skipBracketed(p, i);
        } else if (kMeta.find(c) != std::string_view::npos) {
            breakRun();
            ++i;
        } else {
            const std::size_t n = charLength(p, i);
            atom = std::string(p.substr(i, n));
            i += n;
        }
        if (isQuantifierStart(p, i)) {
            bool allowsZero = false;
            i = skipQuantifier(p, i, allowsZero);
            if (!atom.empty() && !allowsZero)
                r.runs.back() += atom;
            breakRun();
            continue;
        }
        if (!atom.empty()) {
            r.runs.back() += atom;
            r.lastAtEnd = true;
        }
    }
    return r;
}

/// Whether the pattern holds what makes where a match starts depend on more than that
/// position: a backtracking verb or start-of-pattern setting ("(*COMMIT)", "(*SKIP)",
/// "(*UTF)", ...; the named look-arounds such as "(*pla:" are lower case), "\K" or "\G".
bool hasStartSensitiveSyntax(std::string_view p)
{
    for (std::size_t at = p.find("(*"); at != std::string_view::npos; at = p.find("(*", at + 1))
        if (at + 2 >= p.size() || p[at + 2] < 'a' || p[at + 2] > 'z')
            return true;
    return p.find("\\K") != std::string_view::npos || p.find("\\G") != std::string_view::npos;
}

/// Index just past the look-around group (positive or negative) that opens at p[i], or i
/// when none does.
std::size_t skipLookaround(std::string_view p, std::size_t i)
{
    static constexpr std::string_view openers[] = {
        "(*pla:", "(*plb:", "(*nla:", "(*nlb:", "(?=", "(?!", "(?<=", "(?<!",
        "(*positive_lookahead:", "(*negative_lookahead:", "(*positive_lookbehind:", "(*negative_lookbehind:"};
    for (const std::string_view opener : openers)
        if (p.substr(i).starts_with(opener))
            return skipBracketed(p, i);
    return i;
}

/// The longest literal run of a pattern without top-level alternation.
std::string sequenceLiteral(std::string_view p)
{
    std::string best;
    for (const std::string &run : collectRuns(p).runs)
        if (run.size() > best.size())
            best = run;
    return best;
}

} // namespace

std::string requiredLiteral(std::string_view p)
{
    if (hasUntrackedSyntax(p))
        return {};
    const std::vector<std::string_view> branches = topLevelBranches(p);
    std::string common = sequenceLiteral(branches.front());
    for (std::size_t b = 1; b < branches.size() && !common.empty(); ++b)
        if (sequenceLiteral(branches[b]).find(common) == std::string::npos)
            common.clear();
    return common;
}

std::string leadingText(std::string_view p)
{
    if (hasUntrackedSyntax(p) || hasStartSensitiveSyntax(p) || topLevelBranches(p).size() != 1)
        return {};
    std::size_t i = p.starts_with("(^)") ? 3 : 0;
    for (std::size_t next = skipLookaround(p, i); next != i; next = skipLookaround(p, i)) {
        if (isQuantifierStart(p, next))
            return {};
        i = next;
    }
    std::string lead;
    while (i < p.size()) {
        std::string atom;
        std::size_t next = i;
        if (p[i] == '\\') {
            next = skipEscape(p, i, atom);
            if (atom.empty())
                break;
        } else if (kMeta.find(p[i]) != std::string_view::npos) {
            break;
        } else {
            next = i + charLength(p, i);
            atom = std::string(p.substr(i, next - i));
        }
        if (isQuantifierStart(p, next)) {
            bool allowsZero = false;
            skipQuantifier(p, next, allowsZero);
            if (!allowsZero)
                lead += atom;
            return lead;
        }
        lead += atom;
        i = next;
    }
    const auto look = positiveLookaround(p, i);
    if (!lead.empty() && look && look->second && !isQuantifierStart(p, skipBracketed(p, i))) {
        const Runs ahead = collectRuns(look->first);
        if (ahead.firstAtStart)
            lead += ahead.runs.front();
    }
    return lead;
}

RequiredText requiredText(std::string_view p)
{
    RequiredText r{requiredLiteral(p)};
    if (r.literal.empty() || topLevelBranches(p).size() != 1)
        return r;
    const bool startAnchor = p.starts_with("(^)");
    const bool endAnchor = p.ends_with("($)");
    const std::string_view inner = p.substr(startAnchor ? 3 : 0, p.size() - (startAnchor ? 3 : 0) - (endAnchor ? 3 : 0));
    const Runs runs = collectRuns(inner);
    r.atStart = startAnchor && runs.firstAtStart && runs.runs.front() == r.literal;
    r.atEnd = endAnchor && runs.lastAtEnd && runs.runs.back() == r.literal;
    return r;
}

bool isPlainLiteral(std::string_view p, std::string &literal, bool &atStart, bool &atEnd)
{
    atStart = p.starts_with("(^)");
    if (atStart)
        p.remove_prefix(3);
    atEnd = p.ends_with("($)");
    if (atEnd)
        p.remove_suffix(3);
    if (p.empty() || utf8::findInvalid(p) != std::string_view::npos)
        return false; // PCRE2 reports a pattern that is not UTF-8
    for (const char c : p)
        if (kMeta.find(c) != std::string_view::npos)
            return false;
    literal = std::string(p);
    return true;
}

} // namespace lexorama::phonetics
