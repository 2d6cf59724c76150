#pragma once

#include <string>
#include <vector>

namespace lexorama::index {

/// A list of active dictionaries as the dictionary-list dialog saves it: one full path per line,
/// in list order, the bytes taken as UTF-8. Line ends may be LF or CR LF; empty lines are left out.
struct DictionaryListFile {
    std::vector<std::string> paths;
    /// The file system's message when the file cannot be read; empty otherwise.
    std::string error;

    static DictionaryListFile read(const std::string &path);
};

} // namespace lexorama::index
