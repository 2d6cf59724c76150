#include "app/dialogs/about_dialog.h"
#include "qt_test_registry.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace lexorama::app;

namespace {

// Runs an event loop that waits for events, as the application does when it has nothing to do,
// until the condition holds or the limit has passed.
bool idleUntil(const std::function<bool()> &condition, int limitMilliseconds = 5000)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(limitMilliseconds, &loop, &QEventLoop::quit);
    if (!condition())
        loop.exec();
    return condition();
}

// Keeps the application busy as a long command does: pending events run between its steps, but
// the event loop never waits.
void busyFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents();
}

QImage shownPicture(const AboutDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().toImage();
}

} // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsThisBuildsVersion();
    void firstFrameIsTheStoredPicture();
    void framesAdvanceOnlyWhenIdle();
    void reopeningStartsFromTheFirstFrame();
};

void AboutDialogTest::showsThisBuildsVersion()
{
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("О программе..."));
    QCOMPARE(dialog.size(), QSize(343, 195));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Version"))->text(),
             QStringLiteral("Версия " LEXORAMA_VERSION));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("Year"))->text().contains(QStringLiteral("GNU GPL 3.0")));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("ProductName"))->text(), QStringLiteral("Lexorama"));
}

void AboutDialogTest::firstFrameIsTheStoredPicture()
{
    AboutDialog dialog;
    dialog.show();
    QCOMPARE(dialog.frameNumber(), 0);
    const QImage first = shownPicture(dialog);
    QCOMPARE(first.size(), QSize(64, 64));
    // The background is transparent, so the window's colour shows through around the drawing.
    QCOMPARE(first.pixelColor(0, 0).alpha(), 0);
    QVERIFY(idleUntil([&] { return dialog.frameNumber() == 1; }));
    QVERIFY(shownPicture(dialog) != first);
}

void AboutDialogTest::framesAdvanceOnlyWhenIdle()
{
    AboutDialog dialog;
    dialog.show();
    busyFor(400); // four times the animation's interval
    QCOMPARE(dialog.frameNumber(), 0);
    QVERIFY(idleUntil([&] { return dialog.frameNumber() == 2; }));
    busyFor(400);
    QCOMPARE(dialog.frameNumber(), 2);
}

void AboutDialogTest::reopeningStartsFromTheFirstFrame()
{
    AboutDialog dialog;
    dialog.show();
    const QImage first = shownPicture(dialog);
    QVERIFY(idleUntil([&] { return dialog.frameNumber() == 3; }));

    dialog.findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.frameNumber(), -1); // no decoder left behind
    // Idle time after the close neither brings a decoder back nor steps a freed one.
    QVERIFY(!idleUntil([&] { return dialog.frameNumber() != -1; }, 300));

    dialog.show();
    QCOMPARE(dialog.frameNumber(), 0);
    QCOMPARE(shownPicture(dialog), first);
}

LEXORAMA_QT_TEST(AboutDialogTest)
#include "about_dialog_test.moc"
