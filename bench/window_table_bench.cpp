// Working a 200,000-lexeme lexicon through the main window, each step until the window has
// handled its events (the grid painted): a search keystroke, a title click, releasing the sort,
// a filter switch, "Отметить все", deleting 100,000 marked records and scrolling a page.
// Goals (processor time): keystroke <= 5 ms near the top, <= 30 ms for a full pass; sort <= 100
// ms; filter <= 30 ms; "Отметить все" and the delete <= 100 ms each.
// Run under a display or with QT_QPA_PLATFORM=offscreen.
#include "app/widgets/lexicon_grid.h"
#include "app/window/main_window.h"
#include "bench_window.h"
#include "window_timing.h"
#include "lexicon/lexicon_layout.h"
#include "tools/tag_filter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cstdio>
#include <string>

using namespace lexorama;
using lexorama::bench::best;
using lexorama::bench::Times;

namespace {

void report(const char *what, const Times &times, double goalMs)
{
    std::printf("%-40s %8.2f (%8.2f)", what, times.cpu, times.wall);
    if (goalMs > 0)
        std::printf("   goal <= %.0f", goalMs);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const bench::BenchLexicon big(argc, argv);
    const QString &file = big.file;

    bench::BenchWindow made(big.dir);
    app::MainWindow &window = made.window;
    auto *grid = window.findChild<app::LexiconGrid *>(QStringLiteral("DBGrid1"));
    auto *search = window.findChild<QLineEdit *>(QStringLiteral("FindLabeledEdit"));
    auto *sort = window.findChild<QPushButton *>(QStringLiteral("SortToggleBox1"));
    window.show();
    window.openLexicon(file);
    const auto handled = [](const std::function<void()> &job) {
        return [job] {
            job();
            QApplication::processEvents();
        };
    };
    handled([] {})();
    lexicon::RecordTable &table = window.Table1;
    std::printf("lexemes %zu, platform %s; processor ms (wall ms)\n", table.recordCount(),
                qPrintable(QApplication::platformName()));

    const QString nearTop = QString::fromStdString(std::string(table.recordAt(20).text(lexicon::Grapheme)));
    report("search keystroke, match near the top",
           best(10, [&] { search->clear(); table.last(); }, handled([&] { search->setText(nearTop); })), 5);
    report("search keystroke, full pass, no match",
           best(10, [&] { search->clear(); }, handled([&] { search->setText(QStringLiteral("щщ")); })), 30);

    for (std::size_t field = 0; field < lexicon::LexiconFieldCount; ++field) {
        const std::string what = "title click, " + table.layout()[field].name;
        report(what.c_str(), best(3, [&] { sort->setChecked(false); },
                                  handled([&] { window.DBGrid1TitleClick(static_cast<int>(field)); })), 100);
    }
    report("\"Сортировка\" released", best(3, [&] { window.DBGrid1TitleClick(0); },
                                             handled([&] { sort->setChecked(false); })), 0);
    report("filter switch (all shown)", best(5, [&] { table.clearFilter(); },
                                             handled([&] { table.setFilter(tools::tagFilter(0)); })), 30);
    table.clearFilter();
    report("\"Отметить все\"", best(5, [&] { window.ClearSelectionGrid1MenuItemClick(); },
                                   handled([&] { window.SelectAllFromDBGrid1MenuItemClick(); })), 100);
    const auto markHalf = [&] {
        window.openLexicon(file);
        for (std::size_t row = 0; row < table.recordCount(); row += 2)
            table.setMarked(table.bookmarkAt(row), true);
        QApplication::processEvents();
    };
    report("delete marked (half the records)",
           best(2, markHalf, handled([&] { window.DeleteSelectedRecordsGrid1MenuItemClick(); })), 100);

    QScrollBar *bar = grid->verticalScrollBar();
    int page = 0;
    const Times scroll = best(50, [] {}, handled([&] { bar->setValue((++page * 7919) % bar->maximum()); }));
    report("scrolling to another page", scroll, 0);
    return made.prompts.unexpected().isEmpty() ? 0 : 1;
}
