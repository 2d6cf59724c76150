// The crash-recovery copy of a 200,000-lexeme lexicon, written every half minute while there are
// unsaved changes: how long the window stands still for it (processor time of one copy).
#include "bench_lexicon.h"
#include "cpu_time.h"
#include "common/feedback.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/recovery_file.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace lexorama;
using lexorama::bench::bestSeconds;

int main(int argc, char **argv)
{
    const std::size_t lexemes = argc > 1 ? std::stoul(argv[1]) : 200000;
    const std::string dir = std::filesystem::temp_directory_path() / "lexorama-recovery-bench";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/big.pls";
    bench::generateLexicon(file, lexemes);
    SilentFeedback silent;
    lexicon::RecordTable table(lexicon::lexiconLayout());
    lexicon::OpenFilePLS(table, file, silent);
    const lexicon::RecoveryFile recovery(dir + "/lexorama.recovery");
    const double copy = bestSeconds(5, [&] { recovery.save(table, file); });
    std::printf("recovery copy of %zu lexemes: %.1f ms of processor time (best of 5), %.1f MB\n", lexemes,
                copy * 1000, static_cast<double>(std::filesystem::file_size(dir + "/lexorama.recovery")) / 1e6);
    std::filesystem::remove_all(dir);
}
