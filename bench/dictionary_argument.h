// The word-form dictionary a benchmark runs on: FILE.zlib from the command line, else the one
// built into the program.
#pragma once

#include "common/resources.h"
#include "wordforms/word_forms_module.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace lexorama::bench {

/// The compressed dictionary (fileBytes holds it when it came from a file), or none after a
/// message on stderr.
inline std::optional<std::string_view> dictionaryArgument(int argc, char **argv, std::string &fileBytes)
{
    std::optional<std::string_view> compressed = resources::find(wordforms::WordFormsModule::kDictionaryResource);
    if (argc > 1) {
        std::ifstream in(argv[1], std::ios::binary);
        fileBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        compressed = fileBytes;
    }
    if (!compressed || compressed->empty()) {
        std::fprintf(stderr, "no word-form dictionary: pass FILE.zlib\n");
        return std::nullopt;
    }
    return compressed;
}

} // namespace lexorama::bench
