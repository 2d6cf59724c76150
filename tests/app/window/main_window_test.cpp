/*
 * Tests the main window built directly rather than through `WindowFixture`. Each test gets a fresh
 * temporary directory, a `ScriptedPrompts` object that the application is pointed at, and a
 * `MainWindow` that keeps its settings in settings.xml inside that directory. Answers for file
 * dialogs and questions are queued on `prompts_` before the action that asks for them. `cleanup`
 * fails the test if any prompt arrived that no answer was queued for. Commands are run by
 * triggering actions found by object name. Results are read from `Table1`, the caption, the status
 * text, the recorded prompts and files written to disk.
 */
#include "window_fixture.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <cstring>

using namespace lexorama;
using namespace lexorama::app;

using namespace lexorama::app::test;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithCaptionsAndFirstActivation();
    void menuCarriesShortcutsAndDisablesWhatIsNotBuilt();
    void openShowsTheFileAndTheFirstRecord();
    void cancelledOpenChangesNothing();
    void addAndSaveFollowTheRecordCountRule();
    void typedWordIsCutAtTheFieldWidth();
    void saveWritesTheFileAndNamesItInTheCaption();
    void saveFailureKeepsTheCaptionAndSaysWhy();
    void newLexiconOnDiskRefusesAnExistingFile();
    void newLexiconEmptiesEverything();
    void shiftDeleteRemovesTheCurrentRecordWithoutAQuestion();
    void closeAsksAndStoresTheSettings();

private:
    MainWindow &window() { return *window_; }
    EditPanel *panel() { return window_->findChild<EditPanel *>(QStringLiteral("Panel4")); }
    QLineEdit *box(const char *name) { return window_->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    void openFile(const QString &path);

    // Members are destroyed in reverse declaration order, so `window_` goes before the prompts it
    // was given and before the directory that holds its settings file.
    std::unique_ptr<QTemporaryDir> dir_;
    ScriptedPrompts prompts_;
    std::unique_ptr<MainWindow> window_;
};

void MainWindowTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // The prompts are reset by assignment so no answer queued by an earlier test carries over, and
    // then the application is pointed at this instance.
    prompts_ = ScriptedPrompts();
    GuardedApplication::instance()->setPrompts(&prompts_);
    window_ = std::make_unique<MainWindow>(prompts_, wordForms(), speechFactory(), dir_->filePath(QStringLiteral("settings.xml")).toStdString());
}

void MainWindowTest::cleanup()
{
    QVERIFY2(prompts_.unexpected().isEmpty(), qPrintable(prompts_.unexpected().join(QLatin1Char('\n'))));
    // The attribute is cleared so only the `unique_ptr` deletes the window, even in tests that
    // have called `close()`.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_.reset();
}

void MainWindowTest::openFile(const QString &path)
{
    // The answer is queued before the trigger because the file dialog is asked for while the
    // action runs.
    prompts_.answerFile(path);
    window().menuAction(QStringLiteral("OpenFileMenuItem"))->trigger();
}

