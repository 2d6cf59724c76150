#include "phonetics/rule_matcher.h"

#include "phonetics/ascii_caseless.h"
#include "common/utf8.h"
#include "phonetics/fixed_pattern.h"
#include "phonetics/key_presence.h"
#include "phonetics/literal_search.h"
#include "phonetics/reduction_rule.h"
#include "phonetics/required_literal.h"
#include "phonetics/rule_error.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <bitset>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <cstring>

namespace lexorama::phonetics {

namespace {

/// Decodes the character at text[i] and advances i; malformed bytes decode as themselves.
char32_t decode(std::string_view text, std::size_t &i)
{
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80 || i + 1 >= text.size()) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        const char32_t c = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        i += 2;
        return c;
    }
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        ++i;
    return 0x10000; // a character outside the key range
}

/// Bytes from text[i] to the next byte that is not a continuation byte: a character's length in
/// valid UTF-8, and PCRE2's own step over bytes that do not form one.
std::size_t characterRun(std::string_view text, std::size_t i)
{
    std::size_t j = i + 1;
    while (j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80)
        ++j;
    return j - i;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool hasAsciiLetter(std::string_view s)
{
    for (const char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return true;
    return false;
}

/// Lower-cases ASCII letters only; every other byte stays.
std::string asciiLowered(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = asciiLower(c);
    return out;
}

/// Whether text at `at` holds `lowered` (already ASCII-lowered), ASCII letters without regard
/// to case.
bool equalsAt(std::string_view text, std::size_t at, std::string_view lowered)
{
    if (at + lowered.size() > text.size())
        return false;
    for (std::size_t k = lowered.size(); k-- > 0;)
        if (asciiLower(text[at + k]) != lowered[k])
            return false;
    return true;
}

std::size_t findCaseless(std::string_view text, std::string_view lowered, std::size_t from)
{
    for (std::size_t at = from; at + lowered.size() <= text.size(); ++at)
        if (equalsAt(text, at, lowered))
            return at;
    return std::string_view::npos;
}

/// Whether text holds literal at byte offset at.
bool literalAt(std::string_view text, std::size_t at, std::string_view literal)
{
    if (at + literal.size() > text.size())
        return false;
    for (std::size_t k = 0; k < literal.size(); ++k)
        if (text[at + k] != literal[k])
            return false;
    return true;
}

std::string pcre2Message(int code)
{
    std::array<PCRE2_UCHAR, 256> buffer{};
    pcre2_get_error_message(code, buffer.data(), buffer.size());
    return reinterpret_cast<const char *>(buffer.data());
}

/// Whether c is a vowel in upper case, which in a rule stands for the stressed vowel: a word
/// holds one, so a pair with it is found in few texts.
bool isStressedVowel(char32_t c) { return std::u32string_view(U"АЕЁИОУЫЭЮЯ").find(c) != std::u32string_view::npos; }

bool isCyrillic(char32_t c) { return c >= 0x400 && c < 0x460; }

/// The presence key to index a rule by, when a better one than the literal's first pair
/// exists, or 0: the first pair of literal with a stressed vowel ("Ют" of (?<=компьЮ)тер,
/// rather than "ко"), else its first pair of two letters (not "#" of a fragment, which every
/// text holds once a rule has run), else its first pair of key characters ("#о" of "ˈɛ#о").
/// A rule is tried only on the texts that hold its key.
std::uint32_t selectiveKey(std::string_view literal)
{
    std::uint32_t letters = 0; // the first pair of two letters
    std::uint32_t keyed = 0;   // the first pair of two key characters ("#о")
    bool firstIsLetters = false;
    std::size_t i = 0;
    char32_t previous = literal.empty() ? 0 : decode(literal, i);
    for (std::size_t pair = 0; i < literal.size(); ++pair) {
        const char32_t c = decode(literal, i);
        const auto key = static_cast<std::uint32_t>(KeyPresence::kSingles + keyId(previous) * kKeyIds + keyId(c));
        if (isCyrillic(previous) && isCyrillic(c)) {
            if (isStressedVowel(previous) || isStressedVowel(c))
                return key;
            if (letters == 0)
                letters = key;
            firstIsLetters = firstIsLetters || pair == 0;
        } else if (keyed == 0 && keyId(previous) != 0 && keyId(c) != 0) {
            keyed = key;
        }
        previous = c;
    }
    return firstIsLetters ? 0 : letters != 0 ? letters : keyed;
}

static_assert(KeyPresence::kSize <= UINT16_MAX, "a key fits Table::keyPartners");

/// The last pair of key characters in literal other than key, or 0.
std::uint32_t confirmingKey(std::string_view literal, std::uint32_t key)
{
    std::uint32_t found = 0;
    std::size_t i = 0;
    std::size_t previous = literal.empty() ? 0 : keyId(decode(literal, i));
    while (i < literal.size()) {
        const std::size_t id = keyId(decode(literal, i));
        const auto pair = static_cast<std::uint32_t>(KeyPresence::kSingles + previous * kKeyIds + id);
        if (previous != 0 && id != 0 && pair != key)
            found = pair;
        previous = id;
    }
    return found;
}

constexpr std::size_t kGrowthFactor = 64;
constexpr std::size_t kTextFloor = 64 * 1024;

/// A compiled rule; what trying it reads comes first, so that it shares few cache lines.
struct CompiledRule {
    std::string error;
    bool plain = false;
    bool literalAtStart = false; // the literal must begin the text
    bool literalAtEnd = false;   // the literal must end the text
    bool plainCaseless = false;  // a plain literal with ASCII letters: compared on lowered text
    bool atStart = false;
    bool atEnd = false;
    std::string literal;
    std::string replacement;
    /// The text every match begins with, for a pattern compiled anchored: it is tried only
    /// where that text occurs. Empty for a pattern searched the usual way.
    std::string lead;
    /// Set for a vowel-reduction rule of the built-in shape, found without PCRE2.
    std::optional<ReductionRule> reduction;
    /// Set for a pattern decided one character at a time, also found without PCRE2.
    std::optional<FixedPattern> fixed;
    /// Compiled at start-up, but for a reduction rule or a fixed pattern when PCRE2 is first
    /// needed for it.
    mutable pcre2_code *code = nullptr;
    std::size_t line = 0;
    std::string pattern;
    std::bitset<kKeyIds> writes;  // the key characters its replacement holds
    std::uint32_t key = 0;        // index into the presence bits: a letter or a pair of letters
    std::uint32_t confirmKey = 0; // another pair of its literal, or 0 (Table::keyPartners)
    bool hasKey = false;          // false: the rule is tried on every text
    bool literalIsKey = false;    // the literal is exactly its key letters
    std::size_t group = SIZE_MAX; // the letter map this rule is part of
};

/// A run of consecutive rules that each replace one letter everywhere (the base rules of a
/// table). Applied in one pass over the text, with the same result as one rule after the
/// other: no replacement holds a character a later rule of the run looks for. A rule that
/// replaces a letter only where it begins or ends the text ("<w>е", "о</w>") may be part of
/// the run, before the letter's own rule: the pass sees the letter at the text's edge exactly
/// when that rule would, since no rule before it in the run removes a letter (which could
/// bring another to the edge).
struct LetterMap {
    /// What one letter becomes, with the keys that text brings along wherever it stands.
    struct Replacement {
        std::string_view text;
        std::vector<std::uint32_t> keys; // its characters and the pairs inside it
        std::size_t firstId = 0;         // key ids of its first and last character
        std::size_t lastId = 0;
        std::size_t rule = 0;            // the rule it comes from
    };
    std::size_t first = 0;
    std::size_t last = 0;
    std::vector<Replacement> replacements;
    /// Per key id: 1 + the index of the letter's replacement, 0 for a letter the map keeps;
    /// everywhere, and where the letter is the text's first or last character.
    std::array<std::uint8_t, kKeyIds> slot{};
    std::array<std::uint8_t, kKeyIds> startSlot{};
    std::array<std::uint8_t, kKeyIds> endSlot{};
    /// Per byte: whether a letter the map replaces begins with it.
    std::array<bool, 256> leads{};
    bool onlyCyrillic = true; // every such letter is Cyrillic: begins with 0xD0 or 0xD1

    /// The replacement slot of the letter with key id `id` when it is the text's first and/or
    /// last character: of the rules that take it there, the first in table order.
    std::uint8_t slotAt(std::size_t id, bool atFirst, bool atLast) const
    {
        std::uint8_t chosen = slot[id];
        if (!atFirst && !atLast)
            return chosen;
        auto earlier = [&](std::uint8_t s) {
            return s != 0 && (chosen == 0 || replacements[s - 1u].rule < replacements[chosen - 1u].rule);
        };
        if (atFirst && earlier(startSlot[id]))
            chosen = startSlot[id];
        if (atLast && earlier(endSlot[id]))
            chosen = endSlot[id];
        return chosen;
    }
};

/// What is read of a candidate rule, kept apart from the rules so that skipping one touches little memory (a quarter
/// of a cache line): its letter map, and the length and first bytes of its literal text (but
/// for a letter map, which looks for its letters itself). Its keys need no look: a rule
/// becomes a candidate only when its key and its confirming key have appeared.
struct HotRule {
    std::uint32_t group = UINT32_MAX; // the letter map it is part of
    std::uint16_t literalSize = 0;
    bool atStart = false;
    bool atEnd = false;
    bool caseless = false; // the literal is lowered and ASCII letters compare without regard to case
    char literal[7] = {};

    /// Whether the literal may stand in text where the rule needs it.
    bool mayOccur(std::string_view text) const;
};

} // namespace

/// The compiled form of a rule list, shared by the matchers made from it: after it is built,
/// only the JIT state of its rules changes (under a lock, once per rule).
struct RuleMatcher::Table {
    std::vector<CompiledRule> rules;
    std::size_t words = 0;
    std::vector<std::uint64_t> always;
    /// Rules by key, flat: the rules of key k are keyRules[keyStart[k] .. keyStart[k + 1]),
    /// in table order. A rule with a confirming key (another pair of key characters in its
    /// literal: a text that has never held it cannot hold the literal) stands under both,
    /// with the other one beside it in keyPartners (else 0): when one appears, the rule is
    /// marked only if the other has appeared too, one bit read without a branch.
    std::vector<std::uint32_t> keyStart;
    std::vector<std::uint32_t> keyRules;
    std::vector<std::uint16_t> keyPartners;
    /// The keys no rule has, as KeyPresence bits.
    std::vector<std::uint64_t> untrackedKeys;
    std::vector<LetterMap> letterMaps;
    /// For a table whose every rule is a plain text anchored at the text's start or end (a fix
    /// list of IPA text, which has no keys to track), its rules by the first and the last byte
    /// of their literal: a rule is tried only where the text begins or ends with that byte.
    struct EdgeIndex {
        std::array<std::vector<std::uint32_t>, 256> byFirst, byLast;
    };
    std::optional<EdgeIndex> edges;
    std::vector<HotRule> hot;
    pcre2_match_context *matchContext = nullptr;
    /// Per rule: 0 until it is first searched, then 1 when the JIT compiled it, 2 when not.
    /// Compiled on first use, since most rules of a table are never reached by one word and
    /// compiling them all would slow start-up.
    std::unique_ptr<std::atomic<std::uint8_t>[]> jitState;
    /// Whether applying any rule to valid UTF-8 leaves valid UTF-8: every replacement is, and
    /// no pattern can match part of a character ("\C").
    bool keepsUtf8 = true;
    mutable std::mutex jitMutex;

    explicit Table(const RuleList &list);
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    void compile(CompiledRule &rule);
    void index(std::uint32_t ruleIndex);
    void indexKeys();
    void buildLetterMaps();
    void buildEdgeIndex();
    static LetterMap::Replacement replacementOf(std::string_view text);
    /// Whether the rule runs JIT-compiled; compiles it on its first search (and the pattern of
    /// a reduction rule or a fixed pattern before that).
    bool jitCompiled(const CompiledRule &rule) const;
};

/// One matcher's working state around a shared table.
struct RuleMatcher::Impl {
    std::shared_ptr<const Table> table;
    pcre2_match_data *matchData = nullptr;
    mutable std::vector<std::uint64_t> candidates;
    /// The bytes the last change replaced, in the text before it.
    mutable std::size_t changeFrom = 0;
    mutable std::size_t changeTo = 0;
    mutable KeyPresence presence;
    mutable std::string scratch;
    /// The longest the text may grow in the current apply().
    mutable std::size_t limit = 0;
    /// Whether the text is valid UTF-8, once looked at in the current apply().
    mutable bool utf8Known = false;
    mutable bool utf8 = false;
    /// The text as the reduction rules read it, while reductionTextRead (until it changes).
    mutable ReductionRule::Text reductionText;
    mutable bool reductionTextRead = false;

    explicit Impl(std::shared_ptr<const Table> t)
        : table(std::move(t)), matchData(pcre2_match_data_create(4, nullptr)), presence(table->untrackedKeys)
    {
        if (!matchData)
            throw std::bad_alloc();
    }
    ~Impl() { pcre2_match_data_free(matchData); }
    Impl(const Impl &) = delete;
    Impl &operator=(const Impl &) = delete;

    /// After a rule (index after) changed the text; the old text is in scratch.
    void noteChange(std::string_view text, std::size_t after) const;
    /// Makes the rules of key that come after rule `after` candidates.
    void mark(std::uint32_t key, std::size_t after) const;
    /// Makes every rule of key a candidate.
    void markAll(std::uint32_t key) const;
    /// apply() for a table with an EdgeIndex, on valid UTF-8.
    void applyAtEdges(std::string &text) const;
    /// Makes the rule of keyRules[entry] a candidate when its partner key has appeared.
    void markIfPartnered(std::uint32_t entry) const;
    bool applyLetterMap(const LetterMap &map, std::string &text) const;
    [[noreturn]] void reportGrowthInMap(const LetterMap &map, std::string text) const;
    bool applyRule(const CompiledRule &rule, std::string &text) const;
    /// Every rule in order, each found by PCRE2 alone: the index, the letter maps and the scans
    /// read whole characters, and PCRE2 has its own rules for stray bytes (no match starts or
    /// ends inside them, not even an empty one at the text's start or end).
    void applyInOrder(std::string &text) const;
    bool applyPlain(const CompiledRule &rule, std::string &text) const;
    /// pcre2Only: every match found by PCRE2 itself (text with stray bytes).
    bool applyRegex(const CompiledRule &rule, std::string &text, bool pcre2Only = false) const;
    /// One PCRE2 match from start: the leftmost match at or after it (at it for an anchored rule).
    int match(const CompiledRule &rule, std::string_view text, std::size_t start) const;
    /// The leftmost match at or after start, into found (first and end byte); the PCRE2
    /// result code.
    int search(const CompiledRule &rule, std::string_view text, std::size_t start,
               std::pair<std::size_t, std::size_t> &found) const;
    /// match(), for an anchored rule tried at each occurrence of its leading text instead.
    int searchWithPcre2(const CompiledRule &rule, std::string_view text, std::size_t start) const;
    /// search() by PCRE2 alone: no scans and no shortcut from the required text.
    int searchByPcre2Only(const CompiledRule &rule, std::string_view text, std::size_t start,
                          std::pair<std::size_t, std::size_t> &found) const;
    /// search() for a rule with a FixedPattern, on valid UTF-8.
    int searchFixed(const CompiledRule &rule, std::string_view text, std::size_t start,
                    std::pair<std::size_t, std::size_t> &found) const;
    /// Whether text is valid UTF-8; looked at once per apply() when the rules keep it so.
    bool isUtf8(std::string_view text) const;
};

namespace {

[[noreturn]] void throwRunaway(const CompiledRule &rule, const std::string &why)
{
    throw RuleError(rule.line, "Правило в строке " + std::to_string(rule.line) + " («" + rule.pattern +
                                   "») остановлено: " + why);
}

[[noreturn]] void throwGrowth(const CompiledRule &rule, std::size_t limit)
{
    throwRunaway(rule, "текст вырос больше допустимого (" + std::to_string(limit) + " байт)");
}

} // namespace

std::size_t RuleMatcher::textLimit(std::size_t inputSize)
{
    return std::max(inputSize * kGrowthFactor, kTextFloor);
}

namespace {

pcre2_code *compilePattern(const std::string &translated, bool anchored, int &errorCode)
{
    PCRE2_SIZE errorOffset = 0;
    return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(),
                         PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY | (anchored ? PCRE2_ANCHORED : 0),
                         &errorCode, &errorOffset, nullptr);
}

} // namespace

