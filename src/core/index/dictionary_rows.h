#pragma once

#include "lexicon/whole_file.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::index {

/// What one PLS dictionary gives the index: per lexeme its first written form and its last
/// transcription, read on any thread. The values point into the file's text held here.
struct DictionaryRows {
    struct Row {
        std::string_view grapheme; ///< empty when the lexeme has no word
        std::string_view phoneme;
    };

    std::vector<Row> rows;
    /// The file was read, wholly or (when broken) in part.
    bool wasRead = false;
    /// The message for the user when the file is missing, unreadable or broken; empty otherwise.
    std::string error;
    /// For a broken file: the part read, as XML, for the ".dmp" file beside it.
    std::optional<std::string> partialDocument;

    // The text the rows point into: the file, or its conversion to UTF-8.
    // (held apart, so that moving this leaves them where they are).
    std::optional<lexicon::WholeFile> file;
    std::unique_ptr<std::string> converted;

    /// Reads and parses the dictionary at path. Never throws.
    static DictionaryRows fromFile(const std::string &path);
};

} // namespace lexorama::index
