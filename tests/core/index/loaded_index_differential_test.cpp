// Random dictionaries and lexicons with values longer than the index's fields: verification
// against the index as built and as saved and loaded again must give the same marks.
#include "common/feedback.h"
#include "index/dictionary_index.h"
#include "index/duplicate_verifier.h"
#include "index/index_builder.h"
#include "index/index_file.h"
#include "index/verification_marks.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace lexorama::index {
namespace {

// Words and transcriptions that differ only past the index's widths (70 and 50 bytes), and
// names longer than its 30.
const std::string kLongWord = "достопримечательность" + std::string(40, 'a'); // 82 bytes
const std::vector<std::string> kWords = {"дом", "кот", kLongWord + "1", kLongWord + "2", "ёж"};
// The third and fourth phonemes differ only at byte 51, and the fifth equals both cut to 50 bytes.
// The empty one gives records with no transcription.
const std::vector<std::string> kPhonemes = {"dom", "kot", std::string(50, 'p') + "a", std::string(50, 'p') + "b",
                                            std::string(50, 'p'), ""};
// The two long names are longer than 30 bytes and differ only near their end, in the digit before
// ".pls".
const std::vector<std::string> kNames = {"a.pls", "словарь_имён_собственных_1.pls", "словарь_имён_собственных_2.pls",
                                         "b.pls"};

template <typename T>
const T &pick(const std::vector<T> &from, std::mt19937 &random)
{
    // Picks by modulo, so the vector must not be empty.
    return from[random() % from.size()];
}

// Builds a lexicon from the (word, phoneme) pairs and runs verifyDictionaries against the given
// index, passing current through. It then renders each row's Tag with the dictionary that
// verification set for it, followed by the first three fields of every duplicate row. The result
// is one string, so two indexes can be compared with a single equality.
std::string marks(const DictionaryIndex &index, const std::vector<std::pair<std::string, std::string>> &records,
                  const std::string &current)
{
    lexicon::RecordTable lexicon(lexicon::lexiconLayout());
    for (const auto &[word, phoneme] : records) {
        // Each record is appended, filled and posted before the next, so the lexicon holds exactly
        // these rows in this order.
        lexicon.append();
        lexicon.setStored(lexicon::Grapheme, word);
        lexicon.setStored(lexicon::PhonemeField, phoneme);
        lexicon.post();
    }
    lexicon::RecordTable duplicates(duplicatesLayout());
    VerificationMarks verification;
    SilentFeedback silent;
    verifyDictionaries(lexicon, index, current, duplicates, verification, silent);
    std::string text;
    for (std::size_t row = 0; row < lexicon.recordCount(); ++row)
        text += std::string(lexicon.recordAt(row).text(lexicon::Tag)) + ":"
            + std::string(verification.dictionaryOf(lexicon, lexicon.bookmarkAt(row))) + " ";
    for (std::size_t row = 0; row < duplicates.recordCount(); ++row)
        for (std::size_t field = 0; field < 3; ++field)
            text += std::string(duplicates.recordAt(row).text(field)) + "|";
    return text;
}

TEST(LoadedIndex, VerifiesAsTheBuiltIndexOnRandomDictionaries)
{
    // A fixed seed makes every one of the 40 runs repeat exactly, so a failing run number can be
    // reproduced.
    std::mt19937 random(20261213);
    for (int run = 0; run < 40; ++run) {
        test::TempDir dir;
        std::vector<std::string> paths;
        for (std::size_t d = 0; d < kNames.size(); ++d) {
            std::string body;
            // Zero to four lexemes per dictionary, so some dictionaries are empty lexicons.
            for (int n = random() % 5; n > 0; --n)
                body += "<lexeme><grapheme>" + pick(kWords, random) + "</grapheme><phoneme>" + pick(kPhonemes, random)
                    + "</phoneme></lexeme>";
            paths.push_back(dir.file(kNames[d]));
            test::writeFile(paths.back(), "<lexicon>" + body + "</lexicon>");
        }
        std::vector<std::pair<std::string, std::string>> records;
        // One to six lexicon records, drawn from the same pools as the dictionaries, so exact
        // matches and near matches past the field widths both occur.
        for (int n = 1 + random() % 6; n > 0; --n)
            records.emplace_back(pick(kWords, random), pick(kPhonemes, random));
        const std::string current = pick(kNames, random);

        SilentFeedback silent;
        const IndexBuilder::Result built = IndexBuilder::build(paths, silent);
        // The built index is saved and loaded back, then opened as a separate index. Its table is
        // moved in, so loaded is not used after this.
        ASSERT_EQ(IndexFile::save(built.index.table(), dir.file("IndexPLS.ind")), "");
        Dbf7Table::ReadResult loaded = IndexFile::load(dir.file("IndexPLS.ind"));
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        DictionaryIndex reloaded;
        reloaded.open(std::move(*loaded.table));
        // Equal strings mean verification gives the same marks and duplicates whether the index
        // came from the builder or from the file.
        EXPECT_EQ(marks(reloaded, records, current), marks(built.index, records, current)) << "run " << run;
    }
}

} // namespace
} // namespace lexorama::index