void RuleMatcher::Table::compile(CompiledRule &rule)
{
    if (isPlainLiteral(rule.pattern, rule.literal, rule.atStart, rule.atEnd)) {
        rule.plain = true;
        rule.plainCaseless = hasAsciiLetter(rule.literal);
        if (rule.plainCaseless)
            rule.literal = asciiLowered(rule.literal);
    } else if ((rule.reduction = ReductionRule::recognise(rule.pattern))) {
        // A shape known to compile: left to PCRE2 only for a text the scan does not take.
        rule.literal = rule.reduction->letters();
    } else {
        const std::string translated = asciiCaseless(rule.pattern);
        rule.lead = leadingText(translated);
        rule.fixed = FixedPattern::parse(translated);
        int errorCode = 0;
        // A fixed pattern is valid syntax: compiled only when a text needs PCRE2.
        if (!rule.fixed && !(rule.code = compilePattern(translated, !rule.lead.empty(), errorCode))) {
            rule.error = "Ошибка в правиле, строка " + std::to_string(rule.line) + ": «" + rule.pattern +
                         "»: " + pcre2Message(errorCode);
            return;
        }
        const RequiredText required = requiredText(translated);
        rule.literal = required.literal;
        rule.literalAtStart = required.atStart;
        rule.literalAtEnd = required.atEnd;
    }
    for (std::size_t i = 0; i < rule.replacement.size();)
        rule.writes.set(keyId(decode(rule.replacement, i)));
}

