/*
 * Drives the main window through a WindowFixture that init() builds fresh for each test and that
 * cleanup() checks for unused scripted answers before dropping it. The tests type into the word
 * box, the transcription box and the alphabet grid, and trigger menu actions by object name. They
 * then compare the transcription box and the record table's phoneme field with expected strings.
 * Answers to prompts are queued before the action that asks them. A test that swaps in its own
 * prompts object switches the application back to the fixture's prompts before that object goes
 * out of scope.
 */
#include "window_fixture.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

class MainWindowPhoneticsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        // Runs before the fixture is destroyed, so an answer that no prompt used fails the very
        // test that queued it.
        f->verifyAllPromptsAnswered();
        f.reset();
    }

    void typingTheWordFillsTheTranscription();
    void withoutAutofillTheTranscriptionWaitsForLeavingTheWordBox();
    void forbiddenKeysAreDroppedInTheTranscriptionBox();
    void doubleClickInTheAlphabetInsertsTheSymbolAtTheCaret();
    void renewBelowCursorAsksFirst();
    void declensionCommandAppendsTheParadigm();
    void missingUserRuleFileIsReportedAndBuiltInRulesStay();
    void leavingTheWordBoxForADialogOrAMenuMakesNoTranscription();
    void brokenRuleShowsOneMessagePerKeystroke();

private:
    std::unique_ptr<WindowFixture> f;
};

void MainWindowPhoneticsTest::typingTheWordFillsTheTranscription()
{
    // The expected transcription puts the stress mark before the vowel typed in upper case, and it
    // must appear while typing, before any focus change.
    type(f->box("GraphemeEdit1"), QStringLiteral("собАка"));
    QCOMPARE(f->box("PhonemeEdit")->text(), QStringLiteral("sɐbˈakə"));
    // The add button stores the box contents, so record 0 must carry the same transcription in its
    // phoneme field.
    f->panel()->AddSpeedButton->click();
    QCOMPARE(f->window->Table1.recordAt(0).text(lexicon::PhonemeField), "sɐbˈakə");
}

void MainWindowPhoneticsTest::withoutAutofillTheTranscriptionWaitsForLeavingTheWordBox()
{
    // The window is shown and exposed so focus changes are real, because here transcription comes
    // from the word box losing focus.
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    // Triggering flips the autofill setting away from its fixture default, so typing alone must
    // leave the transcription box empty, as checked just below.
    f->window->menuAction(QStringLiteral("AutoPhonemeMenuItem"))->trigger();
    QLineEdit *word = f->box("GraphemeEdit1");
    word->setFocus();
    type(word, QStringLiteral("мАма"));
    QCOMPARE(f->box("PhonemeEdit")->text(), QString());
    f->box("AliasEdit")->setFocus();
    // A retrying compare, because the transcription comes only after the event loop has handled
    // the focus change.
    QTRY_COMPARE(f->box("PhonemeEdit")->text(), QStringLiteral("mˈamə"));
}

void MainWindowPhoneticsTest::forbiddenKeysAreDroppedInTheTranscriptionBox()
{
    // The Cyrillic letter and the '=' must be rejected by the box, while the IPA characters are
    // kept in their order.
    type(f->box("PhonemeEdit"), QStringLiteral("mыˈa=mʲə"));
    QCOMPARE(f->box("PhonemeEdit")->text(), QStringLiteral("mˈamʲə"));
}

void MainWindowPhoneticsTest::doubleClickInTheAlphabetInsertsTheSymbolAtTheCaret()
{
    QLineEdit *phoneme = f->box("PhonemeEdit");
    type(phoneme, QStringLiteral("mama"));
    // The caret sits after the first letter, so the inserted symbol must land between m and a.
    phoneme->setCursorPosition(1);
    auto *alphabet = f->window->findChild<QTableView *>(QStringLiteral("DBGrid2"));
    QModelIndex stress;
    // Searches column 0 of the alphabet grid for the stress symbol instead of relying on a fixed
    // row; if the symbol is missing, stress stays invalid and the check below fails.
    for (int row = 0; row < alphabet->model()->rowCount(); ++row)
        if (alphabet->model()->index(row, 0).data().toString() == QStringLiteral("ˈ"))
            stress = alphabet->model()->index(row, 0);
    QVERIFY(stress.isValid());
    // Emitting the signal directly skips mouse simulation, and the window's slot reacts as it
    // would to a real double click.
    emit alphabet->doubleClicked(stress);
    QCOMPARE(phoneme->text(), QStringLiteral("mˈama"));
    emit alphabet->doubleClicked(stress.siblingAtColumn(1)); // the examples column inserts nothing
    QCOMPARE(phoneme->text(), QStringLiteral("mˈama"));
}

