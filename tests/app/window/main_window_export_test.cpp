/*
 * Checks the main window's four export items. Each asks for a file through the fixture's scripted
 * prompts, writes records in its own format and reports success or failure as a message. The
 * duplicates item reads DoubleTable; the other three read Table1. init fills Table1 with two
 * records, the second holding "=" and a quote, so separators and quoting show in the output. The
 * tests also follow the state the save dialog keeps between exports: proposed name, directory,
 * filter index and default suffix.
 */
#include "window_fixture.h"
#include "app/widgets/record_navigator.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QDir>
#include <QToolButton>
#include <cerrno>
#include <cstring>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

namespace {

// Caption and pattern pairs joined by "|"; counted from 1, txt is index 1, list index 3 and dic
// index 4, the indices the tests expect.
const QString kFilter = QStringLiteral("Файлы txt|*.txt|Файлы csv|*.csv|Файлы list|*.lst|Файлы dic|*.dic|Все файлы|*.*");
// Prefixed to the expected LIST, DIC and TXT output; the duplicates output is expected without it.
const QByteArray kMark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

class MainWindowExportTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        addRecord(f->window->Table1, {{lexicon::Grapheme, "кот"}, {lexicon::PhonemeField, "kot"}});
        addRecord(f->window->Table1, {{lexicon::Grapheme, "a=b"}, {lexicon::PhonemeField, "x\"y"}});
    }
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        // The window must not be left in the middle of a prompt.
        QVERIFY(!f->prompts.busy());
        f.reset();
    }

    void theExportItemsAreEnabled();
    void eachExportWritesItsFileAndSaysSo_data();
    void eachExportWritesItsFileAndSaysSo();
    void listAndDicProposeTheLexiconNameThenTheDialogIsLeftAsChosen_data();
    void listAndDicProposeTheLexiconNameThenTheDialogIsLeftAsChosen();
    void theProposalFollowsTheOpenLexicon();
    void cancellingWritesNothingAndSaysNothing();
    void aFailingWriteIsReportedInsteadOfSuccess();
    void aRecordNotYetStoredIsExportedToo_data();
    void aRecordNotYetStoredIsExportedToo();

private:
    /// Appends a record of these values, field by field, from the first field on.
    static void addRecord(lexicon::RecordTable &table, const std::vector<std::pair<std::size_t, std::string>> &values)
    {
        table.append();
        for (const auto &[field, value] : values)
            table.setText(field, value);
        table.post();
    }
    QAction *action(const QString &name) const
    {
        // ExportDoubleMenuItem is found directly among the window's child actions; the others go
        // through menuAction.
        return name == QLatin1String("ExportDoubleMenuItem") ? f->window->findChild<QAction *>(name)
                                                             : f->window->menuAction(name);
    }
    // Paths in the fixture's directory, which also holds settings.xml.
    QString target(const QString &name) const { return f->dir->filePath(name); }

    std::unique_ptr<WindowFixture> f;
};

void MainWindowExportTest::theExportItemsAreEnabled()
{
    for (const char *name : {"ListMenuItem", "ExportDicMenuItem", "ExportCSVMenuItem", "ExportDoubleMenuItem"})
        QVERIFY2(action(QString::fromLatin1(name))->isEnabled(), name);
}

void MainWindowExportTest::eachExportWritesItsFileAndSaysSo_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("expected");
    // LIST writes word=transcription with CRLF endings, keeping the "=" in "a=b" and the quote in
    // x"y as they are.
    QTest::newRow("LIST") << "ListMenuItem" << kMark + "кот=kot\r\na=b=x\"y\r\n";
    // DIC wraps each transcription in a phoneme element, inserting its text unchanged.
    QTest::newRow("DIC") << "ExportDicMenuItem"
                         << kMark + "кот=<phoneme ph=\"kot\"/>\r\na=b=<phoneme ph=\"x\"y\"/>\r\n";
    // TXT writes a header of nine column names and separates fields with ";". x"y has its quote
    // doubled and is enclosed in quotes.
    QTest::newRow("TXT") << "ExportCSVMenuItem"
                         << kMark + "grapheme;grapheme2;grapheme3;phoneme;alias;grammar;lexname;comment;tag\r\n"
                                    "кот;;;kot;;;;;\r\na=b;;;\"x\"\"y\";;;;;\r\n"; // quoted: it reads back
    // The duplicates export writes DoubleTable's three columns and encloses in quotes the field
    // with a leading space and the one with quotes. The second record's unset columns stay empty.
    QTest::newRow("duplicates") << "ExportDoubleMenuItem" << QByteArray("\" дом\";dom;other.pls\r\n\"say \"\"hi\"\"\";;\r\n");
}

