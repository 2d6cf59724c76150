/*
 * Drives the text/CSV import through the main window's menu command. Each test queues a file path
 * and a dialog script on the fixture's prompts, then triggers the command; the script inspects and
 * clicks the TextImportDialog while it is open. The helpers map a list field to a grid column by
 * emitting the same click signals a user would cause, and read headers and cells from the preview
 * grid. init builds a fresh fixture and finishes start-up; cleanup requires every queued answer to
 * be used and no import to be running. Results are checked in the record table, the status text
 * and the prompts' record of questions, messages and file dialogs.
 */
#include "window_fixture.h"
#include "app/dialogs/text_import_dialog.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

namespace {

// Every dialog the import command opens is expected to be a TextImportDialog; a dynamic_cast on a
// reference throws std::bad_cast otherwise, which fails the test.
TextImportDialog &importDialog(QDialog &dialog)
{
    return dynamic_cast<TextImportDialog &>(dialog);
}

/// Clicks a field in the list (0 is "Снять отметку"), then the header of a grid column.
void mapColumn(TextImportDialog &d, int listRow, int column)
{
    // A mouse click both selects the row and emits itemClicked, so both are done here; the header
    // click then applies the selected field to that column.
    d.ListBox1->setCurrentRow(listRow);
    emit d.ListBox1->itemClicked(d.ListBox1->item(listRow));
    emit d.StringGrid1->horizontalHeader()->sectionClicked(column);
}

QString header(const TextImportDialog &d, int column)
{
    return d.StringGrid1->horizontalHeaderItem(column)->text();
}

QString cell(const TextImportDialog &d, int row, int column)
{
    return d.StringGrid1->item(row, column)->text();
}

int listRowOf(const TextImportDialog &d, const char *field)
{
    // The field name must match an item's text exactly, because the first match is taken without a
    // check.
    return d.ListBox1->row(d.ListBox1->findItems(QString::fromLatin1(field), Qt::MatchExactly).front());
}

} // namespace

class MainWindowImportTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a fresh fixture, and FormActivate finishes the start-up work so the
        // import command acts instead of being ignored.
        f = std::make_unique<WindowFixture>();
        f->window->FormActivate();
    }
    void cleanup()
    {
        // Every queued file, dialog and question answer must have been consumed, and no import may
        // still be running, before the fixture is destroyed.
        f->verifyAllPromptsAnswered();
        QVERIFY(!f->prompts.busy());
        f.reset();
    }

    void importWaitsForTheStartUpWork();
    void spreadsheetSheetsImportWithAFewClicks_data();
    void spreadsheetSheetsImportWithAFewClicks();
    void theDialogShowsItsControlsAndHints();
    void theFileDialogStartsBesideTheLexiconThenInTheLastFolder();
    void theEncodingBoxAlwaysDecodesTheFileAsRead();
    void aOneRowFilePreviewsOneRow();
    void aColumnFirstSeenFarDownCanBeMapped();
    void theSeparatorSplitsThePreviewAgain();
    void mappingByClicks();
    void importWithoutMappingSaysSoAndAppendsNothing();
    void cancelStopsTheImportAndTheStatusCountsWhatCame();
    void anUnreadableFileIsReportedAndNoDialogOpens();
    void aLargeFileShowsItsStartAndImportsWhole();

private:
    lexicon::RecordTable &table() { return f->window->Table1; }
    QStringList words()
    {
        QStringList out;
        // Collects the Grapheme text of each record in table order, which is the form most tests
        // compare against.
        for (std::size_t row = 0; row < table().recordCount(); ++row)
            out << QString::fromStdString(std::string(table().recordAt(row).text(lexicon::Grapheme)));
        return out;
    }
    void import(const QString &path, std::function<void(TextImportDialog &)> script)
    {
        // Both answers must be queued before the trigger: the file dialog takes the path, then the
        // import dialog runs the script while it is open.
        f->prompts.answerFile(path);
        f->prompts.answerDialog([script](QDialog &dialog) { script(importDialog(dialog)); });
        f->window->menuAction(QStringLiteral("ImportTXTCSVMenuItem"))->trigger();
    }
    void clickImport(TextImportDialog &d, bool confirm = true)
    {
        // Queues the answer to the confirmation question that the Import button asks before it
        // starts.
        f->prompts.answerQuestion(confirm);
        d.ImportButton->click();
    }

    std::unique_ptr<WindowFixture> f;
};

