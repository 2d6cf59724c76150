/*
 * Runs the real Qt boxes of QtPrompts with no user present. whenShown queues a zero-delay timer
 * before the blocking call. Once the modal box's event loop runs, the callback finds the visible
 * top-level widget of the wanted type, records what the test checks and closes it, and the call
 * returns. The tests cover the input and question box widths against their caption, runDialog's
 * result for accepted and rejected dialogs, and the icon picked for messages and failures.
 */
#include "app/prompts/qt_prompts.h"
#include "qt_test_registry.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace lexorama::app;

namespace {

/// Once the modal box or dialog the test is about to open shows, hands it to act (which closes it).
template <typename Box>
void whenShown(std::function<void(Box &)> act)
{
    // The callback fires only once control is inside an event loop, here the modal box's own, so
    // whenShown must be called before the prompt. Every visible Box among the top-level widgets is
    // handed to act.
    QTimer::singleShot(0, [act] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<Box *>(w); box && box->isVisible())
                act(*box);
    });
}

} // namespace

class QtPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void inputBoxIsWideEnoughForItsCaption();
    void questionBoxIsWideEnoughForItsCaption();
    void runDialogTellsWhetherTheDialogEndedWithOk();
    void errorTextsGetTheErrorIcon();
};

void QtPromptsTest::inputBoxIsWideEnoughForItsCaption()
{
    const QString caption = QStringLiteral("Склонение/спряжение");
    QtPrompts prompts(nullptr);
    int width = 0;
    whenShown<QDialog>([&width](QDialog &dialog) {
        width = dialog.width();
        dialog.reject();
    });
    // Rejecting the input dialog makes input return no value at all, not an empty string.
    QCOMPARE(prompts.input(caption, QStringLiteral("Слово"), QString()), std::nullopt);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The dialog must be wider than the caption set in bold plus 100 pixels; on failure the
    // measured width is printed.
    QVERIFY2(width > QFontMetrics(bold).horizontalAdvance(caption) + 100, qPrintable(QString::number(width)));
}

void QtPromptsTest::questionBoxIsWideEnoughForItsCaption()
{
    const QString caption = QStringLiteral("Импорт данныx");
    QtPrompts prompts(nullptr);
    int width = 0;
    whenShown<QMessageBox>([&width](QMessageBox &box) {
        width = box.width();
        box.button(QMessageBox::No)->click();
    });
    // Clicking No is what makes question return false here.
    QVERIFY(!prompts.question(caption, QStringLiteral("Прервать импорт?")));
    // The bound is QtPrompts' own captionWidth, and an equal width passes.
    QVERIFY2(width >= QtPrompts::captionWidth(caption), qPrintable(QString::number(width)));
}

void QtPromptsTest::runDialogTellsWhetherTheDialogEndedWithOk()
{
    QtPrompts prompts(nullptr);
    for (const bool ok : {true, false}) {
        QDialog dialog;
        bool modal = false;
        // The dialog is the timer's context, so the call is dropped if the dialog is gone first.
        // It checks that the dialog is shown modally while runDialog waits, then ends it with this
        // round's result code.
        QTimer::singleShot(0, &dialog, [&] {
            modal = dialog.isVisible() && dialog.isModal();
            dialog.done(ok ? QDialog::Accepted : QDialog::Rejected);
        });
        QCOMPARE(prompts.runDialog(dialog), ok);
        QVERIFY(modal);
    }
}

void QtPromptsTest::errorTextsGetTheErrorIcon()
{
    QtPrompts prompts(nullptr);
    struct Case {
        QString text;
        bool failure;
        QMessageBox::Icon icon;
    };
    // A message text starting with "ERROR:" is expected to get the critical icon and a plain one
    // the information icon; the failure text, with no such prefix, still expects the critical
    // icon.
    const Case cases[] = {
        {QStringLiteral("ERROR: Файл a.pls не найден."), false, QMessageBox::Critical},
        {QStringLiteral("Словари загружены."), false, QMessageBox::Information},
        {QStringLiteral("Файл a.pls защищён от записи"), true, QMessageBox::Critical},
    };
    for (const Case &c : cases) {
        // NoIcon is the starting value, so a box that never showed fails the comparison.
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        whenShown<QMessageBox>([&shown](QMessageBox &box) {
            shown = box.icon();
            box.accept();
        });
        if (c.failure)
            prompts.failure(c.text);
        else
            prompts.message(c.text);
        QCOMPARE(shown, c.icon);
    }
}

LEXORAMA_QT_TEST(QtPromptsTest)
#include "qt_prompts_test.moc"
