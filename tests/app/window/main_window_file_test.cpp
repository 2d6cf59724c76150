// The usual keys of the File menu, "Последние файлы" and the window's memory of its place.
#include "window_fixture.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QSplitter>
#include <QTabWidget>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

using Reply = Prompts::Reply;

class MainWindowFileTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a new fixture and window, and with them an empty settings file and directory.
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        f.reset();
    }

    void keysOpenSaveAndSaveAs();
    void aWriteProtectedFileIsLeftAsItWas();
    void recentFilesKeepTheLastTenMostRecentFirst();
    void aRecentFileOpensAsOpenDoes_data();
    void aRecentFileOpensAsOpenDoes();
    void aMissingRecentFileLeavesTheListWithAMessage();
    void placeSizeAndSplitterComeBack();
    void aPlaceOnAScreenThatIsGoneIsCentredOnThePrimary();

private:
    MainWindow &window() { return *f->window; }
    void trigger(const char *action) { window().menuAction(QString::fromLatin1(action))->trigger(); }
    QString lexicon(const QString &name, const QString &word = QStringLiteral("кот"));
    QStringList recentMenu() const;
    void closeAndStartAgain();

    std::unique_ptr<WindowFixture> f;
};

// Writes a minimal lexicon of one lexeme holding the word into the fixture's directory and returns
// its path.
QString MainWindowFileTest::lexicon(const QString &name, const QString &word)
{
    const QString path = f->dir->filePath(name);
    writeFileBytes(path, "<lexicon><lexeme><grapheme>" + word.toUtf8() + "</grapheme></lexeme></lexicon>");
    return path;
}

// Captions of RecentFilesMenu in menu order, including their "&" accelerator marks.
QStringList MainWindowFileTest::recentMenu() const
{
    QStringList captions;
    for (const QAction *item : f->window->findChild<QMenu *>(QStringLiteral("RecentFilesMenu"))->actions())
        captions << item->text();
    return captions;
}

// Closes the window as the user does (its settings are written) and starts a new one on the
// same settings file.
void MainWindowFileTest::closeAndStartAgain()
{
    f->prompts.answerQuestion(true); // "Завершить работу?"
    QVERIFY(f->window->close());
    f->startAgain();
}

void MainWindowFileTest::keysOpenSaveAndSaveAs()
{
    // The window is exposed before key clicks are sent to it.
    QVERIFY(f->exposeWindow());
    const QString path = lexicon(QStringLiteral("a.pls"));
    f->prompts.answerFile(path);
    // Ctrl+O opens the file waiting as the answer, a lexicon of one record.
    QTest::keyClick(&window(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(window().Table1.recordCount(), 1u);

    // The add button puts in a second record, a change that needs saving.
    f->panel()->AddSpeedButton->click();
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f->prompts.fileDialogs().size(), 1); // only the open dialog: the lexicon's own file is known
    QVERIFY(f->prompts.messages().isEmpty());
    QCOMPARE(window().statusText(), QStringLiteral("Файл ") + path + QStringLiteral(" сохранен."));
    // Two "<lexeme>" tags in the written bytes show both records were saved.
    QCOMPARE(fileBytes(path).count("<lexeme>"), 2);
    QVERIFY(!window().unsavedChanges());

    const QString other = f->dir->filePath(QStringLiteral("b.pls"));
    f->prompts.answerFile(other);
    // Ctrl+Shift+S saves under a new name through a second dialog; the title then ends with the
    // new path in parentheses.
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->prompts.fileDialogs().size(), 2);
    QVERIFY(f->prompts.fileDialogs().last().confirmOverwrite);
    QCOMPARE(fileBytes(other).count("<lexeme>"), 2);
    QVERIFY(window().windowTitle().endsWith(QStringLiteral("(") + other + QStringLiteral(")")));

    // A lexicon with no file yet goes through the save dialog.
    trigger("NewFileMenuItem");
    // The empty answer cancels the save; the test checks only the name the dialog proposed.
    f->prompts.answerFile(QString());
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f->prompts.fileDialogs().size(), 3);
    QCOMPARE(f->prompts.fileDialogs().last().fileName, QStringLiteral("Newfile.pls"));
}