void MainWindowImportTest::importWaitsForTheStartUpWork()
{
    // This uses its own fixture without FormActivate, so the window is still starting up: the
    // command is enabled, yet triggering it opens neither the file dialog nor the import dialog.
    WindowFixture starting;
    QVERIFY(starting.window->startingUp());
    QVERIFY(starting.window->menuAction(QStringLiteral("ImportTXTCSVMenuItem"))->isEnabled());
    starting.window->menuAction(QStringLiteral("ImportTXTCSVMenuItem"))->trigger();
    QVERIFY(starting.prompts.fileDialogs().isEmpty());
    QVERIFY(starting.prompts.dialogs().isEmpty());
}

void MainWindowImportTest::spreadsheetSheetsImportWithAFewClicks_data()
{
    // Each row pairs a sample file with the caption and tri-state value the encoding box should
    // show after detection: Checked is UTF8, Unchecked is Ansi, and PartiallyChecked is Unicode
    // for both byte orders.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::CheckState>("state");
    QTest::newRow("UTF-8 with mark") << "words_utf8_bom.csv" << "UTF8" << Qt::Checked;
    QTest::newRow("Windows-1251") << "words_cp1251.csv" << "Ansi" << Qt::Unchecked;
    QTest::newRow("UTF-16 LE") << "words_utf16le.csv" << "Unicode" << Qt::PartiallyChecked;
    QTest::newRow("UTF-16 BE") << "words_utf16be.csv" << "Unicode" << Qt::PartiallyChecked;
}

void MainWindowImportTest::spreadsheetSheetsImportWithAFewClicks()
{
    QFETCH(QString, file);
    QFETCH(QString, caption);
    QFETCH(Qt::CheckState, state);
    // One record exists beforehand, so the imported rows are seen to be appended after it rather
    // than replacing it.
    table().append();
    table().setText(lexicon::Grapheme, "кот");
    table().post();
    import(dataFile(QStringLiteral("exchange/") + file), [&](TextImportDialog &d) {
        QCOMPARE(d.UTF8CheckBox->checkState(), state);
        QCOMPARE(d.UTF8CheckBox->text(), caption);
        QCOMPARE(cell(d, 0, 0), QStringLiteral("слово")); // no byte-order mark in the first cell
        QCOMPARE(d.StringGrid1->rowCount(), 5);          // four rows in the file, the fifth empty
        QCOMPARE(cell(d, 4, 0), QString());
        QVERIFY(d.Memo1->toPlainText().startsWith(QStringLiteral("слово")));
        // Starting at row 2 skips the header row; of the file's four rows, three records come in,
        // which the status text confirms.
        d.FirstRowEdit->setValue(2);
        mapColumn(d, listRowOf(d, "grapheme"), 0);
        // The last column holds the comment; the mapped fields come from their columns, while the
        // other fields stay null.
        mapColumn(d, listRowOf(d, "comment"), d.StringGrid1->columnCount() - 1);
        clickImport(d);
    });
    QCOMPARE(words(), (QStringList{"кот", "собАка", "молокО", "ёлка"}));
    QCOMPARE(table().recordAt(1).text(lexicon::Comment), "животное; домашнее");
    QCOMPARE(table().recordAt(2).text(lexicon::Comment), "напиток \"белый\"");
    QVERIFY(!table().recordAt(1).value(lexicon::PhonemeField)); // an unmapped field stays null
    // After the import the cursor sits on the last appended record, index 3 of the four.
    QCOMPARE(table().position(), std::optional<std::size_t>(3));
    QCOMPARE(f->window->statusText(), QStringLiteral("Импортировано: 3. Ошибок: 0"));
    QCOMPARE(f->prompts.asked(), QStringList{QStringLiteral("Импорт данныx: Импортировать данные?")});
    QCOMPARE(f->prompts.fileDialogs().front().title, QStringLiteral("Импорт из txt-файла"));
    QCOMPARE(f->prompts.fileDialogs().front().filter,
             QStringLiteral("Поддерживаемые файлы (txt, csv)|*txt; *.csv|Все файлы|*.*"));
    // The import dialog also records the file dialog's title and filter as passed.
    QCOMPARE(f->prompts.fileDialogs().front().directory, QDir::homePath()); // no lexicon opened yet
}

