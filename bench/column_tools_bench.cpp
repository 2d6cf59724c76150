// The column tools on a 200,000-record lexicon: clear a column, fill lexname, lower-case the
// words, fill grapheme2 and grapheme3. Goal: well under 1 s of processor time each.
// Usage: column_tools_bench [RECORDS]
#include "bench_lexicon.h"
#include "common/feedback.h"
#include "cpu_time.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "tools/column_tools.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

using namespace lexorama;
using lexorama::bench::bestSeconds;

namespace {

/// Words with a capital at the start of every third one, as lexicons mix them.
lexicon::RecordTable makeLexicon(std::size_t records)
{
    static const char *const kSyllables[] = {"ба", "ве", "го", "да", "жи", "за", "ко", "ла", "ми", "но", "пу", "ре", "со",
                                             "ту", "фа", "хи", "це", "чу", "ша", "щи", "ю",  "я",  "ст", "вл", "Ё"};
    std::mt19937 random(20261211);
    lexicon::RecordTable table(lexicon::lexiconLayout());
    table.reserve(records);
    for (std::size_t i = 0; i < records; ++i) {
        lexicon::Record r(lexicon::LexiconFieldCount);
        std::string word = bench::pick(random, kSyllables, std::size(kSyllables), 2, 5);
        r.setValue(lexicon::Grapheme, i % 3 == 0 ? "Ж" + word : word);
        r.setValue(lexicon::PhonemeField, "ʐɐˈba");
        table.appendRecord(std::move(r));
    }
    table.setAfterScroll([] {}); // the window's panel sync, detached by every tool
    return table;
}

} // namespace

int main(int argc, char **argv)
{
    const std::size_t records = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    lexicon::RecordTable table = makeLexicon(records);
    SilentFeedback feedback;
    const std::pair<const char *, std::function<void()>> tools[] = {
        {"clear comment", [&] { tools::ColumnTools::clearField(table, lexicon::Comment, feedback); }},
        {"fill lexname", [&] { tools::ColumnTools::fillField(table, lexicon::Lexname, "ru_RU", feedback); }},
        {"lower-case grapheme", [&] { tools::ColumnTools::lowerCaseWords(table, feedback); }},
        {"fill grapheme2", [&] { tools::ColumnTools::fillCapitalized(table); }},
        {"fill grapheme3", [&] { tools::ColumnTools::fillUpperCase(table); }},
    };
    std::printf("%zu records\n", records);
    for (const auto &[name, job] : tools)
        std::printf("%-20s %7.1f ms\n", name, bestSeconds(3, job) * 1000);
    return 0;
}
