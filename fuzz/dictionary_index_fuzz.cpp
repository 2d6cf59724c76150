// Any bytes as a saved dictionary index: the first byte even, the rest as the file
// "IndexPLS.ind" (a zlib stream); odd, the rest as the image such a file inflates to. What loads
// is opened as the dictionary index, words are looked up and a small lexicon is verified against
// it; the index saved and loaded again must give the same marks.
#include "common/feedback.h"
#include "index/dictionary_index.h"
#include "index/duplicate_verifier.h"
#include "index/index_file.h"
#include "index/verification_marks.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace lexorama;

namespace {

constexpr std::size_t kMaxImage = 16u << 20;

// Words of the seed images and their neighbours, with transcriptions equal and not.
const char *const kWords[][2] = {{"дом", "dom"}, {"кот", "kat"}, {"", "x"}, {"a", "b"},
                                 {"достопримечательность", "dəstəprʲɪmʲɪtɕˈætʲɪlʲnəstʲ"}};

/// The tags and dictionaries a verification against the index gives, in one text.
std::string marksOf(const index::DictionaryIndex &dictionaryIndex)
{
    lexicon::RecordTable lexicon(lexicon::lexiconLayout());
    for (const auto &[word, phoneme] : kWords) {
        lexicon.append();
        lexicon.setStored(lexicon::Grapheme, word);
        lexicon.setStored(lexicon::PhonemeField, phoneme);
        lexicon.post();
    }
    lexicon::RecordTable duplicates(index::duplicatesLayout());
    index::VerificationMarks marks;
    SilentFeedback silent;
    index::verifyDictionaries(lexicon, dictionaryIndex, "own.pls", duplicates, marks, silent);
    std::string text = std::to_string(duplicates.recordCount());
    for (std::size_t row = 0; row < lexicon.recordCount(); ++row)
        text += "|" + std::string(lexicon.recordAt(row).text(lexicon::Tag)) + ":"
            + std::string(marks.dictionaryOf(lexicon, lexicon.bookmarkAt(row)));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    index::Dbf7Table::ReadResult loaded = data[0] % 2 == 0 ? index::IndexFile::fromBytes(bytes, kMaxImage)
                                                           : index::IndexFile::fromImage(std::string(bytes));
    if (!loaded.ok())
        return 0;
    index::DictionaryIndex dictionaryIndex;
    dictionaryIndex.open(std::move(*loaded.table));
    for (const auto &[word, phoneme] : kWords)
        dictionaryIndex.phonemeOf(word);
    const std::string marks = marksOf(dictionaryIndex);

    index::Dbf7Table::ReadResult again = index::IndexFile::fromImage(dictionaryIndex.table().image());
    if (!again.ok()) {
        std::fprintf(stderr, "the index as saved cannot be loaded: %s\n", again.error.c_str());
        std::abort();
    }
    index::DictionaryIndex reloaded;
    reloaded.open(std::move(*again.table));
    if (marksOf(reloaded) != marks) {
        std::fprintf(stderr, "marks differ after saving: %s / %s\n", marks.c_str(), marksOf(reloaded).c_str());
        std::abort();
    }
    return 0;
}
