#pragma once

#include "wordforms/sclon_forms.h"

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lexorama::wordforms {

/// Every spelling of the word-form dictionary, found by the form without its stress: an
/// open-addressing hash whose keys are the forms lower-cased, with "ё" read as "е" and the
/// marks "'" and "`" left out; each key's distinct spellings are chained in dictionary order
/// (the forms of every line, not only the first line of a lemma). Entries point into the
/// dictionary's text, so the dictionary must outlive the index.
class StressIndex {
public:
    StressIndex() = default;
    /// Indexes every form of the dictionary. When stop turns true the build ends early,
    /// leaving an empty index (the module is being destroyed).
    explicit StressIndex(const SclonForms &forms, const std::atomic<bool> *stop = nullptr);

    /// The dictionary's spellings of a form (Windows-1251, any case, no stress marks), as the
    /// dictionary writes them (Windows-1251, "'" and "`"), in dictionary order.
    std::vector<std::string_view> spellings(std::string_view formCp1251) const;

    /// Distinct spellings indexed.
    std::size_t size() const { return entries_.size(); }
    /// Bytes this object holds on the heap (the dictionary's text is not counted).
    std::size_t bytesHeld() const;

    /// The key byte of a Windows-1251 byte: lower case, "ё" as "е"; 0 for the stress marks,
    /// which keys leave out.
    static unsigned char keyByte(unsigned char byte);

private:
    // A spelling: its line and its place in it. Lines are a few kilobytes long at most; a form
    // that starts beyond 64 KiB of its line is left out.
    struct Entry {
        std::uint32_t line;
        std::uint16_t offset;
        std::uint16_t length;
    };

    std::string_view text(const Entry &entry) const;
    // Where a key's probe starts, and the tag that its occupied slots carry.
    struct Probe {
        std::size_t slot;
        std::uint8_t tag;
    };
    Probe probeOf(std::string_view form) const;
    void add(std::uint32_t line, std::string_view lineText, std::string_view form);

    const SclonForms *forms_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> next_;  // entry index + 1 of the key's next spelling; 0 = the last
    std::vector<std::uint32_t> slots_; // entry index + 1 of a key's first spelling; 0 = free
    std::vector<std::uint8_t> tags_;   // by slot: 8 bits of its key's hash, to skip most other keys unread
};

} // namespace lexorama::wordforms
