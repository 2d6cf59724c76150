// Undo and redo in the main window: "Правка" → "Отменить"/"Повторить" across bulk commands and
// single edits, and the unsaved-changes mark and question following the history.
#include "window_fixture.h"
#include "app/widgets/lexicon_grid.h"
#include "app/conversion/qt_text.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QToolButton>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

using Reply = Prompts::Reply;

namespace {

// A sample lexicon with six records; it is copied into the test directory so that saving never
// changes the data file.
const QString kSample = QStringLiteral("lexicon/pls/ru_bom_crlf.pls");

} // namespace

class MainWindowUndoTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        path = f->dir->filePath(QStringLiteral("lexicon.pls"));
        // The copy goes to a path inside the fixture's directory, so each test opens and saves its
        // own file.
        writeFileBytes(path, fileBytes(dataFile(kSample)));
        f->openFile(path);
    }
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        f.reset();
    }

    void aBulkCommandIsOneStepUndoneAndRedone();
    void deletedMarkedRecordsComeBackMarked();
    void typedPanelValuesAreUndoneAsAStepOfTheirOwn();
    void undoingBackToTheSavedStateAsksNothing();
    void undoingPastTheSavedStateMarksTheLexiconChanged();
    void openingAnotherLexiconForgetsTheHistory();
    void theKeysUndoAndRedo();

private:
    MainWindow &window() { return *f->window; }
    lexicon::RecordTable &table() { return window().Table1; }
    QAction *item(const char *name) { return window().menuAction(QString::fromLatin1(name)); }
    void trigger(const char *name) { item(name)->trigger(); }
    // The values of every record joined with '|', so a whole column can be compared as one string.
    QString column(std::size_t field)
    {
        QStringList values;
        for (std::size_t row = 0; row < table().recordCount(); ++row)
            values << qtText(table().recordAt(row).text(field));
        return values.join(QLatin1Char('|'));
    }
    // A title ending in '*' is how the window shows that changes are unsaved.
    bool titleMarked() const { return f->window->windowTitle().endsWith(QLatin1Char('*')); }

    std::unique_ptr<WindowFixture> f;
    QString path;
};

void MainWindowUndoTest::aBulkCommandIsOneStepUndoneAndRedone()
{
    // Just after opening the history is empty, so Undo is disabled and its caption carries no
    // command name.
    QVERIFY(!item("UndoMenuItem")->isEnabled());
    QCOMPARE(item("UndoMenuItem")->text(), QStringLiteral("Отменить"));
    const QString before = column(lexicon::Grapheme3);
    trigger("Variant3MenuItem");
    const QString after = column(lexicon::Grapheme3);
    QVERIFY(after != before);
    // The caption names the command, and the whole column fill is one step.
    QCOMPARE(item("UndoMenuItem")->text(), QStringLiteral("Отменить: заполнение grapheme3"));

    trigger("UndoMenuItem");
    QCOMPARE(column(lexicon::Grapheme3), before);
    QVERIFY(!item("UndoMenuItem")->isEnabled());
    QCOMPARE(item("RedoMenuItem")->text(), QStringLiteral("Повторить: заполнение grapheme3"));
    // Undo leads back to the state last read from the file, so the unsaved mark goes away.
    QVERIFY(!titleMarked());

    trigger("RedoMenuItem");
    QCOMPARE(column(lexicon::Grapheme3), after);
    QVERIFY(!item("RedoMenuItem")->isEnabled());
    // Redo moves away from the file's state again, so the mark comes back.
    QVERIFY(titleMarked());
}

void MainWindowUndoTest::deletedMarkedRecordsComeBackMarked()
{
    // Records 1 and 3 of the six are marked; the queued Yes confirms deleting them.
    table().setMarked(table().bookmarkAt(1), true);
    table().setMarked(table().bookmarkAt(3), true);
    const QString words = column(lexicon::Grapheme);
    f->prompts.answerQuestion(true);
    window().findChild<QAction *>(QStringLiteral("DeleteSelectedRecordsGrid1MenuItem"))->trigger();
    QCOMPARE(table().recordCount(), 4u);
    // Both deletions are one step, and the caption gives their count.
    QCOMPARE(item("UndoMenuItem")->text(), QStringLiteral("Отменить: удаление 2 записей"));

    trigger("UndoMenuItem");
    QCOMPARE(column(lexicon::Grapheme), words);
    // Undo puts both records back in their places and marked again.
    QCOMPARE(table().marks().size(), 2u);
    QCOMPARE(window().statusText(), QStringLiteral("Всего - 6"));
}

