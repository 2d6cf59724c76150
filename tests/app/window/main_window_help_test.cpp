/*
 * Checks that the About command does nothing while the window is still starting up, and opens the
 * AboutForm dialog at frame 0 once FormActivate has run. The fixture's prompts record each dialog
 * that opens and answer it with a queued callback.
 */
#include "window_fixture.h"
#include "app/dialogs/about_dialog.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace lexorama::app;
using namespace lexorama::app::test;

class MainWindowHelpTest : public QObject {
    Q_OBJECT

private slots:
    void aboutWaitsForTheStartUpWork();
};

void MainWindowHelpTest::aboutWaitsForTheStartUpWork()
{
    WindowFixture f;
    QVERIFY(f.window->startingUp());
    QVERIFY(f.window->menuAction(QStringLiteral("AboutMenuItem"))->isEnabled());
    f.window->menuAction(QStringLiteral("AboutMenuItem"))->trigger();
    QVERIFY(f.prompts.dialogs().isEmpty());

    // This finishes the start-up work. The answer must be queued before the trigger, because the
    // callback runs while the dialog is open and sets frameOnOpening before the comparison.
    f.window->FormActivate();
    int frameOnOpening = -1;
    f.prompts.answerDialog([&](QDialog &dialog) {
        frameOnOpening = dynamic_cast<AboutDialog &>(dialog).frameNumber();
        dialog.findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
    });
    f.window->menuAction(QStringLiteral("AboutMenuItem"))->trigger();
    QCOMPARE(f.prompts.dialogs(), QStringList{QStringLiteral("AboutForm")});
    QCOMPARE(frameOnOpening, 0);
    f.verifyAllPromptsAnswered();
}

LEXORAMA_QT_TEST(MainWindowHelpTest)
#include "main_window_help_test.moc"
