/*
 * Tests copying, moving and importing records between the lexicon and a separate PLS file, and
 * undoing a move. init() builds three records that carry a comment and a tag, and names a target
 * file in the fixture's directory. Each test queues the file dialog's answer, and the answer to
 * any "all records?" question, before triggering the item. It then checks the target file through
 * PlsReader, the words left in the table, the marks, the status line and any messages. Copied
 * records take the target file's base name, lower-cased, as their lexname, so "Другой.pls" gives
 * "другой".
 */
#include "window_fixture.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_reader.h"

#include <QAction>
#include <QDir>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

namespace {

/// How the question about all records is answered; None: it must not come.
enum class Answer { None, Yes, No };

} // namespace

Q_DECLARE_METATYPE(Answer)

class MainWindowTransferTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        for (const char *word : {"дом", "кот", "сад"}) {
            table().append();
            table().setText(lexicon::Grapheme, word);
            // Every record carries a comment, so the file can later be checked for leaving
            // comments out.
            table().setText(lexicon::Comment, "a.pls");
            table().setInt(lexicon::Tag, 2);
            table().post();
        }
        // A Cyrillic, mixed-case name, so that handling of the path and the lowering of the
        // lexname both show in the results.
        target = f->dir->filePath(QStringLiteral("Другой.pls"));
    }
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        QVERIFY(!f->prompts.busy());
        f.reset();
    }

    void theCommandsAreEnabled();
    void copyAndMoveAskForTheTargetAsDescribed_data();
    void copyAndMoveAskForTheTargetAsDescribed();
    void cancellingTheDialogChangesNothing();
    void copyOrMoveTheMarkedOrAllRecords_data();
    void copyOrMoveTheMarkedOrAllRecords();
    void theQuestionCountsEveryRecordButOnlyTheShownAreCopied();
    void aTargetThatCannotBeWrittenIsReportedAndTheRecordsStay();
    void whatThePanelHoldsIsStoredBeforeTheCopy();
    void importAppendsAFileAndCountsTheRecords();
    void undoOfAMoveTakesTheRecordsOutOfTheTargetAndRedoPutsThemBack();
    void undoOfAMoveLeavesATargetChangedSinceAlone();
    void theLexiconsOwnFileIsRefusedByAnyName();

private:
    lexicon::RecordTable &table() { return f->window->Table1; }
    void trigger(const char *item) { f->window->menuAction(QString::fromLatin1(item))->trigger(); }
    // The grapheme of every record in table order, the quickest view of what a move left behind.
    QStringList words() const
    {
        QStringList out;
        for (std::size_t row = 0; row < f->window->Table1.recordCount(); ++row)
            out << QString::fromStdString(std::string(f->window->Table1.recordAt(row).text(lexicon::Grapheme)));
        return out;
    }
    /// The words and dictionary names of a PLS file, "word/lexname" each.
    static QStringList fileEntries(const QString &path)
    {
        QStringList out;
        // The file is read back through the reader the program itself uses, so each entry shows
        // what a later import would see.
        for (const lexicon::Record &r : lexicon::PlsReader::readFile(path.toStdString()).records)
            out << QString::fromStdString(std::string(r.text(lexicon::Grapheme)) + "/"
                                          + std::string(r.text(lexicon::Lexname)));
        return out;
    }

    std::unique_ptr<WindowFixture> f;
    QString target;
};

void MainWindowTransferTest::theCommandsAreEnabled()
{
    for (const char *name : {"ImportPLSMenuItem", "CopyToPLSMenuItem", "MoveToPLSMenuItem"})
        QVERIFY2(f->window->menuAction(QString::fromLatin1(name))->isEnabled(), name);
}

void MainWindowTransferTest::copyAndMoveAskForTheTargetAsDescribed_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("copy") << "CopyToPLSMenuItem" << "Копирование записей в файл";
    QTest::newRow("move") << "MoveToPLSMenuItem" << "Перемещение записей в файл";
}