void RuleMatcher::Table::index(std::uint32_t ruleIndex)
{
    CompiledRule &rule = rules[ruleIndex];
    const bool usable = !rule.literal.empty() && rule.error.empty();
    std::size_t i = 0;
    const std::size_t first = usable ? keyId(decode(rule.literal, i)) : 0;
    const std::uint32_t better = usable ? selectiveKey(rule.literal) : 0;
    if (first == 0 && better == 0) {
        always[ruleIndex / 64] |= std::uint64_t{1} << (ruleIndex % 64);
        return;
    }
    rule.hasKey = true;
    if (first == 0) { // the literal starts with IPA text ("ˈɛ#фе"): a pair of letters in it
        rule.key = better;
        rule.confirmKey = confirmingKey(rule.literal, rule.key);
        return;
    }
    const std::size_t afterFirst = i;
    const std::size_t second = i < rule.literal.size() ? keyId(decode(rule.literal, i)) : 0;
    rule.key = static_cast<std::uint32_t>(second == 0 ? first : KeyPresence::kSingles + first * kKeyIds + second);
    rule.literalIsKey = (second == 0 ? afterFirst : i) == rule.literal.size();
    if (better != 0)
        rule.key = better;
    rule.confirmKey = confirmingKey(rule.literal, rule.key);
}

