/*
 * Carries lexicon records into another PLS file, undoes and redoes that on the file's side, and
 * imports PLS files into the lexicon. copyTo and moveTo share one path: select splits the chosen
 * records by whether they have a word, and merge reads the target into the scratch table, appends
 * copies of the records that have a word and rewrites the target. moveTo then deletes those
 * records from the lexicon. The scratch table is shared state, emptied by ScratchUse on entry and
 * on exit. merge records the target's bytes before and after, so that takeBack and putAgain act
 * only while the file still holds what the other step left.
 */
#include "exchange/pls_transfer.h"

#include "common/atomic_file.h"
#include "common/busy_cursor.h"
#include "common/feedback.h"
#include "common/same_file.h"
#include "common/text_case.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_reader.h"
#include "lexicon/record_table.h"
#include "lexicon/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace lexorama::exchange {

namespace {

using lexicon::Bookmark;
using lexicon::RecordTable;

/// The records a copy takes, in the order they were added to the lexicon, split by whether
/// they have a word.
struct Selection {
    std::vector<Bookmark> withWord;
    std::vector<Bookmark> withoutWord;
};

std::vector<Bookmark> chosenRecords(const RecordTable &lexicon, TransferScope scope)
{
    // Marks are returned as the table gives them; unlike the shown rows, they are not sorted here.
    if (scope == TransferScope::Marked)
        return lexicon.marks();
    // Each row under the current filter is turned into its bookmark, and the bookmarks are sorted,
    // so the result follows the bookmarks' own order, not the view's sorting.
    std::vector<Bookmark> shown(lexicon.recordCount());
    for (std::size_t row = 0; row < shown.size(); ++row)
        shown[row] = lexicon.bookmarkAt(row);
    std::sort(shown.begin(), shown.end());
    return shown;
}

Selection select(const RecordTable &lexicon, TransferScope scope)
{
    Selection selection;
    for (const Bookmark b : chosenRecords(lexicon, scope)) {
        // rowOf is dereferenced without a check, so each chosen bookmark must still have a row in
        // the lexicon.
        const bool hasWord = !lexicon.recordAt(*lexicon.rowOf(b)).text(lexicon::Grapheme).empty();
        (hasWord ? selection.withWord : selection.withoutWord).push_back(b);
    }
    return selection;
}

/// Empties the scratch table on the way in and on every way out.
class ScratchUse {
public:
    // Emptying on entry clears what an earlier use left, and the destructor empties the table
    // again on every return from merge, the error returns included.
    explicit ScratchUse(RecordTable &scratch) : scratch_(scratch) { scratch_.emptyTable(); }
    ~ScratchUse() { scratch_.emptyTable(); }
    ScratchUse(const ScratchUse &) = delete;
    ScratchUse &operator=(const ScratchUse &) = delete;

private:
    RecordTable &scratch_;
};

/// Reads the target into the scratch table, keeping all it holds, and its bytes into before; a
/// target that does not exist gives an empty table and no bytes. Empty on success, else the
/// reader's message.
std::string readTarget(RecordTable &scratch, const std::string &target, std::optional<std::string> &before,
                       Feedback &feedback)
{
    std::error_code error;
    // Only a clean "does not exist" answer gives an empty table and leaves before unset; when
    // exists itself fails, error is set and the read below is tried, and that read reports the
    // failure.
    if (!std::filesystem::exists(target, error) && !error)
        return {};
    const lexicon::WholeFile file = lexicon::WholeFile::read(target);
    if (!file.ok())
        return "ERROR: " + target + ": " + file.reason();
    // The bytes are kept before parsing, and the parse reads this same copy, so before is exactly
    // what takeBack would write back.
    before = std::string(file.bytes());
    lexicon::PlsReader::Result read = lexicon::PlsReader::readBytes(*before, target);
    if (!read.ok())
        return read.error;
    // The target's own entries go into the scratch table first, so the copies appended later
    // follow them.
    lexicon::appendPls(scratch, std::move(read), feedback);
    return {};
}

/// Appends the records to the scratch table whole, each with the target's dictionary name and
/// without comment and tag (the scratch layout has the lexicon's fields in the lexicon's order).
void appendCopies(const RecordTable &lexicon, const std::vector<Bookmark> &records, const std::string &name,
                  RecordTable &scratch)
{
    scratch.reserve(records.size());
    for (const Bookmark b : records) {
        lexicon::Record copy = lexicon.recordAt(*lexicon.rowOf(b));
        copy.setValue(lexicon::Lexname, name);
        copy.setValue(lexicon::Comment, std::nullopt);
        copy.setValue(lexicon::Tag, std::nullopt);
        scratch.appendRecord(std::move(copy));
    }
}

std::string copiedStatus(const std::string &target, const TransferResult &result)
{
    // For 5 copied and 2 skipped this gives "…: 5, без слова пропущено: 2"; the second part is
    // left out when nothing was skipped.
    std::string text = "Скопировано записей в файл " + target + ": " + std::to_string(result.copied);
    if (result.skipped != 0)
        text += ", без слова пропущено: " + std::to_string(result.skipped);
    return text;
}

/// Merges the selected records into the target; the lexicon is not changed.
TransferResult merge(const RecordTable &lexicon, RecordTable &scratch, const std::string &target,
                     const std::string &lexiconFile, const Selection &selection, Feedback &feedback)
{
    TransferResult result;
    // The check comes before the scratch table or the target is touched, so a refused target
    // leaves everything as it was; an empty lexiconFile skips the check.
    if (!lexiconFile.empty() && sameFile(target, lexiconFile)) {
        result.error = PlsTransfer::ownFileMessage(target);
        return result;
    }
    BusyCursor busy(feedback);
    ScratchUse use(scratch);
    result.change.target = target;
    result.error = readTarget(scratch, target, result.change.before, feedback);
    if (!result.ok())
        return result;
    appendCopies(lexicon, selection.withWord, PlsTransfer::dictionaryName(target), scratch);
    feedback.status("Копируем в " + target + "...");
    // The whole scratch table, the target's entries and then the copies, replaces the file.
    result.error = lexicon::replacePlsFile(scratch, target);
    if (!result.ok())
        return result;
    // after is read back from disk, not built, so it holds exactly the bytes takeBack later
    // compares; when this read fails, after stays empty and both takeBack and putAgain refuse.
    if (const lexicon::WholeFile written = lexicon::WholeFile::read(target); written.ok())
        result.change.after = written.bytes();
    // The counts are set only after a successful write; on any earlier error both stay 0.
    result.copied = selection.withWord.size();
    result.skipped = selection.withoutWord.size();
    feedback.status(copiedStatus(target, result));
    return result;
}

} // namespace

