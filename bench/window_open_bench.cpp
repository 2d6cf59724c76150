// Opening a 200,000-lexeme lexicon in the main window, from the command until the grid has
// painted it, beside reading the same file alone. Goal: the window open <= 0.5 s.
// Run under a display or with QT_QPA_PLATFORM=offscreen.
#include "app/main_window.h"
#include "app/prompts/scripted_prompts.h"
#include "bench_lexicon.h"
#include "lexicon/pls_reader.h"
#include "speech/scripted_speech_engine.h"
#include "wordforms/word_forms_module.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <string>

using namespace lexorama;

namespace {

// Counts the paint events of a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

double bestMilliseconds(int runs, const std::function<void()> &job)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        job();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const std::size_t lexemes = argc > 1 ? std::stoul(argv[1]) : 200000;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big.pls"));
    bench::generateLexicon(file.toStdString(), lexemes);

    wordforms::WordFormsModule wordForms;
    app::ScriptedPrompts prompts;
    const auto speech = [] {
        return std::make_shared<speech::ScriptedSpeechEngine>(std::vector<speech::VoiceInfo>{{"Русский", "ru"}});
    };
    app::MainWindow window(prompts, wordForms, speech, dir.filePath(QStringLiteral("settings.xml")).toStdString());
    window.show();
    while (!window.windowHandle()->isExposed())
        QApplication::processEvents();
    auto *grid = window.findChild<QAbstractItemView *>(QStringLiteral("DBGrid1"));
    PaintCount paints(grid->viewport());

    const double read = bestMilliseconds(3, [&] { lexicon::PlsReader::readFile(file.toStdString()); });
    double open = 1e9;
    for (int run = 0; run < 3; ++run) {
        window.menuAction(QStringLiteral("NewFileMenuItem"))->trigger();
        QApplication::processEvents();
        const int before = paints.count;
        QElapsedTimer timer;
        timer.start();
        window.openLexicon(file);
        while (paints.count == before)
            QApplication::processEvents();
        open = std::min(open, timer.nsecsElapsed() / 1e6);
    }
    std::printf("lexemes %zu (%s)\n", window.Table1.recordCount(), qPrintable(QApplication::platformName()));
    std::printf("read the file alone    %.1f ms\n", read);
    std::printf("open in the window     %.1f ms (goal <= 500), of which the window's own part %.1f ms\n", open,
                open - read);
    return prompts.unexpected().isEmpty() ? 0 : 1;
}