// The first import looks in the open lexicon's folder, later ones where the last file came from.
void MainWindowImportTest::theFileDialogStartsBesideTheLexiconThenInTheLastFolder()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")), dir.filePath(QStringLiteral("a.pls"))));
    f->openFile(dir.filePath(QStringLiteral("a.pls")));
    const QString csv = dataFile(QStringLiteral("exchange/words_utf8_bom.csv"));
    // openFile accounts for file dialog 0, so the two imports are dialogs 1 and 2; rejecting the
    // import dialog still makes the file's folder the next starting place.
    for (int round = 0; round < 2; ++round)
        import(csv, [](TextImportDialog &d) { d.reject(); });
    QCOMPARE(f->prompts.fileDialogs().at(1).directory, dir.path());
    QCOMPARE(f->prompts.fileDialogs().at(2).directory, QFileInfo(csv).absolutePath());
}

void MainWindowImportTest::theDialogShowsItsControlsAndHints()
{
    import(dataFile(QStringLiteral("exchange/words_utf8_bom.csv")), [&](TextImportDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Импорт данных из файла"));
        // The dialog opens at a fixed size of 643 by 470.
        QCOMPARE(d.size(), QSize(643, 470));
        const QString hint = QStringLiteral("Для установления соответствия между полями, отметьте \"мышью\"\n"
                                            "поле в левой колонке,  затем соответствующее поле в заголовке таблицы в правой части.");
        QCOMPARE(d.ListBox1->toolTip(), hint);
        QCOMPARE(d.StringGrid1->toolTip(), hint);
        // The first-row spin box allows rows 1 to 10000.
        QCOMPARE(d.FirstRowEdit->minimum(), 1);
        QCOMPARE(d.FirstRowEdit->maximum(), 10000);
        QCOMPARE(d.ImportButton->text(), QStringLiteral("&Да"));
        QCOMPARE(d.CloseButton->text(), QStringLiteral("&Отмена"));
        QStringList items;
        for (int i = 0; i < d.ListBox1->count(); ++i)
            items << d.ListBox1->item(i)->text();
        // Row 0 unmaps a column; the rest are field names in this order, and listRowOf looks them
        // up by this text.
        QCOMPARE(items, (QStringList{"Снять отметку", "grapheme", "grapheme2", "grapheme3", "phoneme", "alias",
                                     "grammar", "lexname", "comment", "tag"}));
        // The sample's widest row has three columns, and unmapped columns are headed FieldN
        // counting from 1, so column 2 is Field3.
        QCOMPARE(d.StringGrid1->columnCount(), 3);
        QCOMPARE(header(d, 2), QStringLiteral("Field3"));
        // Closing asks whether to stop the import, and the answer is no here; the status still
        // reports nothing imported.
        f->prompts.answerQuestion(false);
        d.CloseButton->click();
        QVERIFY(!d.isVisible()); // the dialog closes whatever the answer
    });
    QCOMPARE(f->prompts.asked(), QStringList{QStringLiteral("Импорт данныx: Прервать импорт?")});
    QCOMPARE(f->window->statusText(), QStringLiteral("Импортировано: 0. Ошибок: 0"));
}

