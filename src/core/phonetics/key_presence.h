#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace lexorama::phonetics {

// The rule matcher's index of which letters and letter pairs the text holds. A rule is
// indexed by the first one or two characters of the literal text it needs (its key).

/// Small ids for the characters rule literals are made of: Cyrillic U+0400..U+045F, the
/// hyphen, "#" (the edge of a rewritten fragment), the blank and the grave accent; 0 for
/// every other character.
inline constexpr std::size_t kKeyIds = 101;

constexpr std::size_t keyId(char32_t c)
{
    if (c >= 0x400 && c < 0x460)
        return c - 0x400 + 1;
    switch (c) {
    case U'-': return 97;
    case U'#': return 98;
    case U' ': return 99;
    case U'`': return 100;
    default: return 0;
    }
}

/// Bytes of the UTF-8 character at bytes[i] (1 for a byte that does not start a whole one).
inline std::size_t sequenceLength(const unsigned char *bytes, std::size_t i, std::size_t n)
{
    const unsigned char b = bytes[i];
    if (b < 0x80)
        return 1;
    const std::size_t length = b < 0xC2 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF5 ? 4 : 1;
    if (i + length > n)
        return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((bytes[i + k] & 0xC0) != 0x80)
            return 1;
    return length;
}

/// keyId of every ASCII character.
inline constexpr auto kAsciiKeyIds = [] {
    std::array<std::uint8_t, 128> ids{};
    for (char32_t c = 0; c < 128; ++c)
        ids[c] = static_cast<std::uint8_t>(keyId(c));
    return ids;
}();

/// The key id of the character at bytes[i] and its length in bytes.
inline std::size_t keyAt(const unsigned char *bytes, std::size_t i, std::size_t n, std::size_t &length)
{
    const unsigned char b = bytes[i];
    if (b < 0x80) {
        length = 1;
        return kAsciiKeyIds[b];
    }
    if ((b == 0xD0 || b == 0xD1) && i + 1 < n && (bytes[i + 1] & 0xC0) == 0x80) {
        length = 2;
        const std::size_t offset = ((b & 1u) << 6) | (bytes[i + 1] & 0x3Fu); // from U+0400
        return offset < 0x60 ? offset + 1 : 0;
    }
    length = sequenceLength(bytes, i, n);
    return 0;
}

/// Which keys (a character of the key set, or a pair of adjacent ones) the text being
/// rewritten has held since it was set: every key it holds is among them, and a rule whose
/// key is not is skipped without looking at the text. A key a change removes stays noted
/// (finding out would mean recounting what the change replaced); the rule's literal check
/// then skips it.
class KeyPresence {
public:
    static constexpr std::size_t kSingles = kKeyIds;
    static constexpr std::size_t kSize = kKeyIds + kKeyIds * kKeyIds;

    KeyPresence() : KeyPresence(std::vector<std::uint64_t>((kSize + 63) / 64, 0)) {}
    /// Keys whose bit is set in untracked (kSize bits) are not followed: no rule looks for
    /// them, so they count as seen from the start and noting one costs a single test.
    explicit KeyPresence(std::vector<std::uint64_t> untracked) : bits_(untracked), untracked_(std::move(untracked)) {}

    bool has(std::uint32_t key) const { return (bits_[key / 64] >> (key % 64)) & 1u; }

    /// Starts over with a new text; appeared(key) is called for every key in it.
    template <typename F>
    void reset(std::string_view text, F &&appeared)
    {
        for (const std::uint32_t key : touched_)
            bits_[key / 64] = untracked_[key / 64];
        touched_.clear();
        added(text, 0, text.size(), appeared);
    }

    /// The bytes [from, to) of text were just written (the rest of the text was there
    /// before); appeared(key) is called for every key not noted yet that they bring: the
    /// characters that start in [from, to) and the pairs whose second character starts in
    /// [from, to].
    template <typename F>
    void added(std::string_view text, std::size_t from, std::size_t to, F &&appeared)
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
        const std::size_t n = text.size();
        std::size_t pos = from;
        if (pos > 0) {
            --pos;
            while (pos > 0 && (bytes[pos] & 0xC0) == 0x80)
                --pos;
        }
        std::size_t previous = 0;
        while (pos < n && pos <= to) {
            std::size_t length = 1;
            const std::size_t id = keyAt(bytes, pos, n, length);
            if (pos >= from && id != 0) {
                if (pos < to)
                    note(static_cast<std::uint32_t>(id), appeared);
                if (previous != 0)
                    note(static_cast<std::uint32_t>(kSingles + previous * kKeyIds + id), appeared);
            }
            previous = id;
            pos += length;
        }
    }

    /// Calls f(key) for every character of the key set in text and every pair of adjacent
    /// ones, repeats included.
    template <typename F>
    static void forEachKey(std::string_view text, F &&f)
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
        std::size_t previous = 0;
        for (std::size_t pos = 0, length = 1; pos < text.size(); pos += length) {
            const std::size_t id = keyAt(bytes, pos, text.size(), length);
            if (id != 0) {
                f(static_cast<std::uint32_t>(id));
                if (previous != 0)
                    f(static_cast<std::uint32_t>(kSingles + previous * kKeyIds + id));
            }
            previous = id;
        }
    }

    /// Notes one key; appeared(key) is called when it is new.
    template <typename F>
    void note(std::uint32_t key, F &&appeared)
    {
        std::uint64_t &word = bits_[key / 64];
        const std::uint64_t bit = std::uint64_t{1} << (key % 64);
        if (word & bit)
            return;
        if (word == untracked_[key / 64])
            touched_.push_back(key);
        word |= bit;
        appeared(key);
    }

    /// Notes the pair of the characters with key ids first and second.
    template <typename F>
    void notePair(std::size_t first, std::size_t second, F &&appeared)
    {
        note(static_cast<std::uint32_t>(kSingles + first * kKeyIds + second), appeared);
    }

private:

    std::vector<std::uint64_t> bits_;
    std::vector<std::uint64_t> untracked_;
    std::vector<std::uint32_t> touched_; // a key of every word of bits_ that a note changed
};

} // namespace lexorama::phonetics