void RuleMatcher::Table::indexKeys()
{
    keyStart.assign(KeyPresence::kSize + 1, 0);
    for (const CompiledRule &rule : rules) {
        if (!rule.hasKey)
            continue;
        ++keyStart[rule.key + 1];
        if (rule.confirmKey != 0)
            ++keyStart[rule.confirmKey + 1];
    }
    untrackedKeys.assign((KeyPresence::kSize + 63) / 64, 0);
    for (std::size_t k = 0; k < KeyPresence::kSize; ++k)
        if (keyStart[k + 1] == 0)
            untrackedKeys[k / 64] |= std::uint64_t{1} << (k % 64);
    for (std::size_t k = 0; k < KeyPresence::kSize; ++k)
        keyStart[k + 1] += keyStart[k];
    keyRules.assign(keyStart.back(), 0);
    keyPartners.assign(keyStart.back(), 0);
    std::vector<std::uint32_t> next(keyStart.begin(), keyStart.end() - 1);
    auto place = [&](std::uint32_t key, std::uint32_t r, std::uint32_t partner) {
        keyRules[next[key]] = r;
        keyPartners[next[key]++] = static_cast<std::uint16_t>(partner);
    };
    for (std::uint32_t r = 0; r < rules.size(); ++r) {
        if (!rules[r].hasKey)
            continue;
        place(rules[r].key, r, rules[r].confirmKey);
        if (rules[r].confirmKey != 0)
            place(rules[r].confirmKey, r, rules[r].key);
    }
}

inline void RuleMatcher::Impl::markIfPartnered(std::uint32_t entry) const
{
    const std::uint32_t r = table->keyRules[entry];
    const std::uint16_t partner = table->keyPartners[entry];
    const std::uint64_t ready = partner == 0 || presence.has(partner);
    candidates[r / 64] |= ready << (r % 64);
}

void RuleMatcher::Impl::mark(std::uint32_t key, std::size_t after) const
{
    // A key's rules are in table order: those after `after` are the last ones.
    const std::uint32_t first = table->keyStart[key];
    for (std::uint32_t i = table->keyStart[key + 1]; i > first && table->keyRules[i - 1] > after; --i)
        markIfPartnered(i - 1);
}

void RuleMatcher::Impl::markAll(std::uint32_t key) const
{
    for (std::uint32_t i = table->keyStart[key]; i < table->keyStart[key + 1]; ++i)
        markIfPartnered(i);
}

void RuleMatcher::Impl::noteChange(std::string_view text, std::size_t after) const
{
    presence.added(text, changeFrom, changeTo + text.size() - scratch.size(),
                   [&](std::uint32_t key) { mark(key, after); });
}

