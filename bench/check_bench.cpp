// The lexicon check on 200,000 lexemes: ordinary stressed words (bench_words.h) with the rules'
// transcriptions, one in seven with an alias, one in fifty with a slip (a Latin letter, a
// doubled blank, a changed symbol). Processor time of the check alone, best of three, without
// the rules comparison (goal: <= 1 s) and with it (goal: <= 3 s), both with the word-form
// dictionary's stress; then with each engine's table.
// Usage: check_bench [FILE.zlib]
#include "bench_words.h"
#include "check/engine_profile.h"
#include "check/lexicon_check.h"
#include "cpu_time.h"
#include "dictionary_argument.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "phonetics/transcriber.h"
#include "wordforms/stress_guide.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace lexorama;

namespace {

lexicon::RecordTable makeLexicon(std::size_t count)
{
    const phonetics::Transcriber rules;
    lexicon::RecordTable table(lexicon::lexiconLayout());
    table.reserve(count);
    std::size_t i = 0;
    for (const bench::BenchWord &word : bench::benchWords(count)) {
        lexicon::Record r(lexicon::LexiconFieldCount);
        std::string grapheme = word.stressed;
        std::string phoneme = rules.Phoneme(word.stressed);
        if (i % 50 == 7)
            grapheme.replace(0, 2, "o"); // a Latin o for the first letter
        else if (i % 50 == 23)
            phoneme += "  ";
        else if (i % 50 == 41 && !phoneme.empty())
            phoneme.insert(0, "ʰ");
        r.setValue(lexicon::Grapheme, grapheme);
        r.setValue(lexicon::PhonemeField, phoneme);
        if (i % 7 == 0)
            r.setValue(lexicon::Alias, word.plain);
        table.appendRecord(std::move(r));
        ++i;
    }
    return table;
}

void measure(const char *what, const lexicon::RecordTable &table, const check::CheckOptions &options)
{
    std::vector<check::Finding> findings;
    const double seconds = bench::bestSeconds(3, [&] { findings = check::LexiconCheck(options).run(table); });
    std::map<std::string, std::size_t> byCode;
    for (const check::Finding &f : findings)
        ++byCode[f.code];
    std::printf("%-34s %6.2f s  %zu findings:", what, seconds, findings.size());
    for (const auto &[code, count] : byCode)
        std::printf(" %s %zu", code.c_str(), count);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    constexpr std::size_t kLexemes = 200'000;
    std::string fileBytes;
    const std::optional<std::string_view> dictionary = bench::dictionaryArgument(argc, argv, fileBytes);
    if (!dictionary)
        return 1;
    const wordforms::WordFormsModule wordForms(*dictionary);
    const wordforms::StressGuide guide(wordForms.stressIndex(), nullptr);
    const phonetics::Transcriber rules;
    const lexicon::RecordTable table = makeLexicon(kLexemes);
    std::printf("%zu lexemes\n", table.recordCount());
    measure("without the rules comparison", table, {nullptr, nullptr, &guide});
    measure("with the rules comparison", table, {nullptr, &rules, &guide});
    for (const std::string &name : check::EngineProfile::names()) {
        const check::EngineProfile engine = *check::EngineProfile::named(name);
        measure(("engine " + name + ", without rules").c_str(), table, {&engine, nullptr, &guide});
    }
    return 0;
}