void MainWindowImportTest::theEncodingBoxAlwaysDecodesTheFileAsRead()
{
    import(dataFile(QStringLiteral("exchange/words_cp1251.csv")), [&](TextImportDialog &d) {
        // The cp1251 sample is detected as Ansi, so its words already read correctly.
        QCOMPARE(cell(d, 1, 0), QStringLiteral("собАка"));
        d.UTF8CheckBox->setCheckState(Qt::Checked); // read as UTF-8: broken bytes
        QCOMPARE(d.UTF8CheckBox->text(), QStringLiteral("UTF8"));
        // Reading the cp1251 bytes as UTF-8 yields replacement characters, U+FFFD.
        QVERIFY(cell(d, 1, 0).contains(QChar(0xFFFD)));
        d.UTF8CheckBox->setCheckState(Qt::Unchecked); // back: the same words, not converted twice
        QCOMPARE(d.UTF8CheckBox->text(), QStringLiteral("Ansi"));
        QCOMPARE(cell(d, 1, 0), QStringLiteral("собАка"));
        // The memo follows the encoding box as well as the grid.
        QVERIFY(d.Memo1->toPlainText().contains(QStringLiteral("собАка")));
        mapColumn(d, listRowOf(d, "grapheme"), 0);
        // Row 4 is the file's last row, so only its word is imported.
        d.FirstRowEdit->setValue(4);
        clickImport(d);
    });
    QCOMPARE(words(), QStringList{QStringLiteral("ёлка")});

    import(dataFile(QStringLiteral("exchange/words_utf8_bom.csv")), [&](TextImportDialog &d) {
        // Reading the UTF-8 sample as Ansi takes its byte-order mark and letters one byte at a
        // time, so the first cell is no longer слово.
        d.UTF8CheckBox->setCheckState(Qt::Unchecked);
        QCOMPARE(cell(d, 0, 0), QStringLiteral("п»їСЃР»РѕРІРѕ"));
        // PartiallyChecked is the Unicode setting; the cell is checked again only after returning
        // to Checked, where слово comes back without the mark.
        d.UTF8CheckBox->setCheckState(Qt::PartiallyChecked);
        QCOMPARE(d.UTF8CheckBox->text(), QStringLiteral("Unicode"));
        d.UTF8CheckBox->setCheckState(Qt::Checked);
        QCOMPARE(cell(d, 0, 0), QStringLiteral("слово"));
    });
}

void MainWindowImportTest::aOneRowFilePreviewsOneRow()
{
    QTemporaryDir dir;
    // Three bytes with no line break give one row, split into two columns.
    writeFileBytes(dir.filePath(QStringLiteral("one.txt")), "a;b");
    import(dir.filePath(QStringLiteral("one.txt")), [&](TextImportDialog &d) {
        QCOMPARE(d.StringGrid1->rowCount(), 1);
        QCOMPARE(d.StringGrid1->columnCount(), 2);
        QCOMPARE(cell(d, 0, 1), QStringLiteral("b"));
    });
}

// The preview shows five rows, but a column that first appears in row 7 is one the user can map:
// its values are not dropped.
void MainWindowImportTest::aColumnFirstSeenFarDownCanBeMapped()
{
    QTemporaryDir dir;
    // Six one-column rows come first, then a two-column seventh row. The preview shows only five
    // rows, yet the grid still gets a second column.
    writeFileBytes(dir.filePath(QStringLiteral("late.txt")), "a\nb\nc\nd\ne\nf\nкот;kˈot\n");
    import(dir.filePath(QStringLiteral("late.txt")), [&](TextImportDialog &d) {
        QCOMPARE(d.StringGrid1->columnCount(), 2);
        QCOMPARE(cell(d, 0, 1), QString()); // the short rows show an empty cell
        mapColumn(d, listRowOf(d, "grapheme"), 0);
        mapColumn(d, listRowOf(d, "phoneme"), 1);
        clickImport(d);
    });
    // All seven rows come in, and the last has its transcription in the phoneme field.
    QCOMPARE(words().size(), 7);
    QCOMPARE(std::string(f->window->Table1.recordAt(6).text(lexicon::PhonemeField)), std::string("kˈot"));
}

