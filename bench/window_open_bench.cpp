// Opening a 200,000-lexeme lexicon in the main window, from the command until the grid has
// painted it, beside reading the same file alone. Goal: the window open <= 0.5 s.
// Processor time of this process (other work on the machine does not count), wall time beside
// it. Run under a display or with QT_QPA_PLATFORM=offscreen.
#include "app/widgets/lexicon_grid.h"
#include "app/window/main_window.h"
#include "bench_window.h"
#include "window_timing.h"
#include "lexicon/pls_reader.h"

#include <QApplication>
#include <QWindow>
#include <cstdio>
#include <string>

using namespace lexorama;
using lexorama::bench::best;
using lexorama::bench::PaintCount;
using lexorama::bench::Stopwatch;
using lexorama::bench::Times;

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const bench::BenchLexicon big(argc, argv);
    const QString &file = big.file;

    // As the program starts with a file named on its command line (a silent speech engine).
    const Stopwatch sinceStart;
    bench::BenchWindow made(big.dir);
    app::MainWindow &window = made.window;
    auto *grid = window.findChild<app::LexiconGrid *>(QStringLiteral("DBGrid1"));
    PaintCount paints(grid->viewport());
    window.show();
    while (paints.count == 0 || !window.windowHandle()->isExposed())
        QApplication::processEvents();
    const double shown = sinceStart.cpu();
    const auto openAndPaint = [&] {
        const int before = paints.count;
        window.openLexicon(file);
        while (paints.count == before)
            QApplication::processEvents();
    };
    const Stopwatch firstOpen;
    openAndPaint();
    const double firstOpenCpu = firstOpen.cpu();
    const double firstOpenWall = firstOpen.wall();

    const auto newLexicon = [&] {
        window.menuAction(QStringLiteral("NewFileMenuItem"))->trigger();
        QApplication::processEvents();
    };
    const Times open = best(3, newLexicon, openAndPaint);
    const Times read = best(3, [] {}, [&] { lexicon::PlsReader::readFile(file.toStdString()); });
    const Times fit = best(5, [] {}, [&] { grid->autoSizeColumns(); });

    std::printf("lexemes %zu, platform %s; processor ms (wall ms)\n", window.Table1.recordCount(),
                qPrintable(QApplication::platformName()));
    std::printf("start-up until the window shows  %.1f\n", shown);
    std::printf("first open in the window         %.1f (%.1f)\n", firstOpenCpu, firstOpenWall);
    std::printf("open in the window, best of 3    %.1f (%.1f)   goal <= 500\n", open.cpu, open.wall);
    std::printf("  of which reading the file      %.1f (%.1f)\n", read.cpu, read.wall);
    std::printf("  of which the window's part     %.1f\n", open.cpu - read.cpu);
    std::printf("fit the column widths            %.2f\n", fit.cpu);
    return made.prompts.unexpected().isEmpty() ? 0 : 1;
}
