#pragma once

#include "wordforms/word_forms_module.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace lexorama::cli {

/// The word-form data module of a command: over the dictionary file given with --dictionary
/// (its bytes kept in `bytes`, which must outlive the module), else over the built-in one.
/// Nothing, with a message on err, when the file cannot be read.
std::unique_ptr<wordforms::WordFormsModule> openWordForms(const std::optional<std::string> &dictionaryFile,
                                                         std::string &bytes, std::ostream &err);

} // namespace lexorama::cli
