// The open lexicon's life in the main window: open, save, new, close, and the edit panel's
// values on their way into the lexicon.
#include "window_fixture.h"
#include "app/widgets/lexicon_grid.h"
#include "app/widgets/record_navigator.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QToolButton>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

using Reply = Prompts::Reply;

namespace {

// The sample copied or opened by most tests; the assertions below expect six records, "собАка" as
// the first grapheme, "ещЁ" as the second and "эй ти энд ти" as the alias at index 3.
const QString kSample = QStringLiteral("lexicon/pls/ru_bom_crlf.pls");

// Writes a file through the system calls, so that its name keeps bytes Qt cannot show.
void writeRawFile(const std::string &path, const QByteArray &bytes)
{
    // The std::string goes to open() unchanged, with no QString round trip. QVERIFY and QCOMPARE
    // return only from this helper on failure, so the calling test carries on and later fails on
    // the missing content.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    // The byte count written must equal the buffer size, so a short write fails the test.
    QCOMPARE(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    ::close(fd);
}

// Reads the whole file in 4096-byte chunks until read() returns 0 at the end or -1 on error. A
// file that cannot be opened gives an empty array, so the contains/startsWith checks fail rather
// than crash.
QByteArray rawFileBytes(const std::string &path)
{
    QByteArray bytes;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

} // namespace

class MainWindowLexiconTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh fixture, so window state, prompts and files never carry over between
    // tests.
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        // Runs while the window still exists, so a queued answer that no prompt used fails the
        // test that queued it.
        f->verifyAllPromptsAnswered();
        f.reset();
    }

    void failedOpenKeepsTheOpenLexicon();
    void saveStoresARecordTheNavigatorIsInserting();
    void navigatorPostAndMovingOnStoreWhatThePanelHolds();
    void deletingTheLastRecordEmptiesThePanel();
    void titleMarksUnsavedWork();
    void leavingTheLexiconAsksToSaveChanges_data();
    void leavingTheLexiconAsksToSaveChanges();
    void aFailedSaveStopsWhatWasAsked();
    void aNewLexiconIsSavedThroughTheDialog();
    void movingOffTypedValuesAsks_data();
    void movingOffTypedValuesAsks();
    void aCellEditCalledOffChangesNoRecord();
    void aTagThatIsNoNumberIsRefused();
    void fileNamesThatAreNotUtf8OpenAndSave();
    void newLexiconOnDiskAddsThePlsExtension();
    void recordCountFollowsAddsDeletesAndDeclension();

private:
    MainWindow &window() { return *f->window; }
    QString copyOfSample(const QString &name = QStringLiteral("lexicon.pls"));
    // Finds the menu action by its object name and fires it; any answers it needs must already be
    // queued.
    void trigger(const char *action) { window().menuAction(QString::fromLatin1(action))->trigger(); }
    void press(RecordNavigator::Button button)
    {
        window().findChild<RecordNavigator *>(QStringLiteral("DBNavigator1"))->button(button)->click();
    }
    QString title(const QString &path) const
    {
        // The expected title when the lexicon at path is open; the tests append '*' when there is
        // unsaved work.
        return MainWindow::applicationTitle() + QStringLiteral(" (") + path + QLatin1Char(')');
    }

    std::unique_ptr<WindowFixture> f;
};

QString MainWindowLexiconTest::copyOfSample(const QString &name)
{
    // The copy lives in the fixture's folder, so saving never writes to the shared data file. The
    // name may hold a subfolder (as in "gone/lexicon.pls"), which must already exist.
    const QString path = f->dir->filePath(name);
    writeFileBytes(path, fileBytes(dataFile(kSample)));
    return path;
}

