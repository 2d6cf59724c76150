#pragma once

#include <string>

namespace lexorama {

/// Whether two paths name one file as the system sees it: the same device and inode, whatever
/// symbolic links, hard links or spellings of the folders lead there. Paths of which one does not
/// exist compare by their absolute, normal form with links resolved as far as they exist.
bool sameFile(const std::string &a, const std::string &b);

} // namespace lexorama