void MainWindowTransferTest::copyAndMoveAskForTheTargetAsDescribed()
{
    QFETCH(QString, item);
    QFETCH(QString, title);
    // One record is marked, so neither trigger asks about all records.
    table().setMarked(0, true);
    f->prompts.answerFile(target);
    trigger(item.toLatin1().constData());
    // The second dialog is cancelled; it is triggered only to record where the dialog starts.
    f->prompts.answerFile(QString());
    trigger(item.toLatin1().constData());

    QCOMPARE(f->prompts.fileDialogs().size(), 2);
    const FileDialogSpec &first = f->prompts.fileDialogs()[0];
    QCOMPARE(first.title, title);
    QCOMPARE(first.filter, QStringLiteral("Файлы PLS|*.pls|Все файлы|*.*"));
    QVERIFY(!first.confirmOverwrite);
    QVERIFY(!first.mustExist);
    // On its first use the dialog starts in the home directory, with no file name given.
    QCOMPARE(first.directory, QDir::homePath()); // where the lexicon dialogs start
    // The dialog comes back to the file chosen last.
    QCOMPARE(f->prompts.fileDialogs()[1].directory, f->dir->path());
    QCOMPARE(f->prompts.fileDialogs()[1].fileName, QStringLiteral("Другой.pls"));
}

void MainWindowTransferTest::cancellingTheDialogChangesNothing()
{
    for (const char *item : {"CopyToPLSMenuItem", "MoveToPLSMenuItem", "ImportPLSMenuItem"}) {
        f->prompts.answerFile(QString());
        trigger(item);
    }
    QVERIFY(f->prompts.asked().isEmpty());
    QCOMPARE(words(), QStringList({"дом", "кот", "сад"}));
    QVERIFY(!QFile::exists(target));
}

void MainWindowTransferTest::copyOrMoveTheMarkedOrAllRecords_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("inFile");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QList<int>>("marksAfter");
    QTest::addColumn<QString>("status");

    // TARGET stands for the file chosen, which init() names.
    const QString copied = QStringLiteral("Скопировано записей в файл TARGET: %1");
    const QStringList all = {"дом", "кот", "сад"};
    // Marked in the order 2, 0, the marks come back as 0, 2, and a copy keeps them.
    QTest::newRow("copy marked") << "CopyToPLSMenuItem" << QList<int>{2, 0} << Answer::None
                                 << QStringList{"дом/другой", "сад/другой"} << all << QList<int>{0, 2}
                                 << copied.arg(2);
    QTest::newRow("copy all") << "CopyToPLSMenuItem" << QList<int>{} << Answer::Yes
                              << QStringList{"дом/другой", "кот/другой", "сад/другой"} << all << QList<int>{}
                              << copied.arg(3);
    // Refusing the copy of all records writes no file and leaves the record count in the status
    // line.
    QTest::newRow("copy all, no") << "CopyToPLSMenuItem" << QList<int>{} << Answer::No << QStringList{} << all
                                  << QList<int>{} << "Найдено записей: 3";
    // A move takes out only the marked record, clears the marks and leaves the status line empty.
    QTest::newRow("move marked") << "MoveToPLSMenuItem" << QList<int>{1} << Answer::None
                                 << QStringList{"кот/другой"} << QStringList{"дом", "сад"} << QList<int>{} << "";
    QTest::newRow("move all") << "MoveToPLSMenuItem" << QList<int>{} << Answer::Yes
                              << QStringList{"дом/другой", "кот/другой", "сад/другой"} << QStringList{}
                              << QList<int>{} << "";
    QTest::newRow("move all, no") << "MoveToPLSMenuItem" << QList<int>{} << Answer::No << QStringList{} << all
                                  << QList<int>{} << "";
}

