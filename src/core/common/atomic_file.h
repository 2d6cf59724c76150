#pragma once

#include <string>
#include <string_view>

namespace lexorama {

/// Replaces a file in one step: the bytes go to a temporary file in the same folder, which is
/// flushed and then renamed over the target. If anything fails the old file stays as it was and
/// the temporary file is removed.
///
/// The saved file keeps its identity: a symbolic link is followed to its final target, which is
/// replaced while the link stays a link; the new file gets the old one's permission bits, owner
/// and group, and a save that could not keep the owner and group is not made; a file that did not
/// exist gets the permissions the umask gives. An existing file whose mode gives no write
/// permission (whoever runs the program, root too), or that the user may not write, is refused
/// and left untouched. Paths are bytes in the file-system encoding and need not be UTF-8.
class AtomicFile {
public:
    /// Empty on success; otherwise the system's message, naming the file, or the folder when no
    /// temporary file can be made in it.
    static std::string write(const std::string &path, std::string_view bytes);

    /// "Файл <path> защищён от записи": what write answers for a write-protected file.
    static std::string writeProtectedMessage(const std::string &path);
};

} // namespace lexorama
