// The stress guide on the dictionary built into the program (or FILE.zlib): time to build the
// index of every form, its memory, and the time of one lookup.
// Goals: <= 60 MB more memory than the dictionary; one lookup <= 5 us.
// Usage: stress_guide_bench [FILE.zlib]
#include "dictionary_argument.h"
#include "process_measures.h"

#include "wordforms/cp1251.h"
#include "wordforms/stress_guide.h"
#include "wordforms/stress_marks.h"
#include "wordforms/word_forms_module.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

using namespace lexorama;
using namespace lexorama::wordforms;
using namespace lexorama::bench;

namespace {

// Every 7th form of the dictionary without its marks, as UTF-8: words a user types.
std::vector<std::string> sampleWords(const SclonForms &forms)
{
    std::vector<std::string> words;
    std::size_t n = 0;
    // Forms within a line are split at commas, and n counts forms over all lines. For a 9-byte
    // line with a comma at 4, the forms are [0,4) and [5,9). With no further comma, find gives
    // npos, and min clamps end to 9. An empty line gives no form.
    for (std::size_t line = 0; line < forms.lineCount(); ++line) {
        const std::string_view text = forms.forms(line);
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find(',', start), text.size());
            if (++n % 7 == 0)
                words.push_back(cp1251::toUtf8(stripStressMarks(text.substr(start, end - start))));
            start = end + 1;
        }
    }
    return words;
}

} // namespace

int main(int argc, char **argv)
{
    std::string fileBytes;
    const std::optional<std::string_view> compressed = dictionaryArgument(argc, argv, fileBytes);
    // When no dictionary is available, the program ends with status 1.
    if (!compressed)
        return 1;
    const auto start = Clock::now();
    WordFormsModule module(compressed);
    const SclonForms &forms = module.dictionary();
    // Both times run from the same start, so their difference is the module's own index build.
    const double dictionaryReady = secondsSince(start);
    module.stressIndex();
    const double indexReady = secondsSince(start);

    // A second index on its own, to measure it alone.
    const double residentBefore = residentMiB();
    const auto buildStart = Clock::now();
    const double buildCpuStart = threadCpuSeconds();
    // A second index is built on its own, so bytesHeld and the resident growth are its cost alone.
    // Resident growth counts whole pages and may differ from the heap bytes.
    const StressIndex index(forms);
    const double build = secondsSince(buildStart);
    const double buildCpu = threadCpuSeconds() - buildCpuStart;
    const double residentGrowth = residentMiB() - residentBefore;

    std::printf("dictionary lines                   %8zu\n", forms.lineCount());
    std::printf("distinct spellings indexed         %8zu\n", index.size());
    std::printf("module: dictionary ready           %8.3f s\n", dictionaryReady);
    std::printf("module: stress index ready         %8.3f s (%.3f s after the dictionary)\n", indexReady,
                indexReady - dictionaryReady);
    std::printf("index build alone                  %8.3f s (%.3f s of processor time)\n", build, buildCpu);
    std::printf("index heap                         %8.2f MiB (goal <= 60 MB)\n", index.bytesHeld() / double(1 << 20));
    std::printf("resident growth of the build       %8.2f MiB\n", residentGrowth);

    const std::vector<std::string> words = sampleWords(forms);
    const StressGuide guide(index, &module.rules());
    // The counts are indexed by the numeric kind. The print reads 0 as no vowel or stressed, 1 as
    // sure, 2 as homograph and 3 as unknown.
    std::size_t kinds[4] = {};
    const auto lookStart = Clock::now();
    const double lookCpuStart = threadCpuSeconds();
    for (const std::string &word : words)
        ++kinds[static_cast<int>(guide.stress(word).kind)];
    const double look = secondsSince(lookStart);
    const double lookCpu = threadCpuSeconds() - lookCpuStart;
    // The per-lookup time is total over count; for example, 1.2 s over 400,000 words is 3 us each.
    std::printf("%zu lookups of dictionary forms    %8.3f s = %.2f us each, %.2f us of processor time (goal <= 5 us)\n",
                words.size(), look, look * 1e6 / words.size(), lookCpu * 1e6 / words.size());
    std::printf("  sure %zu, homograph %zu, no vowel or stressed %zu, unknown %zu\n", kinds[1], kinds[2], kinds[0],
                kinds[3]);

    // Five words cycled 200,000 times give 40,000 lookups each. The results are discarded, and
    // only processor time is kept.
    const std::vector<std::string> strangers = {"лайфхак", "зумер", "кринжовый", "хайповать", "стримерша"};
    const std::size_t misses = 200000;
    const double missCpuStart = threadCpuSeconds();
    for (std::size_t i = 0; i < misses; ++i)
        guide.stress(strangers[i % strangers.size()]);
    const double missCpu = threadCpuSeconds() - missCpuStart;
    std::printf("%zu lookups of unknown words       %.2f us of processor time each (generator rules tried)\n", misses,
                missCpu * 1e6 / misses);
    return 0;
}