void MainWindowImportTest::theSeparatorSplitsThePreviewAgain()
{
    import(dataFile(QStringLiteral("exchange/words_tab.txt")), [&](TextImportDialog &d) {
        // The sample is separated by tabs, which the default separator does not split, so each
        // line is one column until the edit holds a tab.
        QCOMPARE(d.StringGrid1->columnCount(), 1);
        d.SeparatorEdit->setText(QStringLiteral("\t"));
        QCOMPARE(d.StringGrid1->columnCount(), 3);
        QCOMPARE(cell(d, 1, 1), QStringLiteral("sɐˈbakə"));
        d.SeparatorEdit->clear(); // an emptied edit changes nothing
        QCOMPARE(d.StringGrid1->columnCount(), 3);
        mapColumn(d, listRowOf(d, "phoneme"), 1);
        // Starting at row 2 skips the header, so record 0 is the file's second line.
        d.FirstRowEdit->setValue(2);
        clickImport(d);
    });
    QCOMPARE(table().recordAt(0).text(lexicon::PhonemeField), "sɐˈbakə");

    QTemporaryDir dir;
    // The text is written as UTF-8; with Ж as the separator, column 0 holds а and column 1 holds
    // бЗв.
    writeFileBytes(dir.filePath(QStringLiteral("ru.txt")), QStringLiteral("аЖбЗв").toUtf8());
    import(dir.filePath(QStringLiteral("ru.txt")), [&](TextImportDialog &d) {
        d.SeparatorEdit->setText(QStringLiteral("Ж")); // a two-byte letter splits as a whole
        QCOMPARE(d.StringGrid1->columnCount(), 2);
        QCOMPARE(cell(d, 0, 1), QStringLiteral("бЗв"));
    });
}

void MainWindowImportTest::mappingByClicks()
{
    import(dataFile(QStringLiteral("exchange/words_utf8_bom.csv")), [&](TextImportDialog &d) {
        // The chosen field stays selected, so each further header click maps another column to it
        // until the choice changes.
        const int grapheme = listRowOf(d, "grapheme");
        mapColumn(d, grapheme, 0);
        emit d.StringGrid1->horizontalHeader()->sectionClicked(1); // the choice stays for more columns
        QCOMPARE(header(d, 0), QStringLiteral("grapheme"));
        QCOMPARE(header(d, 1), QStringLiteral("grapheme"));
        mapColumn(d, 0, 1); // "Снять отметку" clears the choice; the click unmaps the column
        QCOMPARE(d.ListBox1->currentRow(), -1);
        QCOMPARE(header(d, 1), QStringLiteral("Field2"));
        mapColumn(d, listRowOf(d, "grapheme"), 2); // two columns to one field: the right one wins
        d.FirstRowEdit->setValue(2);
        clickImport(d);
    });
    // Column 2 wins, so the graphemes are the sample's comments from row 2 on; the last of them is
    // empty.
    QCOMPARE(words(), (QStringList{"животное; домашнее", "напиток \"белый\"", ""}));
}

void MainWindowImportTest::importWithoutMappingSaysSoAndAppendsNothing()
{
    import(dataFile(QStringLiteral("exchange/words_utf8_bom.csv")), [&](TextImportDialog &d) {
        // With no field mapped, the button shows a message instead of the confirmation question,
        // so no answer is queued, and the dialog closes.
        d.ImportButton->click();
        QVERIFY(!d.isVisible());
    });
    QCOMPARE(f->prompts.messages(), QStringList{QStringLiteral("Для импорта данных укажите соответствие полей.")});
    QCOMPARE(table().recordCount(), std::size_t(0));
    QCOMPARE(f->window->statusText(), QStringLiteral("Импортировано: 0. Ошибок: 0"));
}

