#pragma once

#include "lexicon/field_layout.h"
#include "lexicon/record_change.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace lexorama {
class Feedback;
}
namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::index {

class DictionaryIndex;
class VerificationMarks;

/// The duplicates table's layout: grapheme C(70) "Слово", phoneme C(30) "Фонема", lexname C(30)
/// "Словарь".
const lexicon::FieldLayout &duplicatesLayout();

/// Values of the lexicon's tag field that the verification sets.
enum DuplicateMark : int { kDifferentPhoneme = 1, kFullDuplicate = 2 };

/// VerifyDic: for each record the lexicon shows, in its order, every index row with the same
/// word from another dictionary than currentDictionary (the open lexicon's file name) is
/// appended to duplicates (emptied first unless keep) and marks the record: tag 2 when the
/// row's transcription equals the record's phoneme, 1 otherwise, and in marks the row's
/// dictionary name (whole, not cut to the field's width: synchronisation opens the file it
/// names); the last match visited wins. The tag is set with annotateRecord: no file keeps it,
/// so marking is no change of the lexicon, and the user's comment is never touched. marks are
/// started anew unless keep (and they belong to this lexicon and name); records without a match
/// keep their marks. Runs with panel sync detached and display updates off, ends on the first
/// record of both tables; reports progress through feedback every 4096 records of a large
/// lexicon (false cancels; the marks set so far stay). Returns the rows appended.
std::size_t verifyDictionaries(lexicon::RecordTable &lexicon, const DictionaryIndex &index,
                               std::string_view currentDictionary, lexicon::RecordTable &duplicates,
                               VerificationMarks &marks, Feedback &feedback, bool keep = false);

/// Marks these records again as verifyDictionaries would against the index as it is now (after
/// a synchronisation changed it), with the name marks were made with; the duplicates table is
/// not touched. Nothing happens when marks belong to another lexicon.
void verifyAgain(lexicon::RecordTable &lexicon, const std::vector<lexicon::Bookmark> &records,
                 const DictionaryIndex &index, VerificationMarks &marks);

} // namespace lexorama::index