void MainWindowLexiconTest::failedOpenKeepsTheOpenLexicon()
{
    const QString good = copyOfSample();
    f->openFile(good);
    window().Table1.setMarked(window().Table1.bookmarkAt(2), true);
    const QString broken = f->dir->filePath(QStringLiteral("broken.pls"));
    // The lexeme is never closed, so the parser fails at the third line, "</lexicon>". That line
    // number appears in the expected message.
    writeFileBytes(broken, "<lexicon>\n<lexeme><grapheme>a</grapheme>\n</lexicon>");
    f->openFile(broken);

    // Exactly one error message, and everything about the good lexicon stays: six records, the
    // mark on record 2, title, tab, panel and the clean state.
    QCOMPARE(f->prompts.messages().size(), 1);
    QVERIFY2(f->prompts.messages().at(0).startsWith(QStringLiteral("ERROR: ") + broken + QStringLiteral(": строка 3")),
             qPrintable(f->prompts.messages().at(0)));
    QCOMPARE(window().Table1.recordCount(), 6u);
    QVERIFY(window().Table1.isMarked(window().Table1.bookmarkAt(2)));
    QCOMPARE(window().windowTitle(), title(good));
    QCOMPARE(window().findChild<QTabWidget *>(QStringLiteral("PageControl1"))->tabText(0), QStringLiteral("lexicon.pls"));
    QCOMPARE(f->box("GraphemeEdit1")->text(), QStringLiteral("собАка"));
    QVERIFY(!window().unsavedChanges());

    // An empty answer calls the save dialog off. The check is only on the file name the dialog was
    // offered.
    f->prompts.answerFile(QString());
    trigger("SaveFileWithBOMMenuItem");
    QCOMPARE(f->prompts.fileDialogs().last().fileName, QStringLiteral("lexicon.pls")); // the dialog still points there
}

void MainWindowLexiconTest::saveStoresARecordTheNavigatorIsInserting()
{
    const QString path = copyOfSample();
    f->openFile(path);
    // Insert starts a new record that is not yet posted. Saving must post it first, so the count
    // goes from 6 to 7 and the file holds the typed grapheme.
    press(RecordNavigator::Insert);
    type(f->box("GraphemeEdit1"), QStringLiteral("новое"));
    f->prompts.answerFile(path);
    trigger("SaveFileWithBOMMenuItem");
    QCOMPARE(window().Table1.recordCount(), 7u);
    QVERIFY(fileBytes(path).contains("<grapheme>новое</grapheme>"));
    QVERIFY(!window().unsavedChanges());
}

void MainWindowLexiconTest::navigatorPostAndMovingOnStoreWhatThePanelHolds()
{
    f->openFile(dataFile(kSample));
    press(RecordNavigator::Insert);
    type(f->box("GraphemeEdit1"), QStringLiteral("кОт"));
    // The phoneme is read before posting so the stored value can be compared with exactly what the
    // panel showed.
    const QString phoneme = f->box("PhonemeEdit")->text(); // filled in as the word was typed
    QVERIFY(!phoneme.isEmpty());
    press(RecordNavigator::Post);
    QCOMPARE(window().Table1.recordCount(), 7u);
    // New records go to the end: the sample's six sit at 0–5, so the first insert lands at 6 and
    // the second at 7.
    QCOMPARE(window().Table1.recordAt(6).text(lexicon::Grapheme), "кОт");
    QCOMPARE(QString::fromUtf8(window().Table1.recordAt(6).text(lexicon::PhonemeField)), phoneme);

    press(RecordNavigator::Insert);
    type(f->box("AliasEdit"), QStringLiteral("пёс"));
    window().Table1.first(); // moving on posts the new record with what was typed
    QCOMPARE(window().Table1.recordCount(), 8u);
    QCOMPARE(window().Table1.recordAt(7).text(lexicon::Alias), "пёс");
    // After first() the panel shows record 0 again.
    QCOMPARE(f->box("GraphemeEdit1")->text(), QStringLiteral("собАка"));
}

