#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace lexorama::index {

/// Texts that did not fit their fields of the dictionary index when rows were appended, by row:
/// what each stored value was cut from. complete tells that every cut value is listed (an index
/// built in this run, or loaded from a file that keeps them); an index read from an older file
/// knows none and can only compare cut values.
struct FullTexts {
    bool complete = false;
    std::unordered_map<std::uint32_t, std::string> grapheme;
    std::unordered_map<std::uint32_t, std::string> phoneme;
    std::unordered_map<std::uint32_t, std::string> lexname;
};

} // namespace lexorama::index
