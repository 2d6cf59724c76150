#pragma once

#include "index/dbf7_table.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lexorama::index {

/// The saved dictionary index: one zlib stream (zlib header, best compression) of the table's
/// complete dBASE file image, its trailer included (the full texts of values longer than their
/// fields, see FullTextsBlock). The ordered index on the written form is not stored; the caller
/// rebuilds it after loading.
class IndexFile {
public:
    /// The file's name in the current folder.
    static constexpr std::string_view kFileName = "IndexPLS.ind";
    /// Loading refuses a stream that inflates to more bytes than this.
    static constexpr std::size_t kMaxImageSize = std::size_t{2} << 30;

    /// Writes the table atomically; an existing file is replaced only when all went well.
    /// Empty on success, otherwise the reason, naming the file.
    static std::string save(const Dbf7Table &table, const std::string &path);

    /// Reads a saved table. A missing or unreadable file, a stream that is not zlib or is
    /// damaged or cut short, one that inflates past maxImageSize, and an image fromImage refuses
    /// all give an error naming the file, and no table.
    static Dbf7Table::ReadResult load(const std::string &path, std::size_t maxImageSize = kMaxImageSize);

    /// The same for the file's bytes, the reasons without the file's name.
    static Dbf7Table::ReadResult fromBytes(std::string_view bytes, std::size_t maxImageSize = kMaxImageSize);

    /// The table of an inflated image: refused when the dBASE reader refuses it, when it lacks
    /// the dictionary index's fields, or when the full texts in its trailer are damaged.
    static Dbf7Table::ReadResult fromImage(std::string image);
};

} // namespace lexorama::index