bool RuleMatcher::Impl::applyPlain(const CompiledRule &rule, std::string &text) const
{
    const std::string &lit = rule.literal;
    const bool caseless = rule.plainCaseless;
    auto find = [&](std::size_t from) {
        return caseless ? findCaseless(text, lit, from) : findLiteral(text, lit, from);
    };
    if (rule.atStart || rule.atEnd) {
        if (text.size() < lit.size() || (rule.atStart && rule.atEnd && text.size() != lit.size()))
            return false;
        const std::size_t at = rule.atStart ? 0 : text.size() - lit.size();
        if (!equalsAt(text, at, lit))
            return false;
        scratch.assign(text, 0, at);
        scratch += rule.replacement;
        scratch.append(text, at + lit.size());
        if (scratch.size() > limit)
            throwGrowth(rule, limit);
        text.swap(scratch);
        changeFrom = at;
        changeTo = at + lit.size();
        return true;
    }
    std::size_t at = find(0);
    if (at == std::string::npos)
        return false;
    scratch.clear();
    changeFrom = at;
    std::size_t copied = 0;
    for (; at != std::string::npos; at = find(copied)) {
        scratch.append(text, copied, at - copied);
        scratch += rule.replacement;
        if (scratch.size() > limit)
            throwGrowth(rule, limit);
        copied = at + lit.size();
    }
    changeTo = copied;
    scratch.append(text, copied);
    if (scratch.size() > limit)
        throwGrowth(rule, limit);
    text.swap(scratch);
    return true;
}

int RuleMatcher::Impl::match(const CompiledRule &rule, std::string_view text, std::size_t start) const
{
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    pcre2_match_context *context = table->matchContext;
    return table->jitCompiled(rule) ? pcre2_jit_match(rule.code, subject, text.size(), start, 0, matchData, context)
                                    : pcre2_match(rule.code, subject, text.size(), start, 0, matchData, context);
}

int RuleMatcher::Impl::search(const CompiledRule &rule, std::string_view text, std::size_t start,
                              std::pair<std::size_t, std::size_t> &found) const
{
    if (rule.reduction && text.size() <= ReductionRule::kLongestText && isUtf8(text)) {
        if (!reductionTextRead) {
            reductionText.read(text);
            reductionTextRead = true;
        }
        const auto hit = rule.reduction->find(reductionText, text, start);
        if (!hit)
            return PCRE2_ERROR_NOMATCH;
        found = *hit;
        return 1;
    }
    if (rule.fixed && isUtf8(text))
        return searchFixed(rule, text, start, found);
    const int rc = searchWithPcre2(rule, text, start);
    if (rc >= 0) {
        const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(matchData);
        found = {ovector[0], ovector[1]};
    }
    return rc;
}

int RuleMatcher::Impl::searchFixed(const CompiledRule &rule, std::string_view text, std::size_t start,
                                   std::pair<std::size_t, std::size_t> &found) const
{
    auto tryAt = [&](std::size_t at) {
        const auto end = rule.fixed->matchAt(text, at);
        if (end)
            found = {at, *end};
        return end.has_value();
    };
    if (!rule.lead.empty()) { // every match begins where the leading text stands
        for (std::size_t at = findLiteral(text, rule.lead, start); at != std::string_view::npos;
             at = findLiteral(text, rule.lead, at + 1))
            if (tryAt(at))
                return 1;
        return PCRE2_ERROR_NOMATCH;
    }
    for (std::size_t at = start; at < text.size(); at += characterRun(text, at))
        if (tryAt(at))
            return 1;
    return PCRE2_ERROR_NOMATCH;
}

bool RuleMatcher::Impl::isUtf8(std::string_view text) const
{
    if (!utf8Known || !table->keepsUtf8) {
        utf8 = utf8::findInvalid(text) == std::string_view::npos;
        utf8Known = true;
    }
    return utf8;
}

int RuleMatcher::Impl::searchWithPcre2(const CompiledRule &rule, std::string_view text, std::size_t start) const
{
    if (rule.lead.empty()) {
        // A match tried at p holds the required literal no earlier than p - its length
        // (look-behind text is part of it at most up to p).
        const std::size_t size = rule.literal.size();
        if (start > 0 && size > 0 && findLiteral(text, rule.literal, start - std::min(start, size)) == std::string_view::npos)
            return PCRE2_ERROR_NOMATCH;
        return match(rule, text, start);
    }
    for (std::size_t at = findLiteral(text, rule.lead, start); at != std::string_view::npos;
         at = findLiteral(text, rule.lead, at + 1))
        if (const int rc = match(rule, text, at); rc != PCRE2_ERROR_NOMATCH)
            return rc;
    return PCRE2_ERROR_NOMATCH;
}

int RuleMatcher::Impl::searchByPcre2Only(const CompiledRule &rule, std::string_view text, std::size_t start,
                                         std::pair<std::size_t, std::size_t> &found) const
{
    const int rc = rule.lead.empty() ? match(rule, text, start) : searchWithPcre2(rule, text, start);
    if (rc >= 0) {
        const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(matchData);
        found = {ovector[0], ovector[1]};
    }
    return rc;
}

