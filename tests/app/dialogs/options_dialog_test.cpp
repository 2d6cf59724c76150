/*
 * Checks that each of four file-name boxes of OptionsDialog is filled by its browse button, which
 * asks ScriptedPrompts for a file. The box and its button are found by object name, the button's
 * name being the box's name plus "Button". A first answer fills the empty box. A second, empty
 * answer stands for a cancelled dialog: it must leave the text alone, and that dialog must have
 * opened on the name already in the box.
 */
#include "app/dialogs/options_dialog.h"
#include "app/prompts/scripted_prompts.h"
#include "qt_test_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace lexorama::app;

class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void browseButtonsFillTheirBoxes_data();
    void browseButtonsFillTheirBoxes();
};

void OptionsDialogTest::browseButtonsFillTheirBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    // Each row pairs a box's object name with the title its file dialog must carry.
    QTest::newRow("rules") << "PhonemesFileName" << "Фонетический словарь";
    QTest::newRow("fixes") << "PhonemesFixFileName" << "Словарь замен для коррекции транскрипций";
    QTest::newRow("alphabet") << "PhonemesAlphabetFileName" << "Алфавит фонем";
    QTest::newRow("generator rules") << "Sclonjator_rexFileName" << "Правила генератора словоформ";
}

void OptionsDialogTest::browseButtonsFillTheirBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, title);
    ScriptedPrompts prompts;
    OptionsDialog dialog(prompts, nullptr);
    auto *edit = dialog.findChild<QLineEdit *>(box);
    auto *browse = dialog.findChild<QToolButton *>(box + QStringLiteral("Button"));
    QVERIFY(edit && browse);

    prompts.answerFile(QStringLiteral("/правила/первые.txt"));
    browse->click();
    QCOMPARE(edit->text(), QStringLiteral("/правила/первые.txt"));
    QCOMPARE(prompts.fileDialogs().last().title, title);
    QCOMPARE(prompts.fileDialogs().last().directory, QDir::homePath()); // the box was empty

    prompts.answerFile(QString()); // cancelled: the box keeps its name
    browse->click();
    QCOMPARE(edit->text(), QStringLiteral("/правила/первые.txt"));
    // The second dialog starts from the name in the box, split in two: "/правила/первые.txt" gives
    // the directory "/правила" and the file name "первые.txt".
    QCOMPARE(prompts.fileDialogs().last().directory, QStringLiteral("/правила"));
    QCOMPARE(prompts.fileDialogs().last().fileName, QStringLiteral("первые.txt"));
    QVERIFY(prompts.unexpected().isEmpty());
}

LEXORAMA_QT_TEST(OptionsDialogTest)
#include "options_dialog_test.moc"
