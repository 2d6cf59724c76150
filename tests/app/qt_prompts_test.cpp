/*
 * Checks with the real QtPrompts that the input box is wider than its caption in bold plus 100
 * pixels. A zero-delay timer set before the blocking input call finds the visible dialog, reads
 * its width and rejects it, so input returns no value.
 */
#include "app/prompts/qt_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

using namespace lexorama::app;

class QtPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void inputBoxIsWideEnoughForItsCaption();
};

void QtPromptsTest::inputBoxIsWideEnoughForItsCaption()
{
    const QString caption = QStringLiteral("Склонение/спряжение");
    QtPrompts prompts(nullptr);
    int width = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible()) {
                width = dialog->width();
                dialog->reject();
            }
    });
    QCOMPARE(prompts.input(caption, QStringLiteral("Слово"), QString()), std::nullopt);
    QFont bold = QApplication::font();
    bold.setBold(true);
    QVERIFY2(width > QFontMetrics(bold).horizontalAdvance(caption) + 100, qPrintable(QString::number(width)));
}

QTEST_MAIN(QtPromptsTest)
#include "qt_prompts_test.moc"