void MainWindowLexiconTest::deletingTheLastRecordEmptiesThePanel()
{
    // No file is opened, so this works on the new, empty lexicon.
    type(f->box("GraphemeEdit1"), QStringLiteral("кот"));
    f->panel()->AddSpeedButton->click();
    window().findChild<QAction *>(QStringLiteral("DataSetDelete"))->trigger();
    QCOMPARE(window().Table1.recordCount(), 0u);
    QCOMPARE(f->box("GraphemeEdit1")->text(), QString());
    QCOMPARE(f->box("PhonemeEdit")->text(), QString());

    // Saving from the emptied panel stores a record whose grapheme is null, which shows the panel
    // was really cleared.
    f->panel()->SaveSpeedButton->click();
    QCOMPARE(window().Table1.recordAt(0).value(lexicon::Grapheme), std::nullopt); // not the deleted "кот"
}

void MainWindowLexiconTest::titleMarksUnsavedWork()
{
    const QString path = copyOfSample();
    f->openFile(path);
    QCOMPARE(window().windowTitle(), title(path));
    type(f->box("AliasEdit"), QStringLiteral("а"));
    QCOMPARE(window().windowTitle(), title(path) + QLatin1Char('*')); // typed, not yet stored
    f->panel()->SaveSpeedButton->click();
    QCOMPARE(window().windowTitle(), title(path) + QLatin1Char('*')); // stored, not yet in the file
    f->prompts.answerFile(path);
    trigger("SaveFileWithBOMMenuItem");
    QCOMPARE(window().windowTitle(), title(path));
    window().findChild<QAction *>(QStringLiteral("DataSetDelete"))->trigger();
    QCOMPARE(window().windowTitle(), title(path) + QLatin1Char('*'));
    // No: New drops the pending delete instead of saving it. The question names the open file.
    f->prompts.answerQuestionWithCancel(Reply::No);
    trigger("NewFileMenuItem");
    QCOMPARE(window().windowTitle(), title(QStringLiteral("Newfile.pls")));
    QCOMPARE(f->prompts.asked().last(), MainWindow::applicationTitle() + QStringLiteral(": Сохранить изменения в lexicon.pls?"));
}

void MainWindowLexiconTest::leavingTheLexiconAsksToSaveChanges_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    // Three actions times three replies gives nine rows. Only Cancel stops the action, and only
    // Yes writes the file.
    for (const char *action : {"OpenFileMenuItem", "NewFileMenuItem", "ExitMenuItem"}) {
        QTest::addRow("%s, yes", action) << action << Reply::Yes << true << true;
        QTest::addRow("%s, no", action) << action << Reply::No << true << false;
        QTest::addRow("%s, cancel", action) << action << Reply::Cancel << false << false;
    }
}

void MainWindowLexiconTest::leavingTheLexiconAsksToSaveChanges()
{
    QFETCH(QString, action);
    QFETCH(Reply, reply);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    const QString path = copyOfSample();
    f->openFile(path);
    // Clearing first makes the typed word replace the grapheme; Add then stores it as a seventh
    // record, leaving unsaved work.
    f->box("GraphemeEdit1")->clear();
    type(f->box("GraphemeEdit1"), QStringLiteral("кот"));
    f->panel()->AddSpeedButton->click();
    // Drops whatever opening the file recorded, so asked() below holds only the save question.
    f->prompts.clear();

    f->prompts.answerQuestionWithCancel(reply);
    const bool opening = action == QLatin1String("OpenFileMenuItem");
    const bool closing = action == QLatin1String("ExitMenuItem");
    // When opening goes on, its file dialog comes next and needs an answer. The empty one calls it
    // off, so the seven records stay.
    if (goesOn && opening)
        f->prompts.answerFile(QString()); // then the open dialog is called off
    window().menuAction(action)->trigger(); // closing asks nothing more: the answer was to closing too

    QCOMPARE(f->prompts.asked(),
             QStringList{MainWindow::applicationTitle() + QStringLiteral(": Сохранить изменения в lexicon.pls?")});
    QCOMPARE(fileBytes(path).contains("<grapheme>кот</grapheme>"), saved);
    QCOMPARE(f->prompts.fileDialogs().size(), goesOn && opening ? 1 : 0); // saving needs no dialog: the file is known
    // New and Exit empty the lexicon once allowed. A called-off open keeps all 7 records. Example:
    // "NewFileMenuItem, no" gives 0 records, no "кот" in the file and no unsaved work.
    const bool emptied = goesOn && (action == QLatin1String("NewFileMenuItem") || closing);
    QCOMPARE(window().Table1.recordCount(), emptied ? 0u : 7u);
    // After Exit goes on, the window's unsaved state is not checked.
    if (!(goesOn && closing))
        QCOMPARE(window().unsavedChanges(), !saved && !emptied);
}

