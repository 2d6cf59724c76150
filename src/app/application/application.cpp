/*
 * Builds the running program in order: the guarded application object, its icon and desktop name,
 * Qt's own Russian texts with the program's "Ок" laid over them, then the prompts, the word-form
 * module and the main window with the espeak engine factory. A lexicon path given on the command
 * line is opened once the event loop runs, and the loop's result is the exit code.
 */
#include "app/application/application.h"

#include "app/application/button_texts.h"
#include "app/application/guarded_application.h"
#include "app/window/main_window.h"
#include "app/application/program_icon.h"
#include "app/prompts/qt_prompts.h"
#include "speech/espeak_engine.h"
#include "wordforms/word_forms_module.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

namespace lexorama::app {

int runApplication(int argc, char **argv)
{
    GuardedApplication application(argc, argv);
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("lexorama"));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    ButtonTexts buttonTexts;
    // Qt searches translators in reverse order of installation, so this one, installed last,
    // answers "OK" before Qt's texts do; it must outlive the event loop, as this local does.
    QApplication::installTranslator(&buttonTexts);

    wordforms::WordFormsModule DataModule2;
    QtPrompts prompts(nullptr);
    // Set before the window exists, so that any exception reaching notify during the event loop is
    // shown in a box rather than on the standard error.
    application.setPrompts(&prompts);
    MainWindow window(prompts, DataModule2, speech::EspeakEngine::factory(), MainWindow::defaultSettingsPath());
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) // from the event loop, so that its errors reach the error box
        QTimer::singleShot(0, &window, [&window, path = QFileInfo(arguments.at(1)).absoluteFilePath()] {
            window.openLexicon(path);
        });
    return QApplication::exec();
}

} // namespace lexorama::app