void MainWindowTest::startsWithCaptionsAndFirstActivation()
{
    QCOMPARE(window().windowTitle(), QStringLiteral("Lexorama"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry(); // a first start uses most of it
    // Worked example: an available area of 1920 by 1080 gives 1536 by 864; one of 1000 by 700
    // gives 940 by 588, because 800 and 560 fall below those minimums.
    QCOMPARE(window().size(), QSize(std::max(940, screen.width() * 4 / 5), std::max(588, screen.height() * 4 / 5)));
    auto *pages = window().findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QCOMPARE(pages->tabText(0), QStringLiteral("Newfile.pls"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Дубликаты"));
    QVERIFY(window().startingUp());
    window().show();
    QTRY_VERIFY(!window().startingUp());
    QCOMPARE(window().statusText(), QStringLiteral("Готово.")); // no dictionaries to load
    QVERIFY(window().menuAction(QStringLiteral("AutoPhonemeMenuItem"))->isChecked());
    QVERIFY(!window().menuAction(QStringLiteral("AutoloadDicMenuItem"))->isChecked());
}

void MainWindowTest::menuCarriesShortcutsAndDisablesWhatIsNotBuilt()
{
    QCOMPARE(window().menuAction(QStringLiteral("SclonenieMenuItem"))->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(window().menuAction(QStringLiteral("ExitMenuItem"))->shortcut(), QKeySequence(QStringLiteral("Alt+X")));
    QCOMPARE(window().menuAction(QStringLiteral("LoadListPLSMenuItem"))->text(),
             QStringLiteral("Загрузить  из файла список словарей PLS"));
    // Counts every action, menu or not, that has F4 among its shortcuts.
    int f4 = 0;
    for (QAction *a : window().findChildren<QAction *>())
        f4 += a->shortcuts().contains(QKeySequence(Qt::Key_F4)) ? 1 : 0;
    QCOMPARE(f4, 1); // the declension command alone: a second owner would make F4 ambiguous
    QVERIFY(!window().menuAction(QStringLiteral("SaveFileMenuItem"))->isVisible());
    QVERIFY(window().menuAction(QStringLiteral("OpenFileMenuItem"))->isEnabled());
    QVERIFY(!window().menuAction(QStringLiteral("ReplacePhonemesMenuItem"))->isEnabled());
}

void MainWindowTest::openShowsTheFileAndTheFirstRecord()
{
    const QString path = dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls"));
    openFile(path);
    // The sample file holds six records; the first one is shown in the panel with its stressed
    // word and phoneme.
    QCOMPARE(window().Table1.recordCount(), 6u);
    QCOMPARE(window().windowTitle(), MainWindow::applicationTitle() + QStringLiteral(" (") + path + QStringLiteral(")"));
    QCOMPARE(window().findChild<QTabWidget *>(QStringLiteral("PageControl1"))->tabText(0), QStringLiteral("ru_bom_crlf.pls"));
    QCOMPARE(window().statusText(), QStringLiteral("Всего - 6"));
    QCOMPARE(box("GraphemeEdit1")->text(), QStringLiteral("собАка"));
    QCOMPARE(box("PhonemeEdit")->text(), QStringLiteral("sɐbˈakə"));
    QVERIFY(prompts_.messages().isEmpty());
    QCOMPARE(prompts_.fileDialogs().at(0).title, QStringLiteral("Открыть словарь PLS"));
    QVERIFY(!prompts_.busy());
}

void MainWindowTest::cancelledOpenChangesNothing()
{
    openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
    const QString title = window().windowTitle();
    // An empty path is the answer for a cancelled dialog: the record count and the caption stay as
    // they were.
    openFile(QString());
    QCOMPARE(window().Table1.recordCount(), 6u);
    QCOMPARE(window().windowTitle(), title);
}

void MainWindowTest::addAndSaveFollowTheRecordCountRule()
{
    QLineEdit *word = box("GraphemeEdit1");
    type(word, QStringLiteral("кот"));
    // Each click on Add appends the word in the box, so two clicks with "кот" give two records.
    panel()->AddSpeedButton->click();
    panel()->AddSpeedButton->click();
    QCOMPARE(window().Table1.recordCount(), 2u);

    window().Table1.first();
    word->clear();
    type(word, QStringLiteral("кит"));
    panel()->SaveSpeedButton->click(); // two records: the current one is replaced
    QCOMPARE(window().Table1.recordCount(), 2u);
    QCOMPARE(window().Table1.recordAt(0).text(lexicon::Grapheme), "кит");
}

void MainWindowTest::typedWordIsCutAtTheFieldWidth()
{
    // The typed text is 75 copies of one non-ASCII character; the stored grapheme is expected to
    // have size 140, the field width the test name speaks of.
    type(box("GraphemeEdit1"), QString(75, QChar(0x0436)));
    panel()->AddSpeedButton->click();
    QCOMPARE(window().Table1.recordAt(0).text(lexicon::Grapheme).size(), 140u);
}

void MainWindowTest::saveWritesTheFileAndNamesItInTheCaption()
{
    openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
    const QString out = dir_->filePath(QStringLiteral("out.pls"));
    prompts_.answerFile(out);
    // Saving with a BOM writes the byte-order mark before the XML. The checks show CRLF line ends
    // and an escaped ampersand, and the dialog is offered the open file's name with overwrite
    // confirmation on.
    window().menuAction(QStringLiteral("SaveFileWithBOMMenuItem"))->trigger();
    const QByteArray bytes = fileBytes(out);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF<?xml"));
    QVERIFY(bytes.contains("    <grapheme>AT&amp;T</grapheme>\r\n"));
    QCOMPARE(prompts_.messages(), QStringList{QStringLiteral("Файл ") + out + QStringLiteral(" сохранен.")});
    QVERIFY(window().windowTitle().endsWith(QStringLiteral(" (") + out + QStringLiteral(")")));
    QCOMPARE(prompts_.fileDialogs().last().fileName, QStringLiteral("ru_bom_crlf.pls"));
    QVERIFY(prompts_.fileDialogs().last().confirmOverwrite);
}

void MainWindowTest::saveFailureKeepsTheCaptionAndSaysWhy()
{
    // The folder does not exist, so the save fails. The caption stays the default one, and exactly
    // one message carries the system's text for `ENOENT`.
    prompts_.answerFile(QStringLiteral("/nonexistent-folder/x.pls"));
    window().menuAction(QStringLiteral("SaveFileWithBOMMenuItem"))->trigger();
    QCOMPARE(window().windowTitle(), QStringLiteral("Lexorama"));
    QCOMPARE(prompts_.messages().size(), 1);
    QVERIFY(prompts_.messages().at(0).contains(QString::fromUtf8(std::strerror(ENOENT))));
}

void MainWindowTest::newLexiconOnDiskRefusesAnExistingFile()
{
    openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
    const QString existing = dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls"));
    // A name that already exists is refused with a message and nothing is written. A fresh name
    // then gets a file that starts with the UTF-8 byte-order mark.
    prompts_.answerFile(existing);
    window().menuAction(QStringLiteral("NewFileOnDiskMenuItem"))->trigger();
    QCOMPARE(prompts_.messages(), QStringList{QStringLiteral("Файл с таким именем уже существует")});

    const QString fresh = dir_->filePath(QStringLiteral("new.pls"));
    prompts_.answerFile(fresh);
    window().menuAction(QStringLiteral("NewFileOnDiskMenuItem"))->trigger();
    QVERIFY(fileBytes(fresh).startsWith("\xEF\xBB\xBF"));
    QCOMPARE(window().Table1.recordCount(), 6u); // the open lexicon stays as it was
}

void MainWindowTest::newLexiconEmptiesEverything()
{
    openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
    window().menuAction(QStringLiteral("NewFileMenuItem"))->trigger();
    QCOMPARE(window().Table1.recordCount(), 0u);
    QCOMPARE(window().CurrentRecordTable.recordCount(), 0u);
    QCOMPARE(box("GraphemeEdit1")->text(), QString());
    QCOMPARE(window().windowTitle(), MainWindow::applicationTitle() + QStringLiteral(" (Newfile.pls)"));
    QCOMPARE(window().statusText(), QString());
}

void MainWindowTest::shiftDeleteRemovesTheCurrentRecordWithoutAQuestion()
{
    openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    window().findChild<QWidget *>(QStringLiteral("DBGrid1"))->setFocus();
    // With the grid focused, Shift+Delete removes the current record, and F12 removes one more;
    // neither asks a question.
    QTest::keyClick(&window(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(window().Table1.recordCount(), 5u);
    QTest::keyClick(&window(), Qt::Key_F12);
    QCOMPARE(window().Table1.recordCount(), 4u);
    QVERIFY(prompts_.asked().isEmpty());
}

void MainWindowTest::closeAsksAndStoresTheSettings()
{
    window().menuAction(QStringLiteral("AutoloadDicMenuItem"))->trigger();
    panel()->EditingCheckBox->setChecked(true);
    openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));

    // Answering No to the quit question makes `close()` return false and leaves the lexicon
    // loaded; the Yes that follows closes the window and writes settings.xml.
    prompts_.answerQuestion(false);
    QVERIFY(!window().close());
    QCOMPARE(window().Table1.recordCount(), 6u);
    QCOMPARE(prompts_.asked().last(), MainWindow::applicationTitle() + QStringLiteral(": Завершить работу?"));

    prompts_.answerQuestion(true);
    QVERIFY(window().close());
    const QByteArray settings = fileBytes(dir_->filePath(QStringLiteral("settings.xml")));
    QVERIFY(settings.contains("AutoloadDicMenuItem.Checked"));

    // A second window built on the same settings file reads back the autoload check and the
    // editing switch; the automatic-phoneme action is still checked.
    MainWindow again(prompts_, wordForms(), speechFactory(), dir_->filePath(QStringLiteral("settings.xml")).toStdString());
    QVERIFY(again.menuAction(QStringLiteral("AutoloadDicMenuItem"))->isChecked());
    QVERIFY(again.findChild<EditPanel *>(QStringLiteral("Panel4"))->EditingCheckBox->isChecked());
    QVERIFY(again.menuAction(QStringLiteral("AutoPhonemeMenuItem"))->isChecked());
}

LEXORAMA_QT_TEST(MainWindowTest)
#include "main_window_test.moc"
