#pragma once

#include "lexicon/pls_reader.h"

#include <string>

namespace lexorama {
class Feedback;
}

namespace lexorama::lexicon {

class RecordTable;

/// Appends what readFile/readBytes read to table, reporting each element problem; an empty table also takes the file's frame.
void appendPls(RecordTable &table, PlsReader::Result &&result, Feedback &feedback);

/// Appends the entries of a PLS file to table. Per-element problems are reported and the entry
/// is still added; a file that cannot be read or parsed is reported and adds nothing.
bool OpenFilePLS(RecordTable &table, const std::string &path, Feedback &feedback);

/// Writes table's records in its present order as a PLS file, with the table's frame, replacing
/// the file in one step: if writing fails the old file is left as it was and the system's message
/// is reported. Records read from another program's file are written in that file's layout
/// (LayoutKeepingWriter: its byte-order mark or none, line ends, indentation and the bytes of
/// every entry that did not change; noByteOrderMark then has no say), others in the program's own.
bool SaveFilePLS(RecordTable &table, const std::string &path, bool noByteOrderMark, Feedback &feedback);

/// Saves the lexicon to its own file: as SaveFilePLS, except that records the filter hides are
/// written too (then every record in the order it was added), so that saving a filtered view
/// over its own file loses nothing.
bool SaveWholeFilePLS(RecordTable &table, const std::string &path, bool noByteOrderMark, Feedback &feedback);

/// Writes table as SaveFilePLS does, returning the system's message instead of reporting it:
/// empty on success.
std::string writePlsFile(const RecordTable &table, const std::string &path, bool byteOrderMark);

/// Writes table over another program's dictionary, as writePlsFile does (with the byte-order mark
/// when the dictionary is written in the program's own layout); empty on success, else "ERROR: " and the system's message, naming the file.
std::string replacePlsFile(const RecordTable &table, const std::string &path);

/// From now on table is written in the program's own layout, whatever file it was read from
/// (what the fields cannot hold is still kept).
void writeInOwnLayout(RecordTable &table);

/// Writes an empty lexicon file (with byte-order mark).
bool CreateNewPLS(const std::string &path, Feedback &feedback);

} // namespace lexorama::lexicon