void MainWindowLexiconTest::aFailedSaveStopsWhatWasAsked()
{
    QDir(f->dir->path()).mkdir(QStringLiteral("gone"));
    const QString path = copyOfSample(QStringLiteral("gone/lexicon.pls"));
    f->openFile(path);
    window().findChild<QAction *>(QStringLiteral("DataSetDelete"))->trigger();
    // The folder goes after the open and the delete, so the Yes-answered save cannot write the
    // file.
    QDir(f->dir->filePath(QStringLiteral("gone"))).removeRecursively();

    f->prompts.answerQuestionWithCancel(Reply::Yes);
    trigger("NewFileMenuItem");
    // The failed save stops New: the five records left after the delete stay, and the title keeps
    // its '*'.
    QCOMPARE(f->prompts.messages().size(), 1); // why the file could not be written
    QCOMPARE(window().Table1.recordCount(), 5u);
    QCOMPARE(window().windowTitle(), title(path) + QLatin1Char('*'));
}

void MainWindowLexiconTest::aNewLexiconIsSavedThroughTheDialog()
{
    // A new lexicon has no file, so saving it must ask for a name through the dialog, which offers
    // "Newfile.pls".
    type(f->box("GraphemeEdit1"), QStringLiteral("кот"));
    f->panel()->AddSpeedButton->click();

    f->prompts.answerQuestionWithCancel(Reply::Yes);
    f->prompts.answerFile(QString()); // the save dialog called off: nothing goes on
    trigger("OpenFileMenuItem");
    QCOMPARE(f->prompts.asked().last(), MainWindow::applicationTitle() + QStringLiteral(": Сохранить изменения в Newfile.pls?"));
    // Only the save dialog was shown: calling it off stopped the open before its own dialog.
    QCOMPARE(f->prompts.fileDialogs().size(), 1);
    QCOMPARE(f->prompts.fileDialogs().last().fileName, QStringLiteral("Newfile.pls"));

    const QString out = f->dir->filePath(QStringLiteral("saved.pls"));
    const QString other = copyOfSample(QStringLiteral("other.pls"));
    f->prompts.answerQuestionWithCancel(Reply::Yes);
    // File answers are used in the order the dialogs come: first the save dialog, then the open
    // dialog.
    f->prompts.answerFile(out);
    f->prompts.answerFile(other);
    trigger("OpenFileMenuItem");
    QVERIFY(fileBytes(out).contains("<grapheme>кот</grapheme>"));
    QCOMPARE(window().Table1.recordCount(), 6u);
    QCOMPARE(window().windowTitle(), title(other));

    f->prompts.answerQuestion(true);
    // The lexicon was just opened and not changed, so closing asks only whether to quit, and Yes
    // lets it close.
    QVERIFY(window().close()); // nothing changed since: only the close question
    QCOMPARE(f->prompts.asked().last(), MainWindow::applicationTitle() + QStringLiteral(": Завершить работу?"));
}

void MainWindowLexiconTest::movingOffTypedValuesAsks_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("stored"); // the first record's alias afterwards
    QTest::addColumn<int>("row");        // where the cursor stands afterwards
    // Row 1 is where the grid is moved; only Cancel leaves the cursor on record 0.
    QTest::newRow("yes stores them") << Reply::Yes << QStringLiteral("набрано") << 1;
    QTest::newRow("no drops them") << Reply::No << QString() << 1;
    QTest::newRow("cancel stays") << Reply::Cancel << QString() << 0;
}

