/*
 * Reads a whole file and splits it into one path per non-empty line; a read failure leaves paths
 * empty and sets error with the path in front.
 */
#include "index/dictionary_list_file.h"

#include "lexicon/whole_file.h"

namespace lexorama::index {

DictionaryListFile DictionaryListFile::read(const std::string &path)
{
    DictionaryListFile list;
    const lexicon::WholeFile file = lexicon::WholeFile::read(path);
    if (!file.ok()) {
        list.error = path + ": " + file.reason();
        return list;
    }
    std::string_view text = file.bytes();
    while (!text.empty()) {
        // On a last line without LF, find gives npos, so end becomes the text's size and the
        // prefix removal below empties the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty())
            list.paths.emplace_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return list;
}

} // namespace lexorama::index
