#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lexorama::bench {

/// One word of the transcription benchmarks: with its stressed vowel in upper case for us,
/// in plain lower case for espeak-ng.
struct BenchWord {
    std::string stressed;
    std::string plain;
};

/// `count` ordinary stressed Russian words, the same on every run: seven in ten are forms of
/// the built-in word-form dictionary taken evenly across it (every part of the alphabet,
/// every kind of ending), the rest are words the dictionary lacks, made by putting a common
/// prefix ("пере", "недо", ...) before a dictionary form or a word of the checked word list.
std::vector<BenchWord> benchWords(std::size_t count);

} // namespace lexorama::bench