bool RuleMatcher::Impl::applyRegex(const CompiledRule &rule, std::string &text, bool pcre2Only) const
{
    bool changed = false;
    std::size_t copied = 0;
    std::size_t start = 0;
    std::pair<std::size_t, std::size_t> found;
    while (start <= text.size()) {
        const int rc = pcre2Only ? searchByPcre2Only(rule, text, start, found) : search(rule, text, start, found);
        if (rc == PCRE2_ERROR_NOMATCH)
            break;
        if (rc < 0) {
            const bool runaway = rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT ||
                                 rc == PCRE2_ERROR_HEAPLIMIT;
            if (runaway)
                throwRunaway(rule, "слишком долгий перебор при сопоставлении (" + pcre2Message(rc) + ")");
            throw RuleError(rule.line, "Правило в строке " + std::to_string(rule.line) + " («" + rule.pattern +
                                           "») не применено (" + pcre2Message(rc) + ")");
        }
        const std::size_t matchStart = found.first;
        const std::size_t matchEnd = std::max(found.second, matchStart);
        if (!changed) {
            scratch.clear();
            changed = true;
            changeFrom = matchStart;
        }
        changeTo = matchEnd;
        scratch.append(text, copied, matchStart - copied);
        scratch += rule.replacement;
        if (scratch.size() > limit)
            throwGrowth(rule, limit);
        copied = matchEnd;
        if (matchEnd > matchStart) {
            start = matchEnd;
            continue;
        }
        if (matchEnd >= text.size())
            break;
        const std::size_t next = matchEnd + characterRun(text, matchEnd);
        scratch.append(text, copied, next - copied);
        copied = next;
        start = next;
    }
    if (!changed)
        return false;
    scratch.append(text, copied);
    if (scratch.size() > limit)
        throwGrowth(rule, limit);
    text.swap(scratch);
    return true;
}

bool HotRule::mayOccur(std::string_view text) const
{
    if (literalSize == 0)
        return true;
    if (text.size() < literalSize)
        return false;
    const std::string_view prefix(literal, std::min<std::size_t>(literalSize, sizeof literal));
    auto standsAt = [&](std::size_t at) { return caseless ? equalsAt(text, at, prefix) : literalAt(text, at, prefix); };
    if (atStart)
        return standsAt(0);
    if (atEnd)
        return standsAt(text.size() - literalSize);
    return (caseless ? findCaseless(text, prefix, 0) : findLiteral(text, prefix)) != std::string_view::npos;
}

bool RuleMatcher::Impl::applyRule(const CompiledRule &rule, std::string &text) const
{
    if (!rule.error.empty())
        throw RuleError(rule.line, rule.error);
    return rule.plain ? applyPlain(rule, text) : applyRegex(rule, text);
}

void RuleMatcher::Impl::applyInOrder(std::string &text) const
{
    for (const CompiledRule &rule : table->rules) {
        if (!rule.error.empty())
            throw RuleError(rule.line, rule.error);
        if (applyRegex(rule, text, true))
            reductionTextRead = false;
    }
}

void RuleMatcher::Table::buildLetterMaps()
{
    auto oneLetter = [](const CompiledRule &r) {
        return r.plain && !(r.atStart && r.atEnd) && r.hasKey && r.literalIsKey && r.key < KeyPresence::kSingles;
    };
    for (std::size_t i = 0; i < rules.size();) {
        std::size_t j = i;
        std::bitset<kKeyIds> everywhere, atStart, atEnd; // the letters the run so far replaces, and where
        std::bitset<kKeyIds> written;                     // what its replacements may hold
        bool removes = false;                             // a replacement so far is empty
        auto joins = [&](const CompiledRule &r) {
            if (!oneLetter(r) || everywhere[r.key] || written[r.key])
                return false;
            if (r.atStart || r.atEnd)
                return !removes && !(r.atStart ? atStart : atEnd)[r.key];
            return true;
        };
        for (; j < rules.size() && j - i < UINT8_MAX && joins(rules[j]); ++j) { // a slot holds 255
            (rules[j].atStart ? atStart : rules[j].atEnd ? atEnd : everywhere).set(rules[j].key);
            written |= rules[j].writes;
            removes = removes || rules[j].replacement.empty();
        }
        if (j - i >= 2) {
            LetterMap &map = letterMaps.emplace_back();
            map.first = i;
            map.last = j - 1;
            for (std::size_t k = i; k < j; ++k) {
                map.replacements.push_back(replacementOf(rules[k].replacement));
                map.replacements.back().rule = k;
                auto &slots = rules[k].atStart ? map.startSlot : rules[k].atEnd ? map.endSlot : map.slot;
                slots[rules[k].key] = static_cast<std::uint8_t>(map.replacements.size());
                const auto lead = static_cast<unsigned char>(rules[k].literal[0]);
                map.leads[lead] = true;
                map.onlyCyrillic = map.onlyCyrillic && (lead & 0xFE) == 0xD0;
                rules[k].group = letterMaps.size() - 1;
            }
        }
        i = std::max(j, i + 1);
    }
}

void RuleMatcher::Table::buildEdgeIndex()
{
    auto anchored = [](const CompiledRule &r) {
        return r.plain && (r.atStart || r.atEnd) && !r.literal.empty() && r.error.empty();
    };
    if (rules.empty() || !std::all_of(rules.begin(), rules.end(), anchored))
        return;
    EdgeIndex &index = edges.emplace();
    for (std::uint32_t r = 0; r < rules.size(); ++r) {
        const CompiledRule &rule = rules[r];
        auto &byByte = rule.atStart ? index.byFirst : index.byLast;
        const char edge = rule.atStart ? rule.literal.front() : rule.literal.back();
        byByte[static_cast<unsigned char>(edge)].push_back(r);
        // A caseless literal is lowered: its ASCII letter stands in either case in the text.
        if (rule.plainCaseless && edge >= 'a' && edge <= 'z')
            byByte[static_cast<unsigned char>(edge - 'a' + 'A')].push_back(r);
    }
}

