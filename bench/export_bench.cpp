// The exports of a 200,000-record lexicon to LIST, DIC and TXT, and of a 200,000-row duplicates
// table, each written to a file in one step. Goal: at most 0.3 s of processor time each.
// Usage: export_bench [RECORDS]
#include "bench_lexicon.h"
#include "common/feedback.h"
#include "cpu_time.h"
#include "exchange/table_export.h"
#include "index/duplicate_verifier.h"
#include "lexicon/pls_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace lexorama;
using lexorama::bench::bestSeconds;
using exchange::ExportFormat;

namespace {

/// Rows as the verification leaves them; every fifth word has a blank or a quotation mark that
/// needs quoting.
lexicon::RecordTable makeDuplicates(const lexicon::RecordTable &lexicon)
{
    lexicon::RecordTable table(index::duplicatesLayout());
    table.reserve(lexicon.recordCount());
    for (std::size_t row = 0; row < lexicon.recordCount(); ++row) {
        const lexicon::Record &source = lexicon.recordAt(row);
        lexicon::Record r(3);
        const std::string word(source.text(lexicon::Grapheme));
        r.setValue(0, row % 10 == 0 ? " " + word : row % 10 == 5 ? word + "\"" : word);
        r.setValue(1, source.text(lexicon::PhonemeField));
        r.setValue(2, "ru_main.pls");
        table.appendRecord(std::move(r));
    }
    return table;
}

} // namespace

int main(int argc, char **argv)
{
    const std::size_t records = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lexorama_export_bench";
    std::filesystem::create_directories(dir);
    bench::generateLexicon((dir / "in.pls").string(), records);
    lexicon::RecordTable lexicon(lexicon::lexiconLayout());
    SilentFeedback feedback;
    if (!lexicon::OpenFilePLS(lexicon, (dir / "in.pls").string(), feedback))
        return 1;
    const lexicon::RecordTable duplicates = makeDuplicates(lexicon);

    struct Export {
        const char *name;
        const lexicon::RecordTable &table;
        ExportFormat format;
    };
    const Export exports[] = {
        {"out.lst", lexicon, ExportFormat::List},
        {"out.dic", lexicon, ExportFormat::Dic},
        {"out.txt", lexicon, ExportFormat::Txt},
        {"duplicates.csv", duplicates, ExportFormat::Duplicates},
    };
    std::printf("%zu records\n", records);
    for (const Export &e : exports) {
        const std::string path = (dir / e.name).string();
        std::string error;
        const double seconds = bestSeconds(3, [&] { error = exchange::TableExport::writeFile(e.table, e.format, path); });
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("%-16s %7.1f ms  %6.1f MB\n", e.name, seconds * 1000,
                    static_cast<double>(std::filesystem::file_size(path)) / 1e6);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
