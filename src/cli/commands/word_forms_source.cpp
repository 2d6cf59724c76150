/*
 * Opens the word-form module: the built-in one when no file is given, otherwise one viewing the
 * file's whole contents, which are read into the caller's bytes so that the string_view stays
 * valid.
 */
#include "cli/commands/word_forms_source.h"

#include <fstream>
#include <iterator>
#include <ostream>

namespace lexorama::cli {

std::unique_ptr<wordforms::WordFormsModule> openWordForms(const std::optional<std::string> &dictionaryFile,
                                                         std::string &bytes, std::ostream &err)
{
    if (!dictionaryFile)
        return std::make_unique<wordforms::WordFormsModule>();
    std::ifstream in(*dictionaryFile, std::ios::binary);
    if (!in) {
        err << "Unable to open file \"" << *dictionaryFile << "\"\n";
        return nullptr;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return std::make_unique<wordforms::WordFormsModule>(std::string_view(bytes));
}

} // namespace lexorama::cli