void MainWindowLexiconTest::movingOffTypedValuesAsks()
{
    QFETCH(Reply, reply);
    QFETCH(QString, stored);
    QFETCH(int, row);
    f->openFile(dataFile(kSample));
    // The alias is typed on record 0 but not stored, so moving the grid to row 1 must ask what to
    // do with it.
    type(f->box("AliasEdit"), QStringLiteral("набрано"));
    auto *grid = window().findChild<LexiconGrid *>(QStringLiteral("DBGrid1"));
    f->prompts.answerQuestionWithCancel(reply);
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QCOMPARE(f->prompts.asked(), QStringList{MainWindow::applicationTitle() + QStringLiteral(": Сохранить изменения в записи «собАка»?")});
    QCOMPARE(QString::fromUtf8(window().Table1.recordAt(0).text(lexicon::Alias)), stored);
    QCOMPARE(window().Table1.position(), std::optional<std::size_t>(row));
    // QTRY_COMPARE processes events while it waits, giving the grid's current row time to follow
    // the lexicon's position.
    QTRY_COMPARE(grid->currentIndex().row(), row);
    QCOMPARE(f->box("GraphemeEdit1")->text(), row == 0 ? QStringLiteral("собАка") : QStringLiteral("ещЁ"));
    QCOMPARE(f->box("AliasEdit")->text(), row == 0 ? QStringLiteral("набрано") : QString());

    f->prompts.clear();
    // For Yes and No nothing is typed on the new record; for Cancel the cursor is already on
    // record 0. Either way first() raises no question.
    window().Table1.first(); // on the same record no question: the typed values stay
    QVERIFY(f->prompts.asked().isEmpty());
}

void MainWindowLexiconTest::aCellEditCalledOffChangesNoRecord()
{
    f->openFile(dataFile(kSample));
    // Turns on cell editing. A cell edit in another row then meets the values still typed in the
    // panel, and Cancel refuses both.
    f->panel()->EditingCheckBox->setChecked(true);
    type(f->box("AliasEdit"), QStringLiteral("набрано"));
    auto *grid = window().findChild<LexiconGrid *>(QStringLiteral("DBGrid1"));
    f->prompts.answerQuestionWithCancel(Reply::Cancel);
    QVERIFY(!grid->model()->setData(grid->model()->index(3, lexicon::Alias), QStringLiteral("ячейка")));
    QCOMPARE(window().Table1.recordAt(0).value(lexicon::Alias), std::nullopt);
    // Row 3 keeps its original alias, and record 0's alias stays null.
    QCOMPARE(window().Table1.recordAt(3).text(lexicon::Alias), "эй ти энд ти");
}

void MainWindowLexiconTest::aTagThatIsNoNumberIsRefused()
{
    f->openFile(dataFile(kSample));
    f->panel()->EditingCheckBox->setChecked(true);
    QAbstractItemModel *model = window().findChild<LexiconGrid *>(QStringLiteral("DBGrid1"))->model();
    // The tag column takes numbers only: "2" is accepted, a word is refused and leaves the "2",
    // and an empty string sets it to null.
    QVERIFY(model->setData(model->index(0, lexicon::Tag), QStringLiteral("2")));
    QVERIFY(!model->setData(model->index(0, lexicon::Tag), QStringLiteral("два")));
    QCOMPARE(window().Table1.recordAt(0).text(lexicon::Tag), "2"); // kept, not cleared
    QVERIFY(model->setData(model->index(0, lexicon::Tag), QString())); // emptying clears it
    QVERIFY(window().Table1.recordAt(0).isNull(lexicon::Tag));
}