void MainWindowPhoneticsTest::renewBelowCursorAsksFirst()
{
    // In the sample file, record 4's stored transcription differs from what the rules produce, so
    // the declined run and the accepted run can be told apart.
    f->openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
    auto *renew = f->window->findChild<QAction *>(QStringLiteral("UpdateAllPhonemesMenuItem"));
    // Declining the confirmation must leave every stored transcription unchanged, record 0 and
    // record 4 included.
    f->prompts.answerQuestion(false);
    renew->trigger();
    QCOMPARE(f->window->Table1.recordAt(0).text(lexicon::PhonemeField), "sɐbˈakə");
    QCOMPARE(f->window->Table1.recordAt(4).text(lexicon::PhonemeField), "ɪzːˈa");
    f->prompts.answerQuestion(true);
    renew->trigger();
    // Both runs ask the question and each uses one queued answer; only the second run's text is
    // checked.
    QCOMPARE(f->prompts.asked().last(), MainWindow::applicationTitle() + QStringLiteral(": Обновить фонемы?"));
    QCOMPARE(f->window->Table1.recordAt(4).text(lexicon::PhonemeField), "ɪzzˈa");
}

void MainWindowPhoneticsTest::declensionCommandAppendsTheParadigm()
{
    // The queued input answers the word prompt that the declension command raises.
    f->prompts.answerInput(QStringLiteral("рука"));
    f->window->menuAction(QStringLiteral("SclonenieMenuItem"))->trigger();
    const lexicon::RecordTable &table = f->window->Table1;
    // The paradigm adds ten records to the empty table; the first and last forms are checked
    // together with their transcriptions, and the word box then shows the first form.
    QCOMPARE(table.recordCount(), 10u);
    QCOMPARE(table.recordAt(0).text(lexicon::Grapheme), "рУк");
    QCOMPARE(table.recordAt(0).text(lexicon::PhonemeField), "rˈuk");
    QCOMPARE(table.recordAt(9).text(lexicon::Grapheme), "рУку");
    QCOMPARE(table.recordAt(9).text(lexicon::PhonemeField), "rˈukʊ");
    QCOMPARE(f->box("GraphemeEdit1")->text(), QStringLiteral("рУк"));

    // An empty answer abandons the command, so the count stays at ten.
    f->prompts.answerInput(QString());
    f->window->menuAction(QStringLiteral("SclonenieMenuItem"))->trigger();
    QCOMPARE(table.recordCount(), 10u);
}

void MainWindowPhoneticsTest::missingUserRuleFileIsReportedAndBuiltInRulesStay()
{
    // A path inside the fixture's directory that is never created.
    const QString missing = f->dir->filePath(QStringLiteral("нет.txt"));
    // Both user rule file entries name the same missing file, and two messages are expected, the
    // first naming that path.
    writeFileBytes(f->settingsPath(), QStringLiteral(R"(<?xml version="1.0"?>
<settings><window name="TForm1"><property name="UserFiles.Strings">
<item>PhonemesFileName=%1</item><item>PhonemesFixFileName=%1</item></property></window></settings>)")
                                          .arg(missing)
                                          .toUtf8());
    // The window is rebuilt so that it reads the settings written above; FormActivate then runs
    // the start-up loading that reports the missing files.
    f->window = std::make_unique<MainWindow>(f->prompts, wordForms(), speechFactory(), f->settingsPath().toStdString());
    f->window->FormActivate();
    QCOMPARE(f->prompts.messages().size(), 2);
    QCOMPARE(f->prompts.messages().at(0), QStringLiteral("Не найден файл") + missing);
    // The toggle for user rules is disabled, yet the built-in rules still transcribe, as the last
    // check shows.
    QVERIFY(!f->panel()->PhonemesToggleBox->isEnabled());
    type(f->box("GraphemeEdit1"), QStringLiteral("собАка"));
    QCOMPARE(f->box("PhonemeEdit")->text(), QStringLiteral("sɐbˈakə"));
}