void RuleMatcher::Impl::applyAtEdges(std::string &text) const
{
    const Table::EdgeIndex &index = *table->edges;
    auto firstFrom = [](const std::vector<std::uint32_t> &list, std::uint32_t from) {
        const auto it = std::lower_bound(list.begin(), list.end(), from);
        return it == list.end() ? UINT32_MAX : *it;
    };
    for (std::uint32_t next = 0; !text.empty();) {
        const std::uint32_t r = std::min(firstFrom(index.byFirst[static_cast<unsigned char>(text.front())], next),
                                         firstFrom(index.byLast[static_cast<unsigned char>(text.back())], next));
        if (r == UINT32_MAX)
            return;
        applyPlain(table->rules[r], text);
        next = r + 1;
    }
}

LetterMap::Replacement RuleMatcher::Table::replacementOf(std::string_view text)
{
    LetterMap::Replacement r{text, {}, 0, 0};
    KeyPresence::forEachKey(text, [&](std::uint32_t key) { r.keys.push_back(key); });
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t i = 0, length = 1; i < text.size(); i += length) {
        const std::size_t id = keyAt(bytes, i, text.size(), length);
        if (i == 0)
            r.firstId = id;
        r.lastId = id;
    }
    return r;
}

/// Rewrites every letter of the map in one pass, and notes for the rules after the map the
/// keys that appeared: those inside each replacement and the pairs across its edges.
namespace {

/// The first byte at or after bytes[i] that begins a Cyrillic letter (0xD0 or 0xD1), or n;
/// eight bytes at a time.
std::size_t nextCyrillicLead(const unsigned char *bytes, std::size_t i, std::size_t n)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t v;
            std::memcpy(&v, bytes + i, 8);
            const std::uint64_t x = (v & 0xFEFEFEFEFEFEFEFE) ^ 0xD0D0D0D0D0D0D0D0; // zero where a lead is
            if (const std::uint64_t found = (x - ones) & ~x & highs)
                return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    while (i < n && (bytes[i] & 0xFE) != 0xD0)
        ++i;
    return i;
}

/// The key id of the character that ends just before bytes[i] (0 at the start).
std::size_t keyBefore(const unsigned char *bytes, std::size_t i, std::size_t n)
{
    if (i == 0)
        return 0;
    std::size_t k = i - 1;
    while (k > 0 && i - k < 4 && (bytes[k] & 0xC0) == 0x80)
        --k;
    std::size_t length = 1;
    const std::size_t id = keyAt(bytes, k, n, length);
    return k + length == i ? id : 0; // else a stray continuation byte
}

} // namespace

/// Rewrites every letter of the map in one pass, skipping the bytes no such letter begins
/// with, and notes for the rules after the map the keys that appeared: those inside each
/// replacement and the pairs across its edges.
bool RuleMatcher::Impl::applyLetterMap(const LetterMap &map, std::string &text) const
{
    const std::size_t n = text.size();
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    auto appeared = [&](std::uint32_t key) { mark(key, map.last); };
    bool changed = false;
    std::size_t copied = 0;     // the text before this offset is in scratch
    std::size_t previousId = 0; // key id of the last character written, when copied is where we are
    for (std::size_t i = 0;; ) {
        if (map.onlyCyrillic)
            i = nextCyrillicLead(bytes, i, n);
        while (i < n && !map.leads[bytes[i]])
            ++i;
        if (i >= n)
            break;
        std::size_t length = 1;
        const std::size_t id = keyAt(bytes, i, n, length);
        const std::uint8_t slot = map.slotAt(id, i == 0, i + length == n);
        if (slot == 0) {
            i += length;
            continue;
        }
        const LetterMap::Replacement &replacement = map.replacements[slot - 1u];
        const std::size_t leftId = changed && copied == i ? previousId : keyBefore(bytes, i, n);
        if (!changed)
            scratch.clear();
        changed = true;
        scratch.append(text, copied, i - copied);
        scratch += replacement.text;
        if (scratch.size() > limit)
            reportGrowthInMap(map, text);
        i += length;
        copied = i;
        for (const std::uint32_t key : replacement.keys)
            presence.note(key, appeared);
        if (!replacement.text.empty() && leftId != 0 && replacement.firstId != 0)
            presence.notePair(leftId, replacement.firstId, appeared);
        previousId = replacement.text.empty() ? leftId : replacement.lastId;
        if (i < n && previousId != 0) { // the next character, when the map keeps it
            std::size_t nextLength = 1;
            const std::size_t nextId = keyAt(bytes, i, n, nextLength);
            if (nextId != 0 && map.slotAt(nextId, false, i + nextLength == n) == 0)
                presence.notePair(previousId, nextId, appeared);
        }
    }
    if (!changed)
        return false;
    scratch.append(text, copied);
    if (scratch.size() > limit)
        reportGrowthInMap(map, text);
    text.swap(scratch);
    return true;
}

/// The run made the text too long: one of its rules did, applied alone in its turn.
void RuleMatcher::Impl::reportGrowthInMap(const LetterMap &map, std::string text) const
{
    for (std::size_t r = map.first; r <= map.last; ++r)
        applyPlain(table->rules[r], text); // throws at the rule that passes the limit
    throwGrowth(table->rules[map.last], limit);
}

RuleMatcher::RuleMatcher() : RuleMatcher(RuleList{}) {}