// The refusal is told, the file keeps its bytes, the change stays unsaved and the status bar no
// longer says the file was saved.
void MainWindowFileTest::aWriteProtectedFileIsLeftAsItWas()
{
    QVERIFY(f->exposeWindow());
    const QString path = lexicon(QStringLiteral("a.pls"));
    f->prompts.answerFile(path);
    QTest::keyClick(&window(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window().statusText(), QStringLiteral("Файл ") + path + QStringLiteral(" сохранен."));
    const QByteArray before = fileBytes(path);
    // Only read bits are left, so the next save is refused.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    f->panel()->AddSpeedButton->click();
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f->prompts.failures(), QStringList{QStringLiteral("Файл ") + path + QStringLiteral(" защищён от записи")});
    QCOMPARE(window().statusText(), QStringLiteral("Файл ") + path + QStringLiteral(" не сохранен."));
    QCOMPARE(fileBytes(path), before);
    QVERIFY(window().unsavedChanges());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void MainWindowFileTest::recentFilesKeepTheLastTenMostRecentFirst()
{
    // With no file opened yet, the recent files item is disabled.
    QVERIFY(!window().menuAction(QStringLiteral("RecentFilesMenuItem"))->isEnabled());
    QStringList paths;
    // Twelve lexicons, l1 to l12, are opened, more than the list keeps.
    for (int i = 1; i <= 12; ++i) {
        paths << lexicon(QStringLiteral("l%1.pls").arg(i));
        f->openFile(paths.last());
    }
    f->openFile(paths.at(5)); // again: it moves to the top, not in twice
    const QString saved = f->dir->filePath(QStringLiteral("saved & new.pls"));
    f->prompts.answerFile(saved);
    trigger("SaveAsMenuItem");

    // Traced: &1 is the saved file, its "&" doubled so it shows literally, and &2 is l6
    // (paths[5]). Then going down from l12 and skipping l6: l12 &3, l11 &4, l10 &5, l9 &6, l8 &7,
    // l7 &8, l5 &9 and l4 as "1&0", whose 0 is the accelerator. That makes ten; l1 to l3 drop off.
    QStringList expected{QStringLiteral("&1 ") + QString(saved).replace(QStringLiteral("&"), QStringLiteral("&&")),
                         QStringLiteral("&2 ") + paths.at(5)};
    int number = 3;
    for (int i = 11; expected.size() < 10; --i)
        if (i != 5)
            expected << (number < 10 ? QStringLiteral("&%1 ").arg(number++) : QStringLiteral("1&0 ")) + paths.at(i);
    QCOMPARE(recentMenu(), expected);
    QVERIFY(window().menuAction(QStringLiteral("RecentFilesMenuItem"))->isEnabled());

    // The list must come back from settings after a restart.
    closeAndStartAgain();
    QCOMPARE(recentMenu(), expected);
}

void MainWindowFileTest::aRecentFileOpensAsOpenDoes_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("opened");
    // Yes saves the open lexicon before switching, No drops the change, and Cancel stays on the
    // second lexicon.
    QTest::newRow("save first") << Reply::Yes << true;
    QTest::newRow("drop the changes") << Reply::No << true;
    QTest::newRow("cancel") << Reply::Cancel << false;
}

void MainWindowFileTest::aRecentFileOpensAsOpenDoes()
{
    QFETCH(Reply, reply);
    QFETCH(bool, opened);
    const QString first = lexicon(QStringLiteral("first.pls"), QStringLiteral("первый"));
    const QString second = lexicon(QStringLiteral("second.pls"), QStringLiteral("второй"));
    f->openFile(first);
    f->openFile(second);
    // The added record leaves unsaved changes, so opening another file must ask first.
    f->panel()->AddSpeedButton->click();

    f->prompts.answerQuestionWithCancel(reply);
    // RecentFile2 is the second entry, which after the two opens is the first lexicon.
    window().findChild<QAction *>(QStringLiteral("RecentFile2"))->trigger();
    QCOMPARE(f->prompts.asked().size(), 1);
    // Only Yes writes the added record into second.pls, giving two lexemes.
    QCOMPARE(fileBytes(second).count("<lexeme>"), reply == Reply::Yes ? 2 : 1);
    QCOMPARE(window().Table1.recordAt(0).text(lexicon::Grapheme), opened ? "первый" : "второй");
    // A successful open moves the first lexicon to the top; after Cancel the second stays there.
    QCOMPARE(recentMenu().first(), QStringLiteral("&1 ") + (opened ? first : second));
}

