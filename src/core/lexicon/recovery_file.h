#pragma once

#include "lexicon/pls_reader.h"

#include <string>
#include <utility>

namespace lexorama::lexicon {

class RecordTable;

/// The copy of a lexicon with unsaved changes that outlives a crash. It holds the path of the
/// lexicon's own file and, after it, every record the table holds as a PLS file, losslessly
/// (whatever the filter shows, in the order of the file); it is replaced in one step each time.
class RecoveryFile {
public:
    explicit RecoveryFile(std::string path = {}) : path_(std::move(path)) {}

    /// What a recovery file gave back.
    struct Contents {
        /// The lexicon's own file; empty for a lexicon never saved.
        std::string lexiconPath;
        /// The records and frame; error set when the file could not be read.
        PlsReader::Result lexicon;
    };

    const std::string &path() const { return path_; }
    bool exists() const;
    /// Writes the table and the path of its file; empty on success, else the system's message.
    std::string save(const RecordTable &table, const std::string &lexiconPath) const;
    Contents load() const;
    /// Removes the file if it is there.
    void remove() const;

private:
    std::string path_;
};

} // namespace lexorama::lexicon
