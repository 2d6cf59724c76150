// Opening and saving a 200,000-lexeme lexicon, against a bare pugixml parse of the same file.
// Goals: open <= 1.5x the bare parse, save <= 1x it, the open table <= 2x the file size.
// Whole processes (lexorama-cli convert against xmllint): bench/pls_convert.sh.
#include "bench_lexicon.h"
#include "cpu_time.h"
#include "common/feedback.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_writer.h"
#include "lexicon/record_table.h"

#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <pugixml.hpp>
#include <random>
#include <string>

using namespace lexorama;
using namespace lexorama::lexicon;
using lexorama::bench::bestSeconds;
using lexorama::bench::generateLexicon;

int main(int argc, char **argv)
{
    // "pls_bench --write FILE [N]" only writes the test lexicon, for timing whole processes
    // (bench/pls_convert.sh).
    if (argc > 2 && std::string(argv[1]) == "--write") {
        generateLexicon(argv[2], argc > 3 ? std::stoul(argv[3]) : 200000);
        return 0;
    }
    const std::size_t lexemes = argc > 1 ? std::stoul(argv[1]) : 200000;
    const std::string dir = std::filesystem::temp_directory_path() / "lexorama-pls-bench";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/big.pls";
    generateLexicon(file, lexemes);
    const auto fileSize = std::filesystem::file_size(file);
    SilentFeedback silent;

    const double parse = bestSeconds(5, [&] {
        pugi::xml_document doc;
        doc.load_file(file.c_str());
    });
    const double parseInPlace = bestSeconds(5, [&] {
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        pugi::xml_document doc;
        doc.load_buffer_inplace(bytes.data(), bytes.size());
    });
    const double open = bestSeconds(5, [&] {
        RecordTable table(lexiconLayout());
        OpenFilePLS(table, file, silent);
    });

    const std::size_t before = mallinfo2().uordblks;
    RecordTable table(lexiconLayout());
    OpenFilePLS(table, file, silent);
    const std::size_t tableBytes = mallinfo2().uordblks - before;

    const double save = bestSeconds(5, [&] { SaveFilePLS(table, dir + "/saved.pls", false, silent); });

    std::printf("(processor time, best of 5)\n");
    std::printf("lexemes            %zu\n", table.recordCount());
    std::printf("file size          %.1f MB\n", fileSize / 1e6);
    std::printf("bare pugixml parse %.1f ms (load_file); %.1f ms (read + in-place parse)\n", parse * 1e3,
                parseInPlace * 1e3);
    std::printf("open (into table)  %.1f ms   ratio %.2f / %.2f (goal <= 1.5)\n", open * 1e3, open / parse,
                open / parseInPlace);
    std::printf("save               %.1f ms   ratio %.2f / %.2f (goal <= 1.0)\n", save * 1e3, save / parse,
                save / parseInPlace);
    std::printf("table memory       %.1f MB   ratio %.2f of the file (goal <= 2.0)\n", tableBytes / 1e6,
                static_cast<double>(tableBytes) / static_cast<double>(fileSize));

    // The same with a warm heap: freed memory is kept, so neither side pays for fresh pages.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    const double warmParse = bestSeconds(5, [&] {
        pugi::xml_document doc;
        doc.load_file(file.c_str());
    });
    const double warmOpen = bestSeconds(5, [&] {
        RecordTable again(lexiconLayout());
        OpenFilePLS(again, file, silent);
    });
    std::printf("warm heap: parse %.1f ms, open %.1f ms, ratio %.2f\n", warmParse * 1e3, warmOpen * 1e3,
                warmOpen / warmParse);
    std::filesystem::remove_all(dir);
    return 0;
}
