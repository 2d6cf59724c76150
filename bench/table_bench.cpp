// Working the lexicon table on 200,000 records: a search keystroke (match near the top, and a
// full pass without a match), a sort by each column (its keys made, and again with the keys
// kept), switching the filter, marking all and deleting 100,000 marked records.
// Goals (processor time): keystroke <= 5 ms near the top and <= 30 ms for a full pass; sort
// <= 100 ms; filter switch <= 30 ms; "Отметить все" and the delete <= 100 ms each.
// Usage: table_bench [RECORDS]
#include "cpu_time.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "tools/record_marks.h"
#include "tools/tag_filter.h"
#include "tools/word_search.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

using namespace lexorama;
using namespace lexorama::lexicon;
using lexorama::bench::bestSeconds;

namespace {

std::string syllables(std::mt19937 &random, int from, int to, bool capital)
{
    static const char *const kSyllables[] = {"ба", "ве", "го", "да", "жи", "за", "ко", "ла", "ми", "но", "пу", "ре", "со",
                                             "ту", "фа", "хи", "це", "чу", "ша", "щи", "ю",  "я",  "ст", "вл", "пр"};
    static const char *const kCapitals[] = {"Ба", "Ве", "Го", "Да", "Жи", "За", "Ко", "Ла", "Ми", "Но", "Пу", "Ре", "Со"};
    std::string out;
    const int n = std::uniform_int_distribution<int>(from, to)(random);
    for (int i = 0; i < n; ++i)
        out += i == 0 && capital ? kCapitals[random() % std::size(kCapitals)] : kSyllables[random() % std::size(kSyllables)];
    return out;
}

// The words do not begin with "щ" so that a search for it passes over every record.
RecordTable makeTable(std::size_t count)
{
    std::mt19937 random(20261212);
    RecordTable table(lexiconLayout());
    table.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Record r(LexiconFieldCount);
        std::string word = syllables(random, 2, 5, i % 5 == 0);
        if (word.starts_with("щ"))
            word = "а" + word;
        r.setValue(Grapheme, word);
        if (i % 3 == 0)
            r.setValue(Grapheme2, syllables(random, 2, 4, true));
        r.setValue(PhonemeField, syllables(random, 3, 6, false));
        if (i % 7 == 0)
            r.setValue(Alias, syllables(random, 2, 4, false));
        r.setValue(Grammar, i % 2 ? "noun" : "verb");
        r.setValue(Lexname, "словарь" + std::to_string(i % 12) + ".pls");
        if (i % 11 == 0)
            r.setValue(Comment, "проверено");
        if (const auto tag = random() % 3; tag != 0)
            r.setValue(Tag, std::to_string(tag));
        table.appendRecord(std::move(r));
    }
    table.first();
    return table;
}

void report(const char *what, double seconds, double goalMs)
{
    std::printf("%-44s %8.2f ms  (goal <= %.0f ms)\n", what, seconds * 1e3, goalMs);
}

} // namespace

int main(int argc, char **argv)
{
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    RecordTable table = makeTable(count);
    std::printf("%zu records\n", table.recordCount());

    const std::string nearTop(table.recordAt(20).text(Grapheme).substr(0, 6));
    report("search keystroke, match near the top", bestSeconds(20, [&] {
        tools::findWord(table, Grapheme, nearTop, false);
    }, [&] { table.last(); }), 5);
    report("search keystroke, full pass, no match", bestSeconds(10, [&] {
        tools::findWord(table, Grapheme, "щщ", false);
    }), 30);
    report("search keystroke, full pass, \"регистр\"", bestSeconds(10, [&] {
        tools::findWord(table, Grapheme, "щщ", true);
    }), 30);

    for (std::size_t field = 0; field < LexiconFieldCount; ++field) {
        const std::string name = "sort by " + table.layout()[field].name;
        // Sorting by another field first drops the keys, so each run makes them anew.
        const std::size_t other = field == Tag ? Grammar : Tag;
        report((name + ", keys made").c_str(), bestSeconds(3, [&] { table.sortBy(field); },
                                                              [&] { table.sortBy(other); }), 100);
        report((name + ", keys kept").c_str(), bestSeconds(3, [&] { table.sortBy(field); }), 100);
    }

    table.clearSort();
    report("filter switch, unsorted", bestSeconds(5, [&] { table.setFilter(tools::tagFilter(1)); },
                                                  [&] { table.clearFilter(); }), 30);
    report("filter off, unsorted", bestSeconds(5, [&] { table.clearFilter(); },
                                               [&] { table.setFilter(tools::tagFilter(1)); }), 30);
    table.sortBy(Grapheme);
    report("filter switch, sorted by grapheme", bestSeconds(5, [&] { table.setFilter(tools::tagFilter(1)); },
                                                            [&] { table.clearFilter(); }), 30);
    table.clearFilter();
    report("\"Сортировка\" released (added order)", bestSeconds(5, [&] { table.clearSort(); },
                                                                [&] { table.sortBy(Grapheme); }), 100);

    report("\"Отметить все\"", bestSeconds(5, [&] { tools::RecordMarks::selectAll(table); },
                                           [&] { table.clearMarks(); }), 100);

    const RecordTable base = makeTable(count);
    RecordTable work(lexiconLayout());
    const auto markHalf = [&] {
        work = base;
        for (std::size_t row = 0; row < work.recordCount(); row += 2)
            work.setMarked(work.bookmarkAt(row), true);
    };
    report("delete marked (half the records)", bestSeconds(3, [&] { tools::RecordMarks::deleteSelected(work); },
                                                          markHalf), 100);
    report("delete unmarked (half the records)", bestSeconds(3, [&] { tools::RecordMarks::deleteUnselected(work); },
                                                            markHalf), 100);
    return 0;
}