void MainWindowLexiconTest::fileNamesThatAreNotUtf8OpenAndSave()
{
    // The folder name carries a byte that is not valid UTF-8, and the file name is in a legacy
    // encoding.
    const std::string folder = f->dir->path().toStdString() + "/d\xff";
    QCOMPARE(::mkdir(folder.c_str(), 0755), 0);
    const std::string file = folder + "/\xd1\xf0\xe5.pls"; // "Сре" in Windows-1251
    writeRawFile(file, fileBytes(dataFile(kSample)));
    // Opening and saving go through this QString, so the window must turn it back into the same
    // bytes on disk.
    const QString shown = QFile::decodeName(QByteArray::fromStdString(file)); // what a dialog gives

    f->openFile(shown);
    QCOMPARE(window().Table1.recordCount(), 6u);
    f->box("GraphemeEdit1")->clear();
    type(f->box("GraphemeEdit1"), QStringLiteral("кот"));
    f->panel()->AddSpeedButton->click();
    f->prompts.answerFile(shown);
    trigger("SaveFileWithBOMMenuItem");
    QVERIFY(rawFileBytes(file).contains("<grapheme>кот</grapheme>"));

    // "new" has no extension, so the window adds ".pls".
    f->prompts.answerFile(QFile::decodeName(QByteArray::fromStdString(folder + "/new")));
    trigger("NewFileOnDiskMenuItem");
    QVERIFY(rawFileBytes(folder + "/new.pls").startsWith("\xEF\xBB\xBF<?xml"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder))
        ++entries;
    // The folder holds only the opened file and new.pls.
    QCOMPARE(entries, 2u); // no look-alike file was made beside them
    QCOMPARE(f->prompts.messages().size(), 1); // "сохранен" only
    std::filesystem::remove_all(folder); // QTemporaryDir cannot name it
}

void MainWindowLexiconTest::newLexiconOnDiskAddsThePlsExtension()
{
    const struct {
        const char *typed;
        const char *made;
    } cases[] = {{"plain", "plain.pls"}, {"with.txt", "with.txt"}};
    for (const auto &c : cases) {
        f->prompts.answerFile(f->dir->filePath(QString::fromLatin1(c.typed)));
        trigger("NewFileOnDiskMenuItem");
        QVERIFY2(QFileInfo::exists(f->dir->filePath(QString::fromLatin1(c.made))), c.made);
    }
    // Asking for "plain" again leads to the existing plain.pls, so the window refuses it. The two
    // earlier creations left no message.
    f->prompts.answerFile(f->dir->filePath(QStringLiteral("plain"))); // plain.pls is there now
    trigger("NewFileOnDiskMenuItem");
    QCOMPARE(f->prompts.messages(), QStringList{QStringLiteral("Файл с таким именем уже существует")});
}

void MainWindowLexiconTest::recordCountFollowsAddsDeletesAndDeclension()
{
    type(f->box("GraphemeEdit1"), QStringLiteral("кот"));
    f->panel()->AddSpeedButton->click();
    // One record added, then the declension of "рука" adds ten more (1 + 10 = 11).
    QCOMPARE(window().statusText(), QStringLiteral("Всего - 1"));
    f->prompts.answerInput(QStringLiteral("рука"));
    trigger("SclonenieMenuItem");
    QCOMPARE(window().statusText(), QStringLiteral("Всего - 11"));
    // DataSetDelete asks nothing, while the navigator's Delete and deleting the selection each
    // need a Yes queued beforehand.
    window().findChild<QAction *>(QStringLiteral("DataSetDelete"))->trigger();
    QCOMPARE(window().statusText(), QStringLiteral("Всего - 10"));
    f->prompts.answerQuestion(true);
    press(RecordNavigator::Delete);
    QCOMPARE(window().statusText(), QStringLiteral("Всего - 9"));
    window().findChild<QAction *>(QStringLiteral("SelectAllFromDBGrid1MenuItem"))->trigger();
    f->prompts.answerQuestion(true);
    window().findChild<QAction *>(QStringLiteral("DeleteSelectedRecordsGrid1MenuItem"))->trigger();
    // Select-all covers the nine records left, so the status shows nine deleted and zero in total.
    QCOMPARE(window().statusText(), QStringLiteral("Удалено записей - 9. Всего - 0"));
}

LEXORAMA_QT_TEST(MainWindowLexiconTest)
#include "main_window_lexicon_test.moc"
