// The word-form dictionary: time until a new data module returns (the window can appear), time
// until the dictionary is ready, its memory, and 10,000 lookups of each kind.
// Goals: ready <= 0.3 s, memory <= 1.5x the inflated text.
// Usage: wordforms_bench [FILE.zlib]   (default: the dictionary built into the program)
#include "cpu_time.h"
#include "dictionary_argument.h"
#include "process_measures.h"

#include "wordforms/word_forms_module.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace lexorama;
using namespace lexorama::wordforms;
using namespace lexorama::bench;

namespace {

// Converts ru_maxrss to MiB by dividing by 1024, which holds where the kernel reports it in
// kilobytes, as Linux does.
double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Times count calls of lookup(0) … lookup(count-1) together, in wall and processor time, and sums
// the size() of each result. The printed line gives per-call microseconds and the average number
// of forms; for example, 0.05 s over 10,000 calls prints 5.0 us each.
template <typename Lookup>
void timeLookups(const char *name, std::size_t count, Lookup lookup)
{
    std::size_t forms = 0;
    const double cpuStart = cpuSeconds();
    const auto start = Clock::now();
    for (std::size_t i = 0; i < count; ++i)
        forms += lookup(i).size();
    const double seconds = secondsSince(start);
    const double cpu = cpuSeconds() - cpuStart;
    std::printf("%-34s %8.3f s  %6.1f us each, %.1f us of processor time  (%.1f forms each)\n", name, seconds,
                seconds * 1e6 / count, cpu * 1e6 / count, static_cast<double>(forms) / count);
}

} // namespace

int main(int argc, char **argv)
{
    std::string fileBytes;
    const std::optional<std::string_view> compressed = dictionaryArgument(argc, argv, fileBytes);
    if (!compressed)
        return 1;
    // Touch the compressed bytes first so that their pages do not count as the dictionary's.
    volatile char sink = 0;
    // Reads one byte every 4096 bytes, so each page of the compressed data is resident before the
    // baseline is taken. The volatile sink keeps these reads from being dropped.
    for (std::size_t i = 0; i < compressed->size(); i += 4096)
        sink = sink + (*compressed)[i];
    const double residentBefore = residentMiB();

    const double cpuStart = cpuSeconds();
    const auto start = Clock::now();
    WordFormsModule module(compressed);
    // created covers only the constructor. ready is taken after dictionary() returns, so any work
    // that dictionary() still does lands between the two times.
    const double created = secondsSince(start);
    const SclonForms &forms = module.dictionary();
    const double ready = secondsSince(start);
    const double readyCpu = cpuSeconds() - cpuStart;
    // The problem is checked only after timing, so a failed load exits with status 1 before any
    // figures are printed.
    if (!module.dictionaryProblem().empty()) {
        std::fprintf(stderr, "%s\n", module.dictionaryProblem().c_str());
        return 1;
    }
    const double residentAfter = residentMiB();
    const double text = forms.textBytes() / double(1 << 20);
    const double held = forms.bytesHeld() / double(1 << 20);

    std::printf("compressed dictionary              %8.2f MiB\n", compressed->size() / double(1 << 20));
    std::printf("inflated text                      %8.2f MiB, %zu lines, %zu words in the list\n", text,
                forms.lineCount(), module.locateList().size());
    std::printf("module created (window can show)   %8.4f s\n", created);
    std::printf("dictionary ready                   %8.3f s   (goal <= 0.3 s; %.3f s of processor time)\n", ready,
                readyCpu);
    // Compares the held bytes with the inflated text; for example, 52 MiB held over 40 MiB of text
    // prints 1.30x against the 1.5x goal.
    std::printf("dictionary heap                    %8.2f MiB = %.2fx the text (goal <= 1.5x)\n", held, held / text);
    std::printf("resident growth                    %8.2f MiB = %.2fx the text\n", residentAfter - residentBefore,
                (residentAfter - residentBefore) / text);
    std::printf("peak resident of the process       %8.2f MiB\n", peakMiB());

    const LocateList &list = module.locateList();
    const auto firstSearch = Clock::now();
    // Timed on its own so this one-time cost stays out of the lookup timings below.
    list.longestKnownBeginning("\xF1\xF2\xEE\xEB"); // "стол"; sorts the list for searching
    std::printf("first word-list search             %8.3f s\n", secondsSince(firstSearch));
    // The +1 keeps the step at least 1 when the list has fewer than 10,000 words. With 150,000
    // words the step is 16, and indices i*16 wrap modulo the size.
    const std::size_t step = list.size() / 10000 + 1;
    auto lemma = [&](std::size_t i) { return list.wordUtf8((i * step) % list.size()); };
    timeLookups("10,000 Sclonenie (dictionary)", 10000, [&](std::size_t i) { return module.Sclonenie(lemma(i)); });
    timeLookups("10,000 formsForTyped (F4 path)", 10000, [&](std::size_t i) { return module.formsForTyped(lemma(i)); });
    // Cycles through ten distinct words built from one stem and the digit i % 10.
    timeLookups("10,000 Sclonenie (rules)", 10000,
                [&](std::size_t i) { return module.Sclonenie("лайфхак" + std::to_string(i % 10) + "ов"); });
    return 0;
}
