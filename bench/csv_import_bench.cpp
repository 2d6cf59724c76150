// Import of a generated delimited text file (200,000 rows, about 20 MB, UTF-8 with a mark, quoted
// cells with separators and doubled marks among them) into the lexicon table, against a plain
// RFC 4180 parse of the same file. Both read the file; the import then decides the encoding, checks
// and decodes the text and stores every row. Two plain parses: one that only splits the text into
// cells that point into it, and one that hands over every row as a list of cell strings, as a
// CSV library does. Goal: import <= 1.5 x the plain parse, in processor time.
// Usage: csv_import_bench [ROWS]
#include "bench_lexicon.h"
#include "common/feedback.h"
#include "cpu_time.h"
#include "exchange/csv_import.h"
#include "exchange/csv_reader.h"
#include "exchange/text_encoding.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"
#include "lexicon/whole_file.h"

#include <filesystem>
#include <fstream>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

using namespace lexorama;
using lexorama::bench::bestSeconds;

namespace {

std::string makeFile(std::size_t rows)
{
    std::mt19937 random(20261212);
    std::string file = "\xEF\xBB\xBF";
    file.reserve(rows * 110);
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string word = bench::russianWord(random, 2, 5);
        file += word + ";ʐɐˈba" + std::to_string(i % 97) + ";";
        file += i % 4 == 0 ? "\"заметка; с \"\"кавычками\"\" и переводом\r\nстроки\"" : "простая заметка к слову " + std::to_string(i);
        file += ";" + bench::russianWord(random, 1, 3) + ";ru_RU;" + std::to_string(i % 3) +
                "\r\n";
    }
    return file;
}

std::size_t splitOnly(const std::string &path)
{
    const lexicon::WholeFile file = lexicon::WholeFile::read(path);
    exchange::CsvReader reader(file.bytes());
    std::size_t cells = 0;
    while (reader.next())
        cells += reader.cells().size();
    return cells;
}

std::size_t rowsOfStrings(const std::string &path)
{
    const lexicon::WholeFile file = lexicon::WholeFile::read(path);
    return exchange::CsvReader(file.bytes()).readRows().size();
}

} // namespace

int main(int argc, char **argv)
{
    const std::size_t rows = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    const std::string path = (std::filesystem::temp_directory_path() / "csv_import_bench.csv").string();
    std::ofstream(path, std::ios::binary) << makeFile(rows);
    const exchange::CsvImport import({lexicon::Grapheme, lexicon::PhonemeField, lexicon::Comment, lexicon::Alias,
                                      lexicon::Lexname, lexicon::Tag},
                                     1);
    std::unique_ptr<lexicon::RecordTable> table;
    SilentFeedback silent;
    std::size_t cells = 0;
    const double split = bestSeconds(5, [&] { cells = splitOnly(path); });
    const double strings = bestSeconds(3, [&] { rowsOfStrings(path); });
    const double imported = bestSeconds(
        5,
        [&] {
            const lexicon::WholeFile file = lexicon::WholeFile::read(path);
            const exchange::DecodedText decoded = exchange::decodeText(file.bytes(), exchange::detectEncoding(file.bytes()));
            import.run(*table, decoded.text(), ";", silent);
        },
        [&] { table = std::make_unique<lexicon::RecordTable>(lexicon::lexiconLayout()); });
    std::printf("%zu rows, %.1f MB, %zu cells, %zu records\n", rows, std::filesystem::file_size(path) / 1e6, cells,
                table->recordCount());
    std::printf("read and split into cells      %7.1f ms\n", split * 1000);
    std::printf("read and parse into strings    %7.1f ms\n", strings * 1000);
    std::printf("read and import into the table %7.1f ms  (%.2f x the split, %.2f x the parse into strings; goal <= 1.5 x)\n",
                imported * 1000, imported / split, imported / strings);
    std::filesystem::remove(path);
    return 0;
}