void MainWindowExportTest::eachExportWritesItsFileAndSaysSo()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, expected);
    // Only the duplicates export reads these two DoubleTable records.
    addRecord(f->window->DoubleTable, {{0, " дом"}, {1, "dom"}, {2, "other.pls"}});
    addRecord(f->window->DoubleTable, {{0, "say \"hi\""}});
    // A longer file already at the target shows the export replaces the whole file rather than
    // writing over its start.
    writeFileBytes(target(QStringLiteral("out.txt")), "an older and longer file that the export replaces");
    f->prompts.answerFile(target(QStringLiteral("out.txt")));
    action(item)->trigger();
    QCOMPARE(fileBytes(target(QStringLiteral("out.txt"))), expected);
    QCOMPARE(f->prompts.messages(), QStringList{"Файл " + target(QStringLiteral("out.txt")) + " сохранен."});
    const FileDialogSpec &dialog = f->prompts.fileDialogs().constLast();
    QCOMPARE(dialog.filter, kFilter);
    // The save dialog must ask before replacing an existing file.
    QVERIFY(dialog.confirmOverwrite);
    QStringList files = QDir(f->dir->path()).entryList(QDir::Files);
    files.removeAll(QStringLiteral("settings.xml"));
    QCOMPARE(files, QStringList{"out.txt"}); // no temporary file is left beside it
}

void MainWindowExportTest::listAndDicProposeTheLexiconNameThenTheDialogIsLeftAsChosen_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("suffix");
    // Filter 3 is "Файлы list|*.lst" and 4 is "Файлы dic|*.dic" in kFilter. The lexicon not yet
    // saved is named Newfile, with the item's extension added.
    QTest::newRow("LIST") << "ListMenuItem" << "Newfile.lst" << 3 << "lst";
    QTest::newRow("DIC") << "ExportDicMenuItem" << "Newfile.dic" << 4 << "dic";
}

void MainWindowExportTest::listAndDicProposeTheLexiconNameThenTheDialogIsLeftAsChosen()
{
    QFETCH(QString, item);
    QFETCH(QString, proposed);
    QFETCH(int, filterIndex);
    QFETCH(QString, suffix);
    // The answered name matches none of the filters, yet the next dialog offers it unchanged.
    f->prompts.answerFile(target(QStringLiteral("chosen.any")));
    action(item)->trigger();
    const FileDialogSpec shown = f->prompts.fileDialogs().constLast();
    QCOMPARE(shown.fileName, proposed);
    QCOMPARE(shown.filterIndex, filterIndex);
    QCOMPARE(shown.defaultSuffix, suffix);

    // The TXT export shows the dialog as the last export left it: the chosen file, the first filter.
    f->prompts.answerFile(QString());
    action(QStringLiteral("ExportCSVMenuItem"))->trigger();
    const FileDialogSpec after = f->prompts.fileDialogs().constLast();
    QCOMPARE(after.fileName, QStringLiteral("chosen.any"));
    // The directory is compared as an absolute path, since the dialog keeps the directory of the
    // chosen file.
    QCOMPARE(after.directory, QFileInfo(f->dir->path()).absoluteFilePath());
    QCOMPARE(after.filterIndex, 1);
    QCOMPARE(after.defaultSuffix, QString());
}