void MainWindowPhoneticsTest::leavingTheWordBoxForADialogOrAMenuMakesNoTranscription()
{
    QVERIFY(f->exposeWindow());
    f->window->menuAction(QStringLiteral("AutoPhonemeMenuItem"))->trigger(); // only leaving transcribes
    QLineEdit *word = f->box("GraphemeEdit1");
    word->setFocus();
    type(word, QStringLiteral("мАма"));

    // A popup menu takes focus from the word box without a Tab move, and no transcription may come
    // from that focus-out.
    QMenu menu(f->window.get());
    menu.addAction(QStringLiteral("Фонема"));
    menu.popup(word->mapToGlobal(QPoint(0, 0))); // the word box hears a focus-out for the menu
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(f->box("PhonemeEdit")->text(), QString());
    menu.close();

    // The same holds when focus passes to another window: the dialog's button takes focus and the
    // transcription box must stay empty.
    QDialog dialog(f->window.get());
    auto *button = new QPushButton(&dialog);
    dialog.show();
    dialog.activateWindow();
    button->setFocus();
    QTRY_VERIFY(!word->hasFocus());
    QCOMPARE(f->box("PhonemeEdit")->text(), QString());
    dialog.close();
    // Reactivating the window gives focus back to the word box, which still holds untranscribed
    // text.
    f->window->activateWindow();
    QTRY_VERIFY(word->hasFocus());

    // A Tab-reason move to the alias box is the kind of leaving that must transcribe.
    f->box("AliasEdit")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(f->box("PhonemeEdit")->text(), QStringLiteral("mˈamə"));
}

namespace {

// Prompts whose messages take the focus until they are closed, as message boxes do.
class FocusTakingPrompts : public ScriptedPrompts {
public:
    // Logs the message through the base class, then opens a real dialog and waits until it is the
    // active window, so the caller sees the focus loss a message box would cause. The dialog
    // closes at the end of the inner block, and focus returns to the window that was active
    // before; if none was, nothing is reactivated. A failed QVERIFY returns early and skips the
    // rest.
    void message(const QString &text) override
    {
        ScriptedPrompts::message(text);
        QWidget *owner = QApplication::activeWindow();
        {
            QDialog box(owner);
            auto *ok = new QPushButton(QStringLiteral("OK"), &box);
            box.show();
            box.activateWindow();
            ok->setFocus();
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &box; }));
        }
        if (owner) {
            owner->activateWindow();
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == owner; }));
        }
    }
};

} // namespace

void MainWindowPhoneticsTest::brokenRuleShowsOneMessagePerKeystroke()
{
    const QString rules = f->dir->filePath(QStringLiteral("rules.txt"));
    // Gives the rules file a single broken rule, which is triggered by typing that letter.
    writeFileBytes(rules, QStringLiteral("(а=c\n").toUtf8()); // an unclosed group
    writeFileBytes(f->settingsPath(), QStringLiteral(R"(<?xml version="1.0"?>
<settings><window name="TForm1"><property name="UserFiles.Strings">
<item>PhonemesFileName=%1</item></property></window></settings>)")
                                          .arg(rules)
                                          .toUtf8());
    // The window and the application both use this stack object, so both are switched away from it
    // before it is destroyed.
    FocusTakingPrompts prompts;
    GuardedApplication::instance()->setPrompts(&prompts);
    f->window = std::make_unique<MainWindow>(prompts, wordForms(), speechFactory(), f->settingsPath().toStdString());
    QVERIFY(f->exposeWindow());
    // Typing starts only after start-up has finished.
    QTRY_VERIFY(!f->window->startingUp());
    QLineEdit *word = f->box("GraphemeEdit1");
    word->activateWindow();
    word->setFocus();
    QTRY_VERIFY(word->hasFocus());
    // One keystroke, whose message box takes focus and gives it back; regaining focus must not set
    // off a second transcription and message, so the count stays at one.
    type(word, QStringLiteral("а"));
    QTRY_VERIFY(word->hasFocus());
    QCOMPARE(prompts.messages().size(), 1);
    f->window.reset();
    GuardedApplication::instance()->setPrompts(&f->prompts);
}

LEXORAMA_QT_TEST(MainWindowPhoneticsTest)
#include "main_window_phonetics_test.moc"
