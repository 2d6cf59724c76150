/*
 * Connects the PLS reader and writers to a record table and to the user's feedback. Opening reads
 * a file, reports its problems and appends its records; a table that holds nothing yet also takes
 * the file's frame. Saving first asks LayoutKeepingWriter for the source file's own bytes and
 * falls back to PlsWriter's layout when it gives nothing, then replaces the file through
 * AtomicFile. Functions that take Feedback turn an error message into a failure report and a false
 * result.
 */
#include "lexicon/pls_file.h"

#include "common/atomic_file.h"
#include "common/busy_cursor.h"
#include "common/feedback.h"
#include "lexicon/layout_keeping_writer.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_frame.h"
#include "lexicon/pls_reader.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"

namespace lexorama::lexicon {

bool OpenFilePLS(RecordTable &table, const std::string &path, Feedback &feedback)
{
    BusyCursor busy(feedback);
    feedback.status("Обработка файла " + path);
    feedback.processEvents();
    PlsReader::Result result = PlsReader::readFile(path);
    // A failed read adds no records and leaves the table's frame as it was.
    if (!result.ok()) {
        feedback.failure(result.error);
        return false;
    }
    appendPls(table, std::move(result), feedback);
    return true;
}

namespace {

// The frame with its source's entries tied to the records that will have bookmarks from first on.
std::shared_ptr<const PlsFrame> placedFrame(std::shared_ptr<const PlsFrame> frame, Bookmark first)
{
    // The frame is returned as it is when there is nothing to move. Otherwise a copy ties the
    // source's first entry to first: a table whose next bookmark is 5 ties it to the record with
    // bookmark 5.
    if (!frame || !frame->source || frame->sourceFirstBookmark == first)
        return frame;
    auto placed = std::make_shared<PlsFrame>(*frame);
    placed->sourceFirstBookmark = first;
    return placed;
}

} // namespace

void appendPls(RecordTable &table, PlsReader::Result &&result, Feedback &feedback)
{
    for (const std::string &problem : result.elementErrors)
        feedback.failure(problem);
    // A filtered table that shows nothing may still hold records: it keeps its frame.
    if (table.isEmpty() && !table.isFiltered())
        table.setFrame(placedFrame(std::move(result.frame), table.nextBookmark()));
    // The records go in under one DisplayPause, after reserve has made room for all of them.
    DisplayPause pause(table);
    table.reserve(result.records.size());
    for (Record &record : result.records)
        table.appendRecord(std::move(record));
}

namespace {

bool reportWrite(const std::string &error, Feedback &feedback)
{
    if (error.empty())
        return true;
    feedback.failure(error);
    return false;
}

} // namespace

bool SaveFilePLS(RecordTable &table, const std::string &path, bool noByteOrderMark, Feedback &feedback)
{
    BusyCursor busy(feedback);
    return reportWrite(writePlsFile(table, path, !noByteOrderMark), feedback);
}

bool SaveWholeFilePLS(RecordTable &table, const std::string &path, bool noByteOrderMark, Feedback &feedback)
{
    // When the filter hides nothing, the shown records are all there are, and the normal save
    // serves.
    if (table.recordCount() == table.storedCount())
        return SaveFilePLS(table, path, noByteOrderMark, feedback);
    BusyCursor busy(feedback);
    std::optional<std::string> kept = LayoutKeepingWriter::write(table, true);
    // Without kept bytes, writeAll writes every stored record in the program's layout, with the
    // mark unless noByteOrderMark.
    return reportWrite(AtomicFile::write(path, kept ? *kept : PlsWriter::writeAll(table, !noByteOrderMark, PlsWriter::today())),
                       feedback);
}

std::string writePlsFile(const RecordTable &table, const std::string &path, bool byteOrderMark)
{
    std::optional<std::string> kept = LayoutKeepingWriter::write(table, false);
    return AtomicFile::write(path, kept ? *kept : PlsWriter::write(table, byteOrderMark, PlsWriter::today()));
}

void writeInOwnLayout(RecordTable &table)
{
    const std::shared_ptr<const PlsFrame> &frame = table.frame();
    if (!frame || !frame->source)
        return;
    auto own = std::make_shared<PlsFrame>(*frame);
    own->source.reset();
    // Without its source, the frame may write nothing a default frame would not; the table then
    // keeps no frame at all.
    table.setFrame(own->sameOutside(PlsFrame()) ? nullptr : std::move(own));
}

std::string replacePlsFile(const RecordTable &table, const std::string &path)
{
    const std::string error = writePlsFile(table, path, true);
    if (error.empty())
        return error;
    // The atomic writer names the file, or only its folder when it could not make a temporary file.
    return error.find(path) != std::string::npos ? "ERROR: " + error : "ERROR: " + path + ": " + error;
}

bool CreateNewPLS(const std::string &path, Feedback &feedback)
{
    RecordTable newTable(lexiconLayout());
    // An empty table in the program's layout is saved with the byte-order mark, as noByteOrderMark
    // is false.
    const bool saved = SaveFilePLS(newTable, path, false, feedback);
    feedback.processEvents();
    return saved;
}

} // namespace lexorama::lexicon