void MainWindowExportTest::theProposalFollowsTheOpenLexicon()
{
    // The name has two dots, and the proposal replaces only the last extension, giving
    // "my.words.dic".
    const QString lexicon = target(QStringLiteral("my.words.pls"));
    writeFileBytes(lexicon, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lexicon version=\"1.0\" "
                            "xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\"ipa\" xml:lang=\"ru\">"
                            "<lexeme><grapheme>дом</grapheme></lexeme></lexicon>");
    f->prompts.answerQuestionWithCancel(Prompts::Reply::No); // the two words added in init are not kept
    f->openFile(lexicon);
    f->prompts.answerFile(QString());
    action(QStringLiteral("ExportDicMenuItem"))->trigger();
    QCOMPARE(f->prompts.fileDialogs().constLast().fileName, QStringLiteral("my.words.dic"));
}

void MainWindowExportTest::cancellingWritesNothingAndSaysNothing()
{
    // An empty answer cancels each of the four exports: all four dialogs show, no message comes
    // and no file but settings.xml is left.
    for (const char *item : {"ListMenuItem", "ExportDicMenuItem", "ExportCSVMenuItem", "ExportDoubleMenuItem"}) {
        f->prompts.answerFile(QString());
        action(QString::fromLatin1(item))->trigger();
    }
    QCOMPARE(f->prompts.fileDialogs().size(), 4);
    QCOMPARE(f->prompts.messages(), QStringList());
    QStringList files = QDir(f->dir->path()).entryList(QDir::Files);
    files.removeAll(QStringLiteral("settings.xml"));
    QCOMPARE(files, QStringList());
}

void MainWindowExportTest::aFailingWriteIsReportedInsteadOfSuccess()
{
    // The subdirectory "missing" does not exist, so the write fails with ENOENT and the message
    // must carry the system's text for it.
    const QString path = target(QStringLiteral("missing/out.lst"));
    f->prompts.answerFile(path);
    action(QStringLiteral("ListMenuItem"))->trigger();
    QCOMPARE(f->prompts.messages().size(), 1);
    QVERIFY2(f->prompts.messages()[0].contains(QString::fromLocal8Bit(std::strerror(ENOENT))),
             qPrintable(f->prompts.messages()[0]));
    // The failure message must not be the success one.
    QVERIFY(!f->prompts.messages()[0].contains(QStringLiteral("сохранен")));
    QVERIFY(!QFileInfo::exists(path));
}

void MainWindowExportTest::aRecordNotYetStoredIsExportedToo_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("LIST") << "ListMenuItem";
    QTest::newRow("DIC") << "ExportDicMenuItem";
    QTest::newRow("TXT") << "ExportCSVMenuItem";
}

// A record the navigator inserted and the panel typed into, not posted yet, is written as copy
// and move write it.
void MainWindowExportTest::aRecordNotYetStoredIsExportedToo()
{
    QFETCH(QString, item);
    // Insert on the navigator starts a new record that stays unposted while the panel's boxes are
    // typed into.
    f->window->findChild<RecordNavigator *>(QStringLiteral("DBNavigator1"))->button(RecordNavigator::Insert)->click();
    type(f->box("GraphemeEdit1"), QStringLiteral("пёс"));
    type(f->box("PhonemeEdit"), QStringLiteral("pʲɵs"));
    // Every file whose name starts with "out" is read, so the check holds whatever extension ends
    // up on the name.
    f->prompts.answerFile(target(QStringLiteral("out")));
    action(item)->trigger();
    QByteArray bytes;
    for (const QString &name : QDir(f->dir->path()).entryList({QStringLiteral("out*")}))
        bytes += fileBytes(f->dir->filePath(name));
    QVERIFY2(bytes.contains("пёс"), bytes.constData());
    // The typed record is stored by the end: two from init plus the new one.
    QCOMPARE(f->window->Table1.recordCount(), 3u);
}

LEXORAMA_QT_TEST(MainWindowExportTest)
#include "main_window_export_test.moc"
