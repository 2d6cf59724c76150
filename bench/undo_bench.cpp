// Undo and redo on a lexicon of 200,000 records: a bulk change of every record (transcription),
// deleting every record (unsorted and sorted, and sorted anew before the undo), an import of 200,000 records, and one edit; what
// keeping the history costs a bulk command; the history's bytes per changed record.
// Goal (processor time): undoing or redoing a bulk change of 200,000 records <= 100 ms.
// Usage: undo_bench [RECORDS]
#include "bench_lexicon.h"
#include "cpu_time.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "lexicon/undo_history.h"
#include "lexicon/undo_step.h"

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace lexorama;
using namespace lexorama::lexicon;
using lexorama::bench::bestSeconds;

namespace {

Record lexeme(std::mt19937 &random, std::size_t i)
{
    Record r(LexiconFieldCount);
    r.setValue(Grapheme, bench::russianWord(random, 2, 5));
    r.setValue(PhonemeField, bench::russianWord(random, 3, 6));
    r.setValue(Grammar, i % 2 ? "noun" : "verb");
    r.setValue(Lexname, "словарь" + std::to_string(i % 12) + ".pls");
    if (i % 11 == 0)
        r.setValue(Comment, "проверено");
    return r;
}

void fill(RecordTable &table, std::size_t count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    table.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        table.appendRecord(lexeme(random, i));
    table.first();
}

void transcribeAll(RecordTable &table)
{
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        Record r = table.recordAt(row);
        r.setValue(PhonemeField, std::string(r.text(PhonemeField)) + "ˈa");
        table.replaceRecord(table.bookmarkAt(row), std::move(r));
    }
}

std::vector<Bookmark> everyRecord(const RecordTable &table)
{
    std::vector<Bookmark> all;
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        all.push_back(table.bookmarkAt(row));
    return all;
}

void report(const char *what, double seconds, double goalMs = 0)
{
    if (goalMs > 0)
        std::printf("%-48s %8.3f ms  (goal <= %.0f ms)\n", what, seconds * 1e3, goalMs);
    else
        std::printf("%-48s %8.3f ms\n", what, seconds * 1e3);
}

// Makes one step with command, times its undo and its redo, and leaves the table as it was.
void undoAndRedo(const char *what, UndoHistory &history, const std::function<void()> &command)
{
    {
        UndoStep step(history, what);
        command();
    }
    const std::string name = what;
    report(("undo: " + name).c_str(), bestSeconds(3, [&] { history.undo(); }, [&] {
        if (history.canRedo())
            history.redo();
    }), 100);
    report(("redo: " + name).c_str(), bestSeconds(3, [&] { history.redo(); }, [&] { history.undo(); }), 100);
    history.undo();
    history.clear();
}

} // namespace

int main(int argc, char **argv)
{
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    RecordTable table(lexiconLayout());
    fill(table, count, 20261213);
    std::printf("%zu records\n", table.recordCount());

    {
        RecordTable plain(lexiconLayout());
        fill(plain, count, 20261213);
        report("bulk transcription, no history", bestSeconds(3, [&] { transcribeAll(plain); }));
    }
    UndoHistory history(table);
    report("bulk transcription, one step of the history", bestSeconds(3, [&] {
        UndoStep step(history, "транскрипция");
        transcribeAll(table);
    }, [&] { history.clear(); }));
    std::printf("%-48s %8.1f bytes per changed record\n", "history of the bulk transcription",
                static_cast<double>(history.byteSize()) / static_cast<double>(count));
    history.clear();

    undoAndRedo("bulk transcription", history, [&] { transcribeAll(table); });
    undoAndRedo("deleting every record", history, [&] { table.deleteRecords(everyRecord(table)); });
    table.sortBy(Grapheme);
    undoAndRedo("deleting every other record, sorted", history, [&] {
        std::vector<Bookmark> half = everyRecord(table);
        std::erase_if(half, [](Bookmark b) { return b % 2 == 0; });
        table.deleteRecords(half);
    });
    {
        UndoStep step(history, "deleting every other record");
        std::vector<Bookmark> half = everyRecord(table);
        std::erase_if(half, [](Bookmark b) { return b % 2 == 0; });
        table.deleteRecords(half);
    }
    // Sorted anew since the deletion: the records come back where the new order puts them.
    report("undo: deleting every other record, sorted since", bestSeconds(3, [&] { history.undo(); }, [&] {
        if (history.canRedo())
            history.redo();
        table.sortBy(PhonemeField);
    }), 100);
    history.clear();
    table.clearSort();
    std::mt19937 random(7);
    undoAndRedo("import of as many records", history, [&] {
        for (std::size_t i = 0; i < count; ++i)
            table.appendRecord(lexeme(random, i));
    });

    table.moveTo(table.recordCount() / 2);
    table.edit();
    table.setText(PhonemeField, "ˈo");
    table.post();
    report("undo: one edit", bestSeconds(5, [&] { history.undo(); }, [&] {
        if (history.canRedo())
            history.redo();
    }), 5);
    return 0;
}
