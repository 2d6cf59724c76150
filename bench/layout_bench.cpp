// What keeping another program's file layout costs on a 200,000-lexeme lexicon: the same
// lexicon once in the program's own layout and once as another program writes it (LF lines,
// four-blank indent, no byte-order mark, a standard root), each opened, saved unchanged and
// saved after one edit. Figures: processor time (best of 5), the heap the open table holds
// (with whatever it keeps of the file) and resident memory. The file in the program's own
// layout is saved with today's date in it, so its bytes differ from the file's.
#include "bench_lexicon.h"
#include "cpu_time.h"
#include "process_measures.h"
#include "common/feedback.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/record_table.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <string>

using namespace lexorama;
using namespace lexorama::lexicon;
using lexorama::bench::bestSeconds;

namespace {

std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(from, at)) != std::string::npos; at = next + from.size())
        out.append(text, at, next - at).append(to);
    out.append(text, at);
    text = std::move(out);
}

// The lexicon as another program writes it: what stands before the first lexeme becomes a
// declaration and a standard root, lines end in LF, each level is indented by four blanks.
void writeForeign(const std::string &own, const std::string &path)
{
    std::string text = readAll(own);
    const std::size_t firstEntry = text.find("  <lexeme>");
    text.replace(0, firstEntry,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lexicon version=\"1.0\"\n"
                 "    xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\"\n"
                 "    alphabet=\"ipa\" xml:lang=\"ru-RU\">\n");
    replaceAll(text, "\r\n", "\n");
    replaceAll(text, "\n    <", "\n        <");
    replaceAll(text, "\n  <", "\n    <");
    std::ofstream(path, std::ios::binary) << text;
}

double peakResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

void measure(const char *name, const std::string &file, const std::string &out)
{
    SilentFeedback silent;
    const double open = bestSeconds(5, [&] {
        RecordTable table(lexiconLayout());
        OpenFilePLS(table, file, silent);
    });
    malloc_trim(0);
    const std::size_t heapBefore = mallinfo2().uordblks;
    const double residentBefore = bench::residentMiB();
    RecordTable table(lexiconLayout());
    OpenFilePLS(table, file, silent);
    const double heap = static_cast<double>(mallinfo2().uordblks - heapBefore) / (1 << 20);
    const double resident = bench::residentMiB() - residentBefore;

    const double saveUnchanged = bestSeconds(5, [&] { SaveFilePLS(table, out, false, silent); });
    const bool identical = readAll(out) == readAll(file);
    table.moveTo(table.recordCount() / 2);
    table.edit();
    table.setStored(PhonemeField, "prʲɪvʲˈet");
    table.post();
    const double saveEdited = bestSeconds(5, [&] { SaveFilePLS(table, out, false, silent); });

    std::printf("%-8s file %6.1f MB  open %6.1f ms  table heap %6.1f MiB  resident +%6.1f MiB\n", name,
                static_cast<double>(std::filesystem::file_size(file)) / 1e6, open * 1e3, heap, resident);
    std::printf("%-8s save unchanged %6.1f ms (%s)  save after one edit %6.1f ms\n", name, saveUnchanged * 1e3,
                identical ? "the same bytes" : "other bytes", saveEdited * 1e3);
}

} // namespace

int main(int argc, char **argv)
{
    const std::size_t lexemes = argc > 1 ? std::stoul(argv[1]) : 200000;
    const std::string dir = std::filesystem::temp_directory_path() / "lexorama-layout-bench";
    std::filesystem::create_directories(dir);
    const std::string own = dir + "/own.pls";
    const std::string foreign = dir + "/foreign.pls";
    bench::generateLexicon(own, lexemes);
    writeForeign(own, foreign);
    std::printf("(processor time, best of 5; %zu lexemes)\n", lexemes);
    measure("own", own, dir + "/saved.pls");
    measure("foreign", foreign, dir + "/saved.pls");
    std::printf("peak resident %.1f MiB\n", peakResidentMiB());
    std::filesystem::remove_all(dir);
    return 0;
}
