// F9: a 100,000-word lexicon against a dictionary index of 1,000,000 rows (10 dictionaries of
// 100,000 lexemes; the lexicon is one of them), with the index as built in this run and as
// loaded from its file. Half the lexicon's words are in other dictionaries, with the same
// transcription or another. Goal: <= 0.3 s of processor time.
// Usage: verify_bench [LEXICON_WORDS [INDEX_ROWS]]
#include "cpu_time.h"
#include "common/feedback.h"
#include "index/dictionary_index.h"
#include "index/dictionary_index_table.h"
#include "index/duplicate_verifier.h"
#include "index/verification_marks.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace lexorama;
using lexorama::bench::bestSeconds;

namespace {

constexpr std::size_t kDictionaries = 10;
const char *const kOwnDictionary = "dictionary0.pls";

struct Entry {
    std::string word, phoneme;
};

/// Russian-looking words of 4 to 7 syllables (few repeat by chance) with IPA-looking transcriptions, the same every run.
std::vector<Entry> makeEntries(std::size_t count, std::mt19937 &random)
{
    static const char *const kSyllables[] = {"ба", "ве", "го", "да", "жи", "за", "ко", "ла", "ми", "но", "пу", "ре", "со",
                                             "ту", "фа", "хи", "це", "чу", "ша", "щи", "ю",  "я",  "ст", "вл", "пр"};
    static const char *const kSounds[] = {"b", "vʲ", "ɡ", "d", "ʐ", "z", "k", "l", "mʲ", "n", "p", "rʲ", "s",
                                          "t", "f",  "xʲ", "ʂ", "ɐ", "ə", "ɪ", "ˈa", "ˈo", "ʊ"};
    std::vector<Entry> entries(count);
    for (Entry &e : entries) {
        const int syllables = 4 + static_cast<int>(random() % 4);
        for (int i = 0; i < syllables; ++i) {
            e.word += kSyllables[random() % std::size(kSyllables)];
            e.phoneme += kSounds[random() % std::size(kSounds)];
            e.phoneme += kSounds[random() % std::size(kSounds)];
        }
    }
    return entries;
}

index::DictionaryIndex makeIndex(const std::vector<Entry> &entries, bool built)
{
    index::Dbf7Table table = index::makeDictionaryIndexTable();
    const std::size_t perDictionary = entries.size() / kDictionaries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string name = "dictionary" + std::to_string(i / perDictionary) + ".pls";
        table.append({entries[i].word, entries[i].phoneme, name});
    }
    index::FullTexts full;
    full.complete = built;
    index::DictionaryIndex index;
    index.open(std::move(table), std::move(full));
    return index;
}

/// The own dictionary's first words, half of them also written, with the same or another
/// transcription, into the other dictionaries' places of the index entries.
std::vector<Entry> makeLexicon(std::vector<Entry> &indexEntries, std::size_t words)
{
    const std::vector<Entry> lexicon(indexEntries.begin(), indexEntries.begin() + static_cast<std::ptrdiff_t>(words));
    const std::size_t perDictionary = indexEntries.size() / kDictionaries;
    for (std::size_t i = 0; i < words; i += 2) {
        Entry &other = indexEntries[perDictionary + (i * 7919) % (indexEntries.size() - perDictionary)];
        other.word = lexicon[i].word;
        if (i % 4 == 0)
            other.phoneme = lexicon[i].phoneme;
    }
    return lexicon;
}

void fill(lexicon::RecordTable &table, const std::vector<Entry> &entries)
{
    table.emptyTable();
    table.reserve(entries.size());
    for (const Entry &e : entries) {
        lexicon::Record record(lexicon::LexiconFieldCount);
        record.setValue(lexicon::Grapheme, e.word);
        record.setValue(lexicon::PhonemeField, e.phoneme);
        table.appendRecord(std::move(record));
    }
}

} // namespace

int main(int argc, char **argv)
{
    const std::size_t words = argc > 1 ? std::stoul(argv[1]) : 100000;
    const std::size_t rows = argc > 2 ? std::stoul(argv[2]) : 1000000;
    std::mt19937 random(20270109);
    std::vector<Entry> indexEntries = makeEntries(rows, random);
    const std::vector<Entry> lexiconEntries = makeLexicon(indexEntries, std::min(words, rows / kDictionaries));

    lexicon::RecordTable lexicon(lexicon::lexiconLayout());
    lexicon::RecordTable duplicates(index::duplicatesLayout());
    SilentFeedback silent;
    index::VerificationMarks marks;
    std::printf("lexicon %zu words, index %zu rows\n", lexiconEntries.size(), rows);
    for (const bool built : {true, false}) {
        const index::DictionaryIndex dictionaryIndex = makeIndex(indexEntries, built);
        std::size_t found = 0;
        const double seconds = bestSeconds(
            5, [&] { found = index::verifyDictionaries(lexicon, dictionaryIndex, kOwnDictionary, duplicates, marks, silent); },
            [&] { fill(lexicon, lexiconEntries); });
        std::printf("F9, index %-7s %7.3f s processor time, %zu duplicates (goal <= 0.3 s)\n",
                    built ? "built" : "loaded", seconds, found);
    }
    // Run again over its own marks: nothing to post.
    const index::DictionaryIndex dictionaryIndex = makeIndex(indexEntries, false);
    const double again = bestSeconds(
        5, [&] { index::verifyDictionaries(lexicon, dictionaryIndex, kOwnDictionary, duplicates, marks, silent); });
    std::printf("F9 again, marks unchanged %7.3f s processor time\n", again);
    return 0;
}