void MainWindowTransferTest::copyOrMoveTheMarkedOrAllRecords()
{
    QFETCH(QString, item);
    QFETCH(QList<int>, marked);
    QFETCH(Answer, answer);
    QFETCH(QStringList, inFile);
    QFETCH(QStringList, left);
    QFETCH(QList<int>, marksAfter);
    QFETCH(QString, status);
    // The data uses int because Bookmark is not registered as a test data type.
    for (const int b : marked)
        table().setMarked(static_cast<lexicon::Bookmark>(b), true);
    f->prompts.answerFile(target);
    // The Yes/No answer is queued only when the row expects the question.
    if (answer != Answer::None)
        f->prompts.answerQuestion(answer == Answer::Yes);

    trigger(item.toLatin1().constData());

    if (answer == Answer::None) {
        QVERIFY(f->prompts.asked().isEmpty());
    } else {
        // The question differs by command, so the test picks the expected text from the item's
        // name.
        const QString question = item.startsWith(QStringLiteral("Copy")) ? QStringLiteral("Копировать все записи?")
                                                                          : QStringLiteral("Переместить все записи?");
        QCOMPARE(f->prompts.asked(), QStringList{QStringLiteral(": ") + question});
    }
    // The target exists after Yes or when only marked records go, and is never created after No.
    QCOMPARE(QFile::exists(target), answer != Answer::No);
    QCOMPARE(fileEntries(target), inFile);
    QCOMPARE(words(), left);
    QList<int> marks;
    for (const lexicon::Bookmark b : table().marks())
        marks << static_cast<int>(b);
    QCOMPARE(marks, marksAfter);
    // The fetched copy of status is changed in place to hold the real target path.
    QCOMPARE(f->window->statusText(), status.replace(QStringLiteral("TARGET"), target));
    QVERIFY(f->prompts.messages().isEmpty());
    if (answer != Answer::No) {
        // The file starts with the UTF-8 byte order mark.
        QVERIFY(fileBytes(target).startsWith("\xEF\xBB\xBF"));
        QVERIFY(!fileBytes(target).contains("a.pls")); // comments are not copied
    }
}

void MainWindowTransferTest::theQuestionCountsEveryRecordButOnlyTheShownAreCopied()
{
    // "кот" is hidden, so two of the three records are shown.
    table().setFilter([](const lexicon::Record &r) { return r.text(lexicon::Grapheme) != "кот"; });
    f->prompts.answerFile(target);
    f->prompts.answerQuestion(false);
    trigger("CopyToPLSMenuItem");
    // The status after No gives 3, the count of every record, hidden ones included.
    QCOMPARE(f->window->statusText(), QStringLiteral("Найдено записей: 3"));

    f->prompts.answerFile(target);
    f->prompts.answerQuestion(true);
    trigger("CopyToPLSMenuItem");
    // After Yes only the two shown records reach the file.
    QCOMPARE(fileEntries(target), QStringList({"дом/другой", "сад/другой"}));
}

void MainWindowTransferTest::aTargetThatCannotBeWrittenIsReportedAndTheRecordsStay()
{
    // Room for the name but not for the temporary file beside it.
    const QString unwritable = f->dir->filePath(QStringLiteral("m") + QString(250, QLatin1Char('x'))
                                                + QStringLiteral(".pls"));
    table().setMarked(1, true);
    f->prompts.answerFile(unwritable);
    trigger("MoveToPLSMenuItem");

    QCOMPARE(f->prompts.messages().size(), 1);
    // The one message must name the file that failed.
    QVERIFY2(f->prompts.messages()[0].contains(QFileInfo(unwritable).fileName()), qPrintable(f->prompts.messages()[0]));
    QCOMPARE(words(), QStringList({"дом", "кот", "сад"}));
    // Since the move failed, record 1 stays in the table and stays marked.
    QCOMPARE(table().marks(), std::vector<lexicon::Bookmark>{1});
    QVERIFY(!QFile::exists(unwritable));
    // No status is shown for a move that failed.
    QCOMPARE(f->window->statusText(), QString());
}

void MainWindowTransferTest::whatThePanelHoldsIsStoredBeforeTheCopy()
{
    // The alias is typed into the panel for the last record but not yet posted.
    table().last();
    type(f->box("AliasEdit"), QStringLiteral("пёс"));
    table().setMarked(2, true);
    f->prompts.answerFile(target);
    trigger("CopyToPLSMenuItem");
    // The copy writes what was typed, so the panel's edit is posted before the records are
    // written.
    QVERIFY(fileBytes(target).contains("<alias>пёс</alias>"));
    // The typed alias is also stored in the table, not only in the file.
    QCOMPARE(table().recordAt(2).text(lexicon::Alias), "пёс");
}

