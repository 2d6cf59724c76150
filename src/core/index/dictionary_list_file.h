#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexorama::index {

/// A list of dictionaries (".lst", ".cfg"): plain text, one full path per line, in the order the
/// voice uses the dictionaries. Paths are kept as the file's bytes (taken as UTF-8).
class DictionaryListFile {
public:
    struct ReadResult {
        std::vector<std::string> paths;
        std::string error; ///< "ERROR: " + path + ": " + the system's reason; empty when read
        bool ok() const { return error.empty(); }
    };

    /// The lines of a list file's bytes: LF or CRLF line ends, a leading UTF-8 byte-order mark
    /// dropped, and no empty last line made of the final line end.
    static std::vector<std::string> parse(std::string_view bytes);
    /// The bytes of a list file: each path followed by a line end.
    static std::string text(const std::vector<std::string> &paths);

    static ReadResult read(const std::string &path);
    /// Replaces the file in one step; empty on success, otherwise the system's message.
    static std::string write(const std::string &path, const std::vector<std::string> &paths);
};

} // namespace lexorama::index