void MainWindowUndoTest::typedPanelValuesAreUndoneAsAStepOfTheirOwn()
{
    // Selecting all first makes the typed "x" replace the phoneme rather than extend it.
    f->box("PhonemeEdit")->selectAll();
    type(f->box("PhonemeEdit"), QStringLiteral("x"));
    QVERIFY(window().unsavedChanges());
    QCOMPARE(item("UndoMenuItem")->text(), QStringLiteral("Отменить: изменение записи"));
    QVERIFY(!item("RedoMenuItem")->isEnabled());
    trigger("UndoMenuItem");
    // Undo restores both the panel box and the stored record to the sample's value.
    QCOMPARE(f->box("PhonemeEdit")->text(), QStringLiteral("sɐbˈakə"));
    QCOMPARE(qtText(table().recordAt(0).text(lexicon::PhonemeField)), QStringLiteral("sɐbˈakə"));
    // That value is what the file holds, so after the undo there are no unsaved changes.
    QVERIFY(!window().unsavedChanges());
    trigger("RedoMenuItem");
    QCOMPARE(f->box("PhonemeEdit")->text(), QStringLiteral("x"));
}

void MainWindowUndoTest::undoingBackToTheSavedStateAsksNothing()
{
    // DataSetDelete removes the current record without asking, which already counts as a change.
    window().findChild<QAction *>(QStringLiteral("DataSetDelete"))->trigger();
    QVERIFY(titleMarked());
    trigger("UndoMenuItem");
    QVERIFY(!titleMarked());
    QVERIFY(!window().unsavedChanges());
    trigger("RedoMenuItem");
    QVERIFY(window().unsavedChanges());
    trigger("UndoMenuItem");
    // No question is queued, so any prompt here would fail the test.
    trigger("NewFileMenuItem"); // no question: the lexicon holds what its file holds
    QCOMPARE(table().recordCount(), 0u);
}

void MainWindowUndoTest::undoingPastTheSavedStateMarksTheLexiconChanged()
{
    // The fill comes before saving, so the saved state is the one after Variant2.
    trigger("Variant2MenuItem");
    f->prompts.answerFile(path);
    trigger("SaveFileWithBOMMenuItem");
    QVERIFY(!window().unsavedChanges());
    // Undo now steps back before the saved state, so the lexicon counts as changed although the
    // history did not grow.
    trigger("UndoMenuItem");
    QVERIFY(titleMarked());
    // Cancel at the save question stops the new file, so all six records stay.
    f->prompts.answerQuestionWithCancel(Reply::Cancel);
    trigger("NewFileMenuItem");
    QCOMPARE(f->prompts.asked(), QStringList{MainWindow::applicationTitle() + QStringLiteral(": Сохранить изменения в lexicon.pls?")});
    QCOMPARE(table().recordCount(), 6u);
    trigger("RedoMenuItem");
    // Redo returns to the state that was saved, and the changes count as saved again.
    QVERIFY(!window().unsavedChanges());
}

void MainWindowUndoTest::openingAnotherLexiconForgetsTheHistory()
{
    trigger("Variant2MenuItem");
    // The change is unsaved, so opening asks to save; No throws it away.
    f->prompts.answerQuestionWithCancel(Reply::No);
    f->openFile(path);
    QVERIFY(!item("UndoMenuItem")->isEnabled());
    QVERIFY(!item("RedoMenuItem")->isEnabled());
    QVERIFY(!window().unsavedChanges());
}

void MainWindowUndoTest::theKeysUndoAndRedo()
{
    // Key events reach the shortcuts only in a window that is shown.
    QVERIFY(f->exposeWindow());
    auto *grid = window().findChild<LexiconGrid *>(QStringLiteral("DBGrid1"));
    grid->setFocus();
    // The delete takes the count from 6 to 5; the keys then move back and forth between those two
    // counts.
    window().findChild<QAction *>(QStringLiteral("DataSetDelete"))->trigger();
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table().recordCount(), 6u);
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(table().recordCount(), 5u);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes as Ctrl+Y does, so the count goes back to 5.
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(table().recordCount(), 5u);
}

LEXORAMA_QT_TEST(MainWindowUndoTest)
#include "main_window_undo_test.moc"