void MainWindowTransferTest::importAppendsAFileAndCountsTheRecords()
{
    const QString source = f->dir->filePath(QStringLiteral("in.pls"));
    table().setMarked(0, true);
    // The source file is made first by copying record 0, which gives the import a file it can
    // read.
    f->prompts.answerFile(source);
    trigger("CopyToPLSMenuItem");

    f->prompts.answerFile(source);
    trigger("ImportPLSMenuItem");

    const FileDialogSpec &open = f->prompts.fileDialogs().last();
    QCOMPARE(open.title, QStringLiteral("Открыть словарь PLS"));
    QCOMPARE(open.filter, QStringLiteral("Файлы PLS|*.pls|Файлы XML|*.xml|Все файлы|*.*"));
    QCOMPARE(open.directory, QDir::homePath());
    // The open dialog requires an existing file and also offers XML files.
    QVERIFY(open.mustExist);
    QCOMPARE(words(), QStringList({"дом", "кот", "сад", "дом"}));
    // The imported record gets lexname "in", the base name of the file it came from.
    QCOMPARE(QString::fromStdString(std::string(table().recordAt(3).text(lexicon::Lexname))), QStringLiteral("in"));
    // After the import the status line gives the new total.
    QCOMPARE(f->window->statusText(), QStringLiteral("Всего - 4"));
}

void MainWindowTransferTest::undoOfAMoveTakesTheRecordsOutOfTheTargetAndRedoPutsThemBack()
{
    // The target starts with the sample's content, so undo has to restore a file that held records
    // before.
    writeFileBytes(target, fileBytes(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls"))));
    const QByteArray before = fileBytes(target);
    table().setMarked(1, true);
    f->prompts.answerFile(target);
    trigger("MoveToPLSMenuItem");
    QCOMPARE(words(), QStringList({"дом", "сад"}));
    const QByteArray moved = fileBytes(target);
    QVERIFY(moved.contains("<grapheme>кот</grapheme>"));

    trigger("UndoMenuItem");
    QCOMPARE(words(), QStringList({"дом", "кот", "сад"}));
    // Undo writes the target back byte for byte, so the moved records end up only in the lexicon.
    QCOMPARE(fileBytes(target), before); // the records exist once: in the lexicon

    trigger("RedoMenuItem");
    QCOMPARE(words(), QStringList({"дом", "сад"}));
    // Redo gives the same bytes as the first move.
    QCOMPARE(fileBytes(target), moved);
}

void MainWindowTransferTest::undoOfAMoveLeavesATargetChangedSinceAlone()
{
    table().setMarked(1, true);
    f->prompts.answerFile(target);
    trigger("MoveToPLSMenuItem");
    // Appending a comment stands for a change made by another program after the move.
    const QByteArray edited = fileBytes(target) + "<!-- changed by another program -->";
    writeFileBytes(target, edited);

    trigger("UndoMenuItem");
    // Undo refuses and shows one message when the target no longer holds what the move wrote.
    QCOMPARE(f->prompts.messages().size(), 1); // why the records stay where they are
    QCOMPARE(words(), QStringList({"дом", "сад"}));
    // The edited target is left exactly as it was.
    QCOMPARE(fileBytes(target), edited);
    QVERIFY(f->window->menuAction(QStringLiteral("UndoMenuItem"))->isEnabled()); // it may be tried again
}

void MainWindowTransferTest::theLexiconsOwnFileIsRefusedByAnyName()
{
    const QString own = f->dir->filePath(QStringLiteral("own.pls"));
    f->prompts.answerFile(own);
    // Saving as own.pls makes that path the lexicon's own file.
    trigger("SaveAsMenuItem");
    // A symbolic link gives the same file a second name.
    QVERIFY(QFile::link(own, f->dir->filePath(QStringLiteral("link.pls"))));
    const QByteArray saved = fileBytes(own);
    for (const QString &name : {own, f->dir->filePath(QStringLiteral("link.pls"))}) {
        // Clearing the prompts resets the recorded messages, so each name is checked on its own
        // message.
        f->prompts.clear();
        table().setMarked(1, true);
        f->prompts.answerFile(name);
        trigger("MoveToPLSMenuItem");
        QCOMPARE(f->prompts.messages().size(), 1);
        QCOMPARE(words(), QStringList({"дом", "кот", "сад"}));
        // Whatever name is used, the move is refused and the lexicon's file keeps the bytes it was
        // saved with.
        QCOMPARE(fileBytes(own), saved);
    }
}

LEXORAMA_QT_TEST(MainWindowTransferTest)
#include "main_window_transfer_test.moc"