void MainWindowImportTest::cancelStopsTheImportAndTheStatusCountsWhatCame()
{
    QTemporaryDir dir;
    QByteArray many;
    // The 5000 rows are enough that the import has not finished when the Escape key event is
    // processed.
    for (int i = 0; i < 5000; ++i)
        many += "w" + QByteArray::number(i) + ";x\n";
    writeFileBytes(dir.filePath(QStringLiteral("many.csv")), many);
    import(dir.filePath(QStringLiteral("many.csv")), [&](TextImportDialog &d) {
        mapColumn(d, listRowOf(d, "grapheme"), 0);
        mapColumn(d, listRowOf(d, "tag"), 1);
        // This confirms the import question that the button asks.
        f->prompts.answerQuestion(true);
        f->prompts.answerQuestion(true); // "Прервать импорт?" while it runs, asked by Esc as by the button
        // A zero-delay timer fires only when the event loop runs, and the test expects that to
        // happen while the import is working, so Escape arrives mid-import.
        QTimer::singleShot(0, &d, [&d] { QTest::keyClick(&d, Qt::Key_Escape); });
        d.ImportButton->click();
        QVERIFY(!d.isVisible());
        // After stopping, the dialog is hidden and its Import button is enabled again.
        QVERIFY(d.ImportButton->isEnabled());
    });
    QVERIFY(table().recordCount() < 5000);
    // The status reports how many records arrived before the stop.
    QCOMPARE(f->window->statusText(), QStringLiteral("Импортировано: %1. Ошибок: %1").arg(table().recordCount()));
    QCOMPARE(f->prompts.asked(), (QStringList{QStringLiteral("Импорт данныx: Импортировать данные?"),
                                              QStringLiteral("Импорт данныx: Прервать импорт?")}));
}

void MainWindowImportTest::anUnreadableFileIsReportedAndNoDialogOpens()
{
    QTemporaryDir dir;
    // The path lies in a fresh temporary folder and is never created, so reading it fails with
    // ENOENT. The message joins "ERROR: ", the path and the system's text for that error.
    const QString missing = dir.filePath(QStringLiteral("none.csv"));
    f->prompts.answerFile(missing);
    f->window->menuAction(QStringLiteral("ImportTXTCSVMenuItem"))->trigger();
    QCOMPARE(f->prompts.messages(),
             QStringList{QStringLiteral("ERROR: ") + missing + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOENT))});
    QVERIFY(f->prompts.dialogs().isEmpty());
}

void MainWindowImportTest::aLargeFileShowsItsStartAndImportsWhole()
{
    QTemporaryDir dir;
    QByteArray large;
    // 20000 rows of mostly two-byte letters make the file longer than kMemoLimit, so the memo
    // preview must be cut.
    const int rows = 20000;
    for (int i = 0; i < rows; ++i)
        large += "слово" + QByteArray::number(i) + ";примечание\r\n";
    QVERIFY(large.size() > TextImportDialog::kMemoLimit);
    writeFileBytes(dir.filePath(QStringLiteral("large.csv")), large);
    import(dir.filePath(QStringLiteral("large.csv")), [&](TextImportDialog &d) {
        // The memo text is measured as UTF-8 bytes against kMemoLimit.
        const QByteArray shown = d.Memo1->toPlainText().toUtf8();
        QVERIFY(shown.size() <= TextImportDialog::kMemoLimit);
        QVERIFY(!shown.contains("\xEF\xBF\xBD")); // not cut inside a letter
        // The grid still previews five rows, and the import below reads the whole file, not the
        // cut memo.
        QCOMPARE(d.StringGrid1->rowCount(), 5);
        mapColumn(d, listRowOf(d, "grapheme"), 0);
        clickImport(d);
    });
    // Every row arrives, including the last.
    QCOMPARE(table().recordCount(), std::size_t(rows));
    QCOMPARE(table().recordAt(rows - 1).text(lexicon::Grapheme), "слово" + std::to_string(rows - 1));
}

LEXORAMA_QT_TEST(MainWindowImportTest)
#include "main_window_import_test.moc"