std::string PlsTransfer::dictionaryName(const std::string &path)
{
    // "/any/Names.pls" gives "names"; "a.b.pls" gives "a.b", because only the last extension is
    // taken off.
    return toLower(std::filesystem::path(path).stem().string());
}

TransferResult PlsTransfer::copyTo(RecordTable &lexicon, RecordTable &scratch, const std::string &target,
                                   TransferScope scope, Feedback &feedback, const std::string &lexiconFile)
{
    return merge(lexicon, scratch, target, lexiconFile, select(lexicon, scope), feedback);
}

TransferResult PlsTransfer::moveTo(RecordTable &lexicon, RecordTable &scratch, const std::string &target,
                                   TransferScope scope, Feedback &feedback, const std::string &lexiconFile)
{
    const Selection selection = select(lexicon, scope);
    // One selection serves both the merge and the deletion, so the records deleted are exactly the
    // ones written to the target.
    TransferResult result = merge(lexicon, scratch, target, lexiconFile, selection, feedback);
    if (!result.ok())
        return result;
    {
        // The lexicon is changed only after merge succeeded; the marks are rebuilt so that,
        // whatever the scope, only the records skipped for want of a word stay marked.
        lexicon::DisplayPause paused(lexicon);
        lexicon.deleteRecords(selection.withWord);
        lexicon.clearMarks();
        for (const Bookmark b : selection.withoutWord)
            lexicon.setMarked(b, true);
    }
    // An empty status replaces merge's copy message when nothing was skipped.
    feedback.status(result.skipped == 0 ? std::string()
                                        : "Не перемещено записей без слова: " + std::to_string(result.skipped));
    return result;
}

std::string PlsTransfer::ownFileMessage(const std::string &target)
{
    return "Файл " + target + " - файл открытого словаря: копировать и перемещать записи в него нельзя";
}

std::string PlsTransfer::takeBack(const TargetChange &change)
{
    const lexicon::WholeFile now = lexicon::WholeFile::read(change.target);
    // An unreadable file, an empty after or any difference in the bytes leaves the target alone,
    // so edits made to it since the move are never overwritten.
    if (!now.ok() || change.after.empty() || now.bytes() != change.after)
        return "Файл " + change.target + " изменился после перемещения: записи остались в нём";
    // When before is set, the old bytes are written back in one step; when it is not, the move
    // made the file, so the file is removed.
    if (change.before)
        return AtomicFile::write(change.target, *change.before);
    if (::unlink(change.target.c_str()) != 0)
        return change.target + ": " + std::strerror(errno);
    return {};
}

std::string PlsTransfer::putAgain(const TargetChange &change)
{
    const lexicon::WholeFile now = lexicon::WholeFile::read(change.target);
    // With before set, the file must read and match it; without before, the read must fail with
    // ENOENT, as takeBack leaves it after removing the file.
    const bool asBefore = change.before ? now.ok() && now.bytes() == *change.before : now.error() == ENOENT;
    if (!asBefore || change.after.empty())
        return "Файл " + change.target + " изменился после отмены перемещения: записи в него не перемещены";
    return AtomicFile::write(change.target, change.after);
}

bool PlsTransfer::importFrom(RecordTable &lexicon, const std::string &path, Feedback &feedback)
{
    lexicon::PlsReader::Result read = readForImport(path, feedback);
    // ok is taken before read is moved into importRead.
    const bool ok = read.ok();
    // importRead runs even after a failed read, so the count status is shown either way.
    importRead(lexicon, std::move(read), feedback);
    return ok;
}

lexicon::PlsReader::Result PlsTransfer::readForImport(const std::string &path, Feedback &feedback)
{
    BusyCursor busy(feedback);
    feedback.status("Обработка файла " + path);
    // Lets the status text show before the blocking read of the file.
    feedback.processEvents();
    lexicon::PlsReader::Result read = lexicon::PlsReader::readFile(path);
    if (!read.ok())
        feedback.failure(read.error);
    return read;
}

void PlsTransfer::importRead(RecordTable &lexicon, lexicon::PlsReader::Result &&read, Feedback &feedback)
{
    if (read.ok()) {
        BusyCursor busy(feedback);
        lexicon::AfterScrollPause detached(lexicon);
        lexicon::appendPls(lexicon, std::move(read), feedback);
    }
    // The count is of the whole lexicon, not only of the entries just imported.
    feedback.status("Всего - " + std::to_string(lexicon.recordCount()));
}

} // namespace lexorama::exchange
