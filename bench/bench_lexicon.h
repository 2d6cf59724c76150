// A large lexicon file for the benchmarks: Russian-looking words with IPA transcriptions, some
// aliases and comments, the same every run.
#pragma once

#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"

#include <cstdint>
#include <fstream>
#include <random>
#include <string>

namespace lexorama::bench {

inline std::string pick(std::mt19937 &random, const char *const *items, std::size_t count, int from, int to)
{
    std::string out;
    const int n = std::uniform_int_distribution<int>(from, to)(random);
    for (int i = 0; i < n; ++i)
        out += items[random() % count];
    return out;
}

/// A Russian-looking word of from to to syllables.
inline std::string russianWord(std::mt19937 &random, int from, int to)
{
    static const char *const kSyllables[] = {"ба", "ве", "го", "да", "жи", "за", "ко", "ла", "ми", "но", "пу", "ре", "со",
                                             "ту", "фа", "хи", "це", "чу", "ша", "щи", "ю",  "я",  "ст", "вл", "пр"};
    return pick(random, kSyllables, std::size(kSyllables), from, to);
}

/// seed: another seed gives another lexicon of the same kind (the dictionaries of one voice).
inline void generateLexicon(const std::string &path, std::size_t lexemes, std::uint32_t seed = 20261211)
{
    using namespace lexorama::lexicon;
    static const char *const kSyllables[] = {"ба", "ве", "го", "да", "жи", "за", "ко", "ла", "ми", "но", "пу", "ре", "со",
                                             "ту", "фа", "хи", "це", "чу", "ша", "щи", "ю",  "я",  "ст", "вл", "пр"};
    static const char *const kSounds[] = {"b", "vʲ", "ɡ",  "d",  "ʐ", "z",  "k", "l", "mʲ", "n",  "p",  "rʲ", "s",
                                          "t", "f",  "xʲ", "t͡s", "t͡ɕ", "ʂ", "ɕː", "ɐ", "ə", "ɪ",  "ˈa", "ˈo", "ʊ"};
    std::mt19937 random(seed);
    RecordTable table(lexiconLayout());
    for (std::size_t i = 0; i < lexemes; ++i) {
        Record r(LexiconFieldCount);
        r.setValue(Grapheme, pick(random, kSyllables, std::size(kSyllables), 2, 5));
        r.setValue(PhonemeField, pick(random, kSounds, std::size(kSounds), 4, 9));
        if (i % 7 == 0)
            r.setValue(Alias, pick(random, kSyllables, std::size(kSyllables), 2, 4));
        if (i % 11 == 0)
            r.setValue(Comment, "проверено");
        table.appendRecord(std::move(r));
    }
    std::ofstream(path, std::ios::binary) << PlsWriter::write(table, true, "11.12.2026");
}

} // namespace lexorama::bench
