// The dictionary index of 10 dictionaries of 100,000 lexemes each (1,000,000 rows).
// Goals (processor time): build <= the sum of bare pugixml parses of the same files; adding the
// word index "IndexDic" <= 0.3 s; save <= gzip -9 of the same dBASE image; load (inflate + index)
// <= 0.5 s; memory of the loaded index <= 1.3x its dBASE image.
#include "bench_lexicon.h"
#include "common/feedback.h"
#include "index/char_key_index.h"
#include "index/dictionary_index.h"
#include "index/dictionary_index_table.h"
#include "index/index_builder.h"
#include "index/index_file.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <pugixml.hpp>
#include <string>
#include <vector>

using namespace lexorama;
using namespace lexorama::index;

namespace {

// Processor time of this process and all its threads: other work on the machine does not count.
double cpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// steady_clock's epoch is arbitrary, so only the difference of two readings means anything.
double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Times {
    // Starts far above any real time so the first run's figures replace it.
    double cpu = 1e9;
    double wall = 1e9;
};

// Runs job runs times and keeps the shortest processor and wall time separately, so the two minima
// may come from different runs.
Times best(int runs, const std::function<void()> &job)
{
    Times t;
    for (int i = 0; i < runs; ++i) {
        const double cpu = cpuSeconds();
        const double wall = wallSeconds();
        job();
        t.cpu = std::min(t.cpu, cpuSeconds() - cpu);
        t.wall = std::min(t.wall, wallSeconds() - wall);
    }
    return t;
}

// Processor time of a command run through the shell (user + system of the children).
double childCpuSeconds(const std::string &command)
{
    // RUSAGE_CHILDREN counts only children that have ended and been waited for; std::system waits
    // for the shell, so the difference of the two readings is that command's user and system time.
    rusage before {};
    getrusage(RUSAGE_CHILDREN, &before);
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "failed: %s\n", command.c_str());
    rusage after {};
    getrusage(RUSAGE_CHILDREN, &after);
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_stime);
}

std::size_t heapInUse()
{
    // uordblks counts bytes in use on the main heap and hblkhd the bytes of blocks malloc got by
    // mmap, which large allocations use, so both kinds are counted.
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

} // namespace

int main(int argc, char **argv)
{
    // Optional arguments: the number of dictionaries (10 by default) and the lexemes in each
    // (100,000 by default).
    const std::size_t files = argc > 1 ? std::stoul(argv[1]) : 10;
    const std::size_t lexemes = argc > 2 ? std::stoul(argv[2]) : 100000;
    const std::string dir = std::filesystem::temp_directory_path() / "lexorama-index-bench";
    std::filesystem::create_directories(dir);
    std::vector<std::string> paths;
    std::uintmax_t bytes = 0;
    for (std::size_t i = 0; i < files; ++i) {
        paths.push_back(dir + "/dictionary" + std::to_string(i + 1) + ".pls");
        // Seeds 1000, 1001, ... give each file a different lexicon of the same kind.
        bench::generateLexicon(paths.back(), lexemes, 1000 + static_cast<std::uint32_t>(i));
        bytes += std::filesystem::file_size(paths.back());
    }
    SilentFeedback silent;

    // The baseline for the build goal: every file parsed by pugixml and nothing else done with it.
    const Times parse = best(3, [&] {
        for (const std::string &path : paths) {
            pugi::xml_document doc;
            doc.load_file(path.c_str());
        }
    });
    IndexBuilder::Result built;
    const Times build = best(3, [&] { built = IndexBuilder::build(paths, silent); });
    const Dbf7Table &table = built.index.table();
    // Times only the word ordering on the grapheme column of the built table; each run's index is
    // dropped at the end of the lambda.
    const Times ordering = best(3, [&] { CharKeyIndex byWord(table, kGrapheme); });

    const std::string indexPath = dir + "/IndexPLS.ind";
    const Times save = best(3, [&] { IndexFile::save(table, indexPath); });
    const std::string imagePath = dir + "/image.dbf";
    // The raw dBASE image is written out so gzip -9 compresses the same table the save writes.
    std::ofstream(imagePath, std::ios::binary) << table.image();
    double gzip = 1e9;
    for (int i = 0; i < 3; ++i)
        gzip = std::min(gzip, childCpuSeconds("gzip -9 -c " + imagePath + " > " + dir + "/image.gz"));

    const Times load = best(3, [&] {
        DictionaryIndex loaded;
        // Each run opens a fresh DictionaryIndex and frees it when the lambda ends, so nothing
        // carries over between runs.
        loaded.open(std::move(*IndexFile::load(indexPath).table));
    });
    // A separate load kept alive in loaded, so the heap growth across it is the memory the open
    // index holds.
    const std::size_t before = heapInUse();
    DictionaryIndex loaded;
    loaded.open(std::move(*IndexFile::load(indexPath).table));
    const std::size_t loadedBytes = heapInUse() - before;
    const double imageBytes = static_cast<double>(std::filesystem::file_size(imagePath));

    std::printf("(processor time of all threads, best of 3; wall time in brackets)\n");
    std::printf("dictionaries          %zu x %zu lexemes, %.1f MB of PLS\n", files, lexemes, bytes / 1e6);
    std::printf("rows                  %u (image %.1f MB, saved %.1f MB)\n", table.recordCount(), imageBytes / 1e6,
                std::filesystem::file_size(indexPath) / 1e6);
    std::printf("bare pugixml parses   %.0f ms [%.0f]\n", parse.cpu * 1e3, parse.wall * 1e3);
    std::printf("build (with IndexDic) %.0f ms [%.0f]   ratio %.2f (goal <= 1.0)\n", build.cpu * 1e3,
                build.wall * 1e3, build.cpu / parse.cpu);
    std::printf("IndexDic alone        %.0f ms   (goal <= 300)\n", ordering.cpu * 1e3);
    std::printf("save                  %.0f ms [%.0f]   gzip -9 %.0f ms   ratio %.2f (goal <= 1.0)\n",
                save.cpu * 1e3, save.wall * 1e3, gzip * 1e3, save.cpu / gzip);
    std::printf("load (inflate+index)  %.0f ms [%.0f]   (goal <= 500)\n", load.cpu * 1e3, load.wall * 1e3);
    std::printf("loaded index memory   %.1f MB   ratio %.2f of the image (goal <= 1.3)\n", loadedBytes / 1e6,
                loadedBytes / imageBytes);
    // Removes the generated dictionaries, the saved index and the gzip files.
    std::filesystem::remove_all(dir);
    return 0;
}