RuleMatcher::Table::Table(const RuleList &list)
{
    rules.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (const auto entry = list.entry(i)) {
            CompiledRule rule;
            rule.line = i + 1;
            rule.pattern = std::string(entry->pattern);
            rule.replacement = std::string(entry->replacement);
            rules.push_back(std::move(rule));
        }
    }
    words = (rules.size() + 63) / 64;
    always.assign(words, 0);
    for (std::uint32_t r = 0; r < rules.size(); ++r) {
        compile(rules[r]);
        index(r);
    }
    indexKeys();
    buildLetterMaps();
    buildEdgeIndex();
    for (const CompiledRule &rule : rules)
        keepsUtf8 = keepsUtf8 && utf8::findInvalid(rule.replacement) == std::string::npos &&
                    rule.pattern.find("\\C") == std::string::npos;
    for (const CompiledRule &rule : rules) {
        HotRule h;
        h.group = rule.group == SIZE_MAX ? UINT32_MAX : static_cast<std::uint32_t>(rule.group);
        if (rule.group == SIZE_MAX && rule.error.empty() && rule.literal.size() <= UINT16_MAX) {
            h.atStart = rule.plain ? rule.atStart : rule.literalAtStart;
            h.atEnd = rule.plain ? rule.atEnd : rule.literalAtEnd;
            h.caseless = rule.plainCaseless;
            h.literalSize = static_cast<std::uint16_t>(rule.literal.size());
            rule.literal.copy(h.literal, sizeof h.literal);
        }
        hot.push_back(h);
    }
    jitState = std::make_unique<std::atomic<std::uint8_t>[]>(rules.size());
    matchContext = pcre2_match_context_create(nullptr);
    if (!matchContext)
        throw std::bad_alloc();
    pcre2_set_match_limit(matchContext, kMatchLimit);
    pcre2_set_depth_limit(matchContext, kRuleDepthLimit);
}

RuleMatcher::Table::~Table()
{
    for (CompiledRule &r : rules)
        pcre2_code_free(r.code);
    pcre2_match_context_free(matchContext);
}

bool RuleMatcher::Table::jitCompiled(const CompiledRule &rule) const
{
    std::atomic<std::uint8_t> &state = jitState[static_cast<std::size_t>(&rule - rules.data())];
    if (const std::uint8_t known = state.load(std::memory_order_acquire); known != 0)
        return known == 1;
    const std::lock_guard lock(jitMutex);
    if (state.load(std::memory_order_relaxed) == 0) {
        int errorCode = 0;
        if (!rule.code && !(rule.code = compilePattern(asciiCaseless(rule.pattern), !rule.lead.empty(), errorCode)))
            throw RuleError(rule.line, "Правило в строке " + std::to_string(rule.line) + " («" + rule.pattern +
                                           "») не применено (" + pcre2Message(errorCode) + ")");
        state.store(pcre2_jit_compile(rule.code, PCRE2_JIT_COMPLETE) == 0 ? 1 : 2, std::memory_order_release);
    }
    return state.load(std::memory_order_relaxed) == 1;
}

RuleMatcher::RuleMatcher(const RuleList &list) : impl_(std::make_shared<Impl>(std::make_shared<const Table>(list))) {}

RuleMatcher::~RuleMatcher() = default;
RuleMatcher::RuleMatcher(const RuleMatcher &) = default;
RuleMatcher &RuleMatcher::operator=(const RuleMatcher &) = default;
RuleMatcher::RuleMatcher(RuleMatcher &&) noexcept = default;
RuleMatcher &RuleMatcher::operator=(RuleMatcher &&) noexcept = default;

std::size_t RuleMatcher::ruleCount() const { return impl_->table->rules.size(); }

RuleMatcher RuleMatcher::workerCopy() const
{
    RuleMatcher copy(*this);
    copy.impl_ = std::make_shared<Impl>(impl_->table);
    return copy;
}

bool RuleMatcher::keepsUtf8() const { return impl_->table->keepsUtf8; }

void RuleMatcher::apply(std::string &text, Input input) const
{
    const Impl &m = *impl_;
    const Table &t = *m.table;
    m.limit = textLimit(text.size());
    m.utf8Known = input == Input::ValidUtf8;
    m.utf8 = m.utf8Known;
    m.reductionTextRead = false;
    if (!m.isUtf8(text)) { // stray bytes: PCRE2 passes over them, so the plain way decides
        m.applyInOrder(text);
        return;
    }
    if (t.edges) {
        m.applyAtEdges(text);
        return;
    }
    m.candidates = t.always;
    const bool keyed = !t.keyRules.empty(); // a fix list of IPA text has no keys to track
    if (keyed)
        m.presence.reset(text, [&](std::uint32_t key) { m.markAll(key); });
    for (std::size_t w = 0; w < t.words; ++w) {
        while (m.candidates[w] != 0) {
            const std::size_t bit = static_cast<std::size_t>(std::countr_zero(m.candidates[w]));
            m.candidates[w] &= m.candidates[w] - 1;
            const std::size_t r = w * 64 + bit;
            const HotRule &hot = t.hot[r];
            if (!hot.mayOccur(text))
                continue;
            if (hot.group != UINT32_MAX) {
                const LetterMap &map = t.letterMaps[hot.group];
                for (std::size_t k = w; k <= map.last / 64; ++k)
                    m.candidates[k] &= k < map.last / 64 ? 0 : ~std::uint64_t{0} << (map.last % 64) << 1;
                if (m.applyLetterMap(map, text))
                    m.reductionTextRead = false;
                continue;
            }
            if (m.applyRule(t.rules[r], text)) {
                m.reductionTextRead = false;
                if (keyed)
                    m.noteChange(text, r);
            }
        }
    }
}

} // namespace lexorama::phonetics
