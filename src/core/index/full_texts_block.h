#pragma once

#include "index/dbf7_table.h"
#include "index/full_texts.h"

#include <optional>
#include <string>

namespace lexorama::index {

/// The full texts of a dictionary index as a block in its dBASE table's trailer, after the
/// end-of-file mark, where dBASE readers (and versions of this program that did not write it)
/// do not look: the magic "LXFULL1\n", then per cut value its row (4 bytes), column (1 byte)
/// and length (4 bytes), little-endian, and its bytes; by column, then row.
class FullTextsBlock {
public:
    static std::string encode(const FullTexts &texts);

    struct Decoded {
        /// The complete texts; none for a trailer without the block (or damaged).
        std::optional<FullTexts> texts;
        /// Why the block is damaged: a value outside the table, or one whose cut form is not
        /// the stored value. Empty otherwise.
        std::string error;
    };
    /// The texts the trailer of a table with the dictionary index's fields holds.
    static Decoded decode(const Dbf7Table &table);
};

} // namespace lexorama::index
