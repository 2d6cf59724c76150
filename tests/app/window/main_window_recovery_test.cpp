// Crash safety: the recovery file of a lexicon with unsaved changes and the offer to bring the
// changes back at the next start.
#include "window_fixture.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QFileInfo>
#include <QToolButton>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

class MainWindowRecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        f.reset();
    }

    void unsavedChangesAreCopiedWhileTheyLast();
    void aNormalCloseRemovesTheCopy();
    void afterACrashTheChangesComeBackAsUnsaved_data();
    void afterACrashTheChangesComeBackAsUnsaved();
    void aDamagedCopyIsReportedAndKept();

private:
    // recoveryExists checks the path the window itself reports, so the tests do not depend on
    // where that file is placed.
    MainWindow &window() { return *f->window; }
    bool recoveryExists() const { return QFileInfo::exists(QString::fromStdString(f->window->recoveryFilePath())); }
    QString editedLexicon();

    std::unique_ptr<WindowFixture> f;
};

// A lexicon of two records, with a third one added and not saved.
QString MainWindowRecoveryTest::editedLexicon()
{
    const QString path = f->dir->filePath(QStringLiteral("lexicon.pls"));
    writeFileBytes(path, "<lexicon><lexeme><grapheme>кот</grapheme></lexeme>"
                         "<lexeme><grapheme>пёс</grapheme><example>Пёс лает.</example></lexeme></lexicon>");
    f->openFile(path);
    // Adding a record makes the lexicon unsaved, which is the state the recovery copy exists for.
    f->panel()->AddSpeedButton->click();
    return path;
}

void MainWindowRecoveryTest::unsavedChangesAreCopiedWhileTheyLast()
{
    // The recovery file is expected in the same directory as the settings file.
    QCOMPARE(QFileInfo(QString::fromStdString(window().recoveryFilePath())).absolutePath(),
             QFileInfo(f->settingsPath()).absolutePath());
    const QString path = editedLexicon();
    // A 10 ms interval lets the retrying check see the periodic copy without a long wait.
    window().setRecoveryInterval(std::chrono::milliseconds(10));
    QTRY_VERIFY(recoveryExists());

    window().menuAction(QStringLiteral("SaveToLexiconFileMenuItem"))->trigger();
    QVERIFY(!recoveryExists()); // saved: nothing left to recover
    // Two records from the file plus the one added.
    QCOMPARE(fileBytes(path).count("<lexeme>"), 3);

    // A new change brings the copy back.
    f->panel()->AddSpeedButton->click();
    QTRY_VERIFY(recoveryExists());
    f->prompts.answerQuestionWithCancel(Prompts::Reply::No); // the changes are given up
    window().menuAction(QStringLiteral("NewFileMenuItem"))->trigger();
    QVERIFY(!recoveryExists());
}

void MainWindowRecoveryTest::aNormalCloseRemovesTheCopy()
{
    editedLexicon();
    // Writes the copy at once instead of waiting for the interval.
    window().saveRecovery();
    QVERIFY(recoveryExists());
    // Closing asks two questions: the unsaved changes are declined, then closing is confirmed.
    f->prompts.answerQuestionWithCancel(Prompts::Reply::No);
    f->prompts.answerQuestion(true);
    QVERIFY(window().close());
    QVERIFY(!recoveryExists());
}

void MainWindowRecoveryTest::afterACrashTheChangesComeBackAsUnsaved_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("newLexicon");
    // The rows cover restoring, declining, and restoring a lexicon that was never saved to a file.
    QTest::newRow("restored") << true << false;
    QTest::newRow("declined") << false << false;
    QTest::newRow("a new lexicon restored") << true << true;
}

void MainWindowRecoveryTest::afterACrashTheChangesComeBackAsUnsaved()
{
    QFETCH(bool, restore);
    QFETCH(bool, newLexicon);
    const QString path = editedLexicon();
    if (newLexicon) {
        f->prompts.answerQuestionWithCancel(Prompts::Reply::No);
        window().menuAction(QStringLiteral("NewFileMenuItem"))->trigger();
        type(f->box("GraphemeEdit1"), QStringLiteral("кит"));
        f->panel()->AddSpeedButton->click();
    }
    // The filter hides all but one record; the copy must still hold every stored record, counted
    // through storedCount.
    window().Table1.setFilter([](const lexicon::Record &r) { return r.text(lexicon::Grapheme) == "кот"; });
    window().saveRecovery();
    const std::size_t records = window().Table1.storedCount();
    f->startAgain(); // as after a crash: no close, nothing cleaned up
    // Drops the prompts logged before the restart, so asked() holds only the restore question.
    f->prompts.clear();

    f->prompts.answerQuestion(restore);
    window().FormActivate();
    const QString where = newLexicon ? QStringLiteral("новом словаре") : QStringLiteral("словаре ") + path;
    QCOMPARE(f->prompts.asked(), QStringList{MainWindow::applicationTitle() + QStringLiteral(": Программа была завершена аварийно. В ")
                                             + where + QStringLiteral(" остались несохраненные изменения. Восстановить их?")});
    // Declining deletes the copy; restoring keeps it until the lexicon is saved.
    QCOMPARE(recoveryExists(), restore);
    if (!restore) {
        // Declined: the window starts empty and with no unsaved changes.
        QCOMPARE(window().Table1.recordCount(), 0u);
        QVERIFY(!window().unsavedChanges());
        return;
    }
    QCOMPARE(window().Table1.recordCount(), records); // every record, not only those the filter showed
    QVERIFY(window().unsavedChanges());
    QVERIFY(window().windowTitle().endsWith(QLatin1Char('*')));

    if (newLexicon)
        f->prompts.answerFile(QString()); // the lexicon has no file yet: the save dialog comes
    window().menuAction(QStringLiteral("SaveToLexiconFileMenuItem"))->trigger();
    if (newLexicon) {
        QCOMPARE(f->prompts.fileDialogs().size(), 1);
        return;
    }
    QVERIFY(f->prompts.fileDialogs().isEmpty()); // the changes belong to the lexicon's own file
    const QByteArray saved = fileBytes(path);
    QCOMPARE(saved.count("<lexeme>"), 3);
    // The example field from the original file survives the round trip through the copy.
    QVERIFY(saved.contains("<example>Пёс лает.</example>"));
    QVERIFY(!recoveryExists());
    QVERIFY(!window().unsavedChanges());
}

void MainWindowRecoveryTest::aDamagedCopyIsReportedAndKept()
{
    // Content the loader cannot read: it must be reported, no restore question may be asked, and
    // the copy must stay on disk.
    writeFileBytes(QString::fromStdString(window().recoveryFilePath()), "not a recovery file");
    window().FormActivate();
    QCOMPARE(f->prompts.messages().size(), 1);
    QVERIFY2(f->prompts.messages().at(0).startsWith(QStringLiteral("ERROR: ")), qPrintable(f->prompts.messages().at(0)));
    QVERIFY(f->prompts.asked().isEmpty());
    QVERIFY(recoveryExists());
}

#include "main_window_recovery_test.moc"

LEXORAMA_QT_TEST(MainWindowRecoveryTest)