void MainWindowFileTest::aMissingRecentFileLeavesTheListWithAMessage()
{
    const QString gone = lexicon(QStringLiteral("gone.pls"));
    const QString kept = lexicon(QStringLiteral("kept.pls"), QStringLiteral("пёс"));
    f->openFile(gone);
    f->openFile(kept);
    // gone.pls is deleted after it entered the list, so the second entry now points to no file.
    QVERIFY(QFile::remove(gone));

    window().findChild<QAction *>(QStringLiteral("RecentFile2"))->trigger();
    QCOMPARE(f->prompts.messages(), QStringList{QStringLiteral("Файл ") + gone
                                                + QStringLiteral(" не найден. Он убран из списка последних файлов.")});
    QCOMPARE(recentMenu(), QStringList{QStringLiteral("&1 ") + kept});
    QCOMPARE(window().Table1.recordAt(0).text(lexicon::Grapheme), "пёс"); // the open lexicon stays
}

void MainWindowFileTest::placeSizeAndSplitterComeBack()
{
    closeAndStartAgain();
    QVERIFY(!fileBytes(f->settingsPath()).contains("Splitter1")); // never moved: nothing to keep

    window().findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QVERIFY(f->exposeWindow());
    auto *splitter = window().findChild<QSplitter *>(QStringLiteral("Splitter1"));
    // The drag uses real mouse events on handle 1, pressed there and released 100 pixels to its
    // left.
    QTest::mouseMove(splitter->handle(1));
    QTest::mousePress(splitter->handle(1), Qt::LeftButton);
    QTest::mouseMove(splitter->handle(1), QPoint(-100, 5));
    QTest::mouseRelease(splitter->handle(1), Qt::LeftButton, {}, QPoint(-100, 5));
    QVERIFY(splitter->sizes().first() < 500); // moved from 512
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // At least 780 by 500 and never below the minimum size hint, so resize keeps exactly this
    // size.
    const QSize size = window().minimumSizeHint().expandedTo(QSize(780, 500));
    window().resize(size);
    // The place is 10 pixels across and 20 down from the corner of the primary screen's available
    // area.
    window().move(screen.x() + 10, screen.y() + 20);
    const QList<int> sizes = splitter->sizes();
    closeAndStartAgain();
    QCOMPARE(window().pos(), screen.topLeft() + QPoint(10, 20));
    QCOMPARE(window().size(), size);
    window().findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QVERIFY(f->exposeWindow());
    // The splitter's sizes come back once page 1 is shown and the window exposed again.
    QCOMPARE(window().findChild<QSplitter *>(QStringLiteral("Splitter1"))->sizes(), sizes);
    QVERIFY(!window().isMaximized());

    // The maximized state is kept on its own, beside the size saved earlier.
    window().setWindowState(Qt::WindowMaximized);
    closeAndStartAgain();
    QVERIFY(window().windowState() & Qt::WindowMaximized);
    QCOMPARE(window().size(), size); // where it goes back when made smaller
}

void MainWindowFileTest::aPlaceOnAScreenThatIsGoneIsCentredOnThePrimary()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window().resize(400, 300);
    // Placed 500 pixels past the right edge of the primary screen's available area.
    window().move(screen.right() + 500, screen.y());
    closeAndStartAgain();
    QCOMPARE(window().size(), QSize(400, 300));
    // The size is kept and the window is centred in the available area: for 1920 by 1040 at 0,0
    // that is (760, 370).
    QCOMPARE(window().pos(), QPoint(screen.x() + (screen.width() - 400) / 2, screen.y() + (screen.height() - 300) / 2));
}

#include "main_window_file_test.moc"

LEXORAMA_QT_TEST(MainWindowFileTest)
