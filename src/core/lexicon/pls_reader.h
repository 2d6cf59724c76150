#pragma once

#include "lexicon/hidden_markup.h"
#include "lexicon/record.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama {
class Feedback;
}

namespace lexorama::lexicon {

struct PlsFrame;

/// Reads the lexemes of a PLS file as lexicon records.
///
/// From the root's first child element named "lexeme" on, that node and every following sibling
/// with children becomes one record, whatever its name. Inside an entry the elements grapheme
/// (first three), phoneme, alias, grammar, lexname and comment give the fields; a repeated one
/// wins over the earlier. An element's value is its first child's text, kept whole; an empty
/// element gives "".
///
/// Nothing is lost: what the fields cannot hold (further elements, attributes, comments, a
/// foreign root, nodes between entries) is kept with the records and the file's frame, and the
/// PLS writer puts it back. Text in any encoding is read as UTF-8; line and column of an error
/// count characters of the file as it is.
class PlsReader {
public:
    struct Result {
        /// One per entry; an entry that is not in the program's own form keeps its markup as the
        /// record's extra part (see EntryMarkup).
        std::vector<Record> records;
        /// What stands outside the entries; null for a file in the program's own layout.
        std::shared_ptr<const PlsFrame> frame;
        /// What the fields do not show, counted by kind.
        HiddenMarkup hidden;
        /// Set when the file could not be read or parsed: "ERROR: " and the reason.
        std::string error;
        /// One "ERROR: <word> - ошибка при обработке." per element that could not give a text.
        std::vector<std::string> elementErrors;
        bool ok() const { return error.empty(); }
    };

    /// Reads and parses a whole file.
    static Result readFile(const std::string &path);
    /// Parses bytes held in memory; name is used in messages only.
    static Result readBytes(std::string_view bytes, const std::string &name);
};

} // namespace lexorama::lexicon
