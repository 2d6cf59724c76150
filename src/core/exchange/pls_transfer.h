#pragma once

#include "lexicon/pls_reader.h"

#include <cstddef>
#include <optional>
#include <string>

namespace lexorama {
class Feedback;
}
namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::exchange {

/// Which records of the lexicon a copy or a move takes.
enum class TransferScope {
    /// The marked records; a copy leaves the marks as they are.
    Marked,
    /// Every record the lexicon shows under its filter; a copy leaves no marks behind.
    AllShown,
};

/// The target of a copy or a move as it was before and after: what undoing the move needs.
struct TargetChange {
    std::string target;
    /// The target's bytes before; none when the copy made the file.
    std::optional<std::string> before;
    /// The bytes the copy wrote.
    std::string after;
};

/// What a copy or a move into a PLS file did.
struct TransferResult {
    /// Records written into the target.
    std::size_t copied = 0;
    /// Records without a word (null or empty): a PLS entry needs one, so they are not copied and
    /// a move leaves them in the lexicon, marked.
    std::size_t skipped = 0;
    /// Why nothing was done: the target could not be read or written (the reader's or the
    /// system's message). The target and the lexicon are then as they were. Empty on success.
    std::string error;
    /// The target before and after, on success.
    TargetChange change;
    bool ok() const { return error.empty(); }
};

/// Copying, moving and importing lexicon records between the open lexicon and other PLS files,
/// without opening those files in the lexicon.
///
/// A target is merged through the scratch table: it is read there through the lossless PLS
/// reader (its own entries first, in file order, with whatever markup the fields cannot hold),
/// the copied records are appended after them in the order they were added to the lexicon, each
/// whole (words of any length, its own entry markup) with lexname set to the target's dictionary
/// name and comment and tag made null, and the scratch table is written back over the target in
/// one step: another program's file in its own layout, with only the new entries added (see
/// SaveFilePLS), else in the program's layout with the byte-order mark. A target that does not
/// exist is made. No duplicate check is made. The scratch table is empty before and after. The
/// lexicon's own file (lexiconFile, empty for a lexicon that has none yet) is refused as a
/// target, whatever link or other name leads to it: the next save of the lexicon would
/// overwrite what was written there.
class PlsTransfer {
public:
    /// The dictionary name of a target file: its name without folder and last extension, lower
    /// case with full Unicode case mapping ("/any/Names.pls" gives "names").
    static std::string dictionaryName(const std::string &path);

    /// CopyPLSTo: merges the records of scope into target. Status texts: "Копируем в " + target
    /// + "..." before writing, then "Скопировано записей в файл " + target + ": " + count, with
    /// ", без слова пропущено: " + skipped when records were skipped.
    static TransferResult copyTo(lexicon::RecordTable &lexicon, lexicon::RecordTable &scratch,
                                 const std::string &target, TransferScope scope, Feedback &feedback,
                                 const std::string &lexiconFile = {});

    /// Copies as copyTo does, then, once the target is safely written, deletes the copied records
    /// from the lexicon and clears the marks; records skipped for want of a word stay, marked.
    /// The status bar is emptied at the end, or tells how many records stayed behind.
    static TransferResult moveTo(lexicon::RecordTable &lexicon, lexicon::RecordTable &scratch,
                                 const std::string &target, TransferScope scope, Feedback &feedback,
                                 const std::string &lexiconFile = {});

    /// The target's part of undoing a move: when the target still holds exactly what the move
    /// wrote, it is put back as it was before in one step (a file the move made is removed).
    /// Otherwise nothing is touched. Empty on success, else why the records stayed in the target.
    static std::string takeBack(const TargetChange &change);
    /// The target's part of redoing a move that takeBack undid: when the target is still as
    /// takeBack left it (as before the move), what the move wrote is written again in one step.
    /// Otherwise nothing is touched, and the window must not take the records out of the lexicon.
    /// Empty on success, else why.
    static std::string putAgain(const TargetChange &change);

    /// Why a copy or a move into the lexicon's own file is refused.
    static std::string ownFileMessage(const std::string &target);

    /// Appends every entry of a PLS file to the lexicon after its records, as the reader gives
    /// them (OpenFilePLS), with the after-scroll handler detached; then the status "Всего - " +
    /// the lexicon's record count. A file that cannot be read is reported and adds nothing.
    static bool importFrom(lexicon::RecordTable &lexicon, const std::string &path, Feedback &feedback);
    /// importFrom in two steps, so that what was read can be looked at in between: the file read
    /// (a file that cannot be read is reported, and the result says why) ...
    static lexicon::PlsReader::Result readForImport(const std::string &path, Feedback &feedback);
    /// ... and its entries appended (nothing for a file that could not be read), then the count.
    static void importRead(lexicon::RecordTable &lexicon, lexicon::PlsReader::Result &&read, Feedback &feedback);
};

} // namespace lexorama::exchange
