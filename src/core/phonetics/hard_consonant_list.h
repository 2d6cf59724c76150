#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::phonetics {

/// A decision list of the letter contexts where a paired consonant before е stays hard in a
/// loanword (компьютер, тендер), learned from the hand-checked loanword list and stored as data
/// (resources/phonetics/hard_consonants.txt, made by generators/phonetics/hard_consonant_list.py).
///
/// A line of the data is "before chunk after decision": the chunk is the consonant and its е as
/// written (Е stressed), before and after are up to three lower-case letters around it, "<" and
/// ">" marking the start and the end of the word, "." standing for none; the decision is H
/// (hard) or S (soft). For each consonant + е of a word the contexts are tried from the widest
/// (most letters in all; of equal width, more letters before first): the first one listed
/// decides; none listed means soft. A word is read on its own: any character that is not a
/// Russian letter ends it.
class HardConsonantList {
public:
    /// The list made from the data text, or nothing with error set to "строка N: …".
    static std::optional<HardConsonantList> fromText(std::string_view text, std::string &error);

    /// The built-in list, read on first use.
    static const std::shared_ptr<const HardConsonantList> &builtIn();

    /// Rewrites, in a text prepared for the rule table, every paired consonant + е the list
    /// decides hard as the fragment a rule of the table would write ("#tˈɛ#", unstressed "#tᵻ#";
    /// a doubled consonant reads once). Decisions are made on the text as given.
    void apply(std::string &text) const;

    std::size_t size() const { return size_; }

private:
    /// Whether the consonant + е whose е starts at byte pos is decided hard.
    bool isHard(std::string_view text, std::size_t pos) const;
    /// The decision stored for a context packed into a number (see the .cpp), if any.
    std::optional<bool> find(std::uint64_t context) const;
    void insert(std::uint64_t context, bool hard);

    // An open-addressing hash table: the run-time piece looks up to sixteen contexts for each
    // consonant + е of every word, so a lookup must cost a few nanoseconds.
    std::vector<std::uint64_t> slots_; // packed context + 1, or 0 for an empty slot
    std::vector<bool> hard_;
    /// One bit per hash of the hard contexts: a chunk none of whose contexts has its bit set
    /// reads soft without a look into the slots (which do not stay in the nearest cache).
    std::vector<std::uint64_t> hardPresent_;
    std::size_t size_ = 0;
    // For each kind of chunk (consonant code and stress, see the .cpp), a bit for each shape
    // (letters before and after) the list has: the other shapes are not looked up.
    std::array<std::uint16_t, 72> shapes_{};
};

} // namespace lexorama::phonetics
