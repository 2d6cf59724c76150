/*
 * Tests the main window's option commands: the options dialog, loading a dictionary list from a
 * file, and choosing dictionaries from a folder. Each test queues its answers on the fixture's
 * prompts before firing a menu action: file names, yes/no replies, and dialog scripts that fill
 * boxes and click buttons. The effects are then checked in the transcription, the tables, the
 * active dictionary list and the status text. Most tests finish by closing the window, which
 * writes the settings file, and parse that file to check what was kept. The word-forms module is
 * shared by every test in the run, so cleanup reloads it.
 */
#include "window_fixture.h"
#include "common/settings_file.h"
#include "wordforms/sclon_rules.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <cerrno>
#include <cstring>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

class MainWindowOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        f.reset();
        // Tests load user rule files into this shared module, so reloading keeps them from
        // reaching the next test.
        wordForms().LoadSclon(); // the module lives for the whole run
    }

    void tickingWithEmptyBoxesStoresEmptyKeysAndAppliesNothing();
    void userFilesApplyAndUntickingBringsTheBuiltInsBack();
    void cancelShowsTheLastConfirmedNamesAndClosingKeepsTheEdits();
    void listFileReplacesTheActiveDictionaries();
    void dictionariesAreChosenFromTheFolder();

private:
    void runOptions(const std::function<void(QDialog &)> &script)
    {
        // The script is queued first; it runs when the dialog opens, inside the trigger.
        f->prompts.answerDialog(script);
        f->window->menuAction(QStringLiteral("UserOptionsMenuItem"))->trigger();
    }
    /// Closes the window with Yes and reads back what it stored.
    SettingsFile closeAndReadSettings()
    {
        f->prompts.answerQuestion(true);
        // QVERIFY and QCOMPARE expand to a bare return, which does not compile in a function
        // returning a value. The lambdas give them a void function; on failure the test is marked
        // failed and a default settings object is returned.
        [&] { QVERIFY(f->window->close()); }();
        SettingsFile settings;
        // load() returns an error text; an empty string means the file was read.
        [&] { QCOMPARE(settings.load(f->settingsPath().toStdString()), std::string()); }();
        return settings;
    }
    QString transcriptionOf(const QString &word)
    {
        // Clearing first makes the word replace the grapheme. The phoneme box fills in as the word
        // is typed.
        f->box("GraphemeEdit1")->clear();
        type(f->box("GraphemeEdit1"), word);
        return f->box("PhonemeEdit")->text();
    }

    std::unique_ptr<WindowFixture> f;
};

namespace {

template <typename T>
T *child(QDialog &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    // qFatal stops the whole run, since QVERIFY cannot be used in a function returning a pointer.
    if (!found)
        qFatal("no %s in the dialog", name);
    return found;
}

void click(QDialog &dialog, const char *button)
{
    child<QAbstractButton>(dialog, button)->click();
}

// Fills the options dialog's boxes (null: left as it is) and its check box.
void fillOptions(QDialog &dialog, const std::array<QString, 4> &files, bool use)
{
    // Box order matches the files array order. A null QString leaves its box as it is, while an
    // empty non-null one would clear it; {} leaves all four boxes, {x} sets only the first.
    const char *const boxes[] = {"PhonemesFileName", "PhonemesFixFileName", "PhonemesAlphabetFileName",
                                 "Sclonjator_rexFileName"};
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!files[i].isNull())
            child<QLineEdit>(dialog, boxes[i])->setText(files[i]);
    child<QCheckBox>(dialog, "UserOptionsCheckBox")->setChecked(use);
}

std::vector<std::string> noUserFiles()
{
    // Every key stored with an empty value, listed alphabetically rather than in the dialog's box
    // order.
    return {"PhonemesAlphabetFileName=", "PhonemesFileName=", "PhonemesFixFileName=", "Sclonjator_rexFileName="};
}

QStringList listTexts(QDialog &dialog, const char *name)
{
    QStringList texts;
    const auto *list = child<QListWidget>(dialog, name);
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

void MainWindowOptionsTest::tickingWithEmptyBoxesStoresEmptyKeysAndAppliesNothing()
{
    runOptions([](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Настройки"));
        QCOMPARE(d.size(), QSize(432, 316));
        // Ticked, but with all boxes left empty, so no user file is loaded and the built-in
        // transcription and table stay.
        fillOptions(d, {}, true);
        click(d, "OkButton");
    });
    QCOMPARE(f->prompts.dialogs(), QStringList{QStringLiteral("OptionsForm")});
    QVERIFY(f->prompts.messages().isEmpty());
    QCOMPARE(transcriptionOf(QStringLiteral("собАка")), QStringLiteral("sɐbˈakə"));
    QCOMPARE(f->window->Table2.recordCount(), 80u);

    const SettingsFile settings = closeAndReadSettings();
    QCOMPARE(settings.list("TForm1", "UserFiles.Strings"), noUserFiles());
    QCOMPARE(settings.value("OptionsForm", "UserOptionsCheckBox.Checked"), std::string("True"));
    QCOMPARE(settings.value("OptionsForm", "PhonemesFileName.FileName"), std::string());
}

void MainWindowOptionsTest::userFilesApplyAndUntickingBringsTheBuiltInsBack()
{
    const std::array<QString, 4> files = {f->dir->filePath(QStringLiteral("правила.txt")),
                                          f->dir->filePath(QStringLiteral("fix.txt")),
                                          f->dir->filePath(QStringLiteral("alphabet.txt")),
                                          f->dir->filePath(QStringLiteral("rex.txt"))};
    // The rule maps "а" to "A". The fix rule then turns a word-final "A" into "Z": "мама" becomes
    // "мAмA", then "мAмZ".
    writeFileBytes(files[0], "а=A\n");
    writeFileBytes(files[1], "A</w>=Z</w>\n");
    writeFileBytes(files[2], "x;икс\n");
    writeFileBytes(files[3], "\\b(\\w+)а\\b=_$1ы_\n");
    const std::size_t builtInRules = wordforms::SclonRules::builtIn().lineCount();

    runOptions([&](QDialog &d) {
        fillOptions(d, files, true);
        click(d, "OkButton");
    });
    QVERIFY(f->prompts.messages().isEmpty());
    QCOMPARE(transcriptionOf(QStringLiteral("мама")), QStringLiteral("мAмZ"));
    // The alphabet file's single line gives one table record, and the rex file's single line gives
    // one rule.
    QCOMPARE(f->window->Table2.recordCount(), 1u);
    QCOMPARE(wordForms().rules().lineCount(), 1u);
    QVERIFY(f->panel()->PhonemesToggleBox->isEnabled());

    runOptions([](QDialog &d) {
        // Unticking brings back the built-ins: the transcription, the same 80 records and the
        // built-in rule count.
        fillOptions(d, {}, false);
        click(d, "OkButton");
    });
    QCOMPARE(transcriptionOf(QStringLiteral("мАма")), QStringLiteral("mˈamə"));
    QCOMPARE(f->window->Table2.recordCount(), 80u);
    QCOMPARE(wordForms().rules().lineCount(), builtInRules);

    const SettingsFile settings = closeAndReadSettings();
    // The user-file list follows the last confirmed state, unticked, but the boxes keep the file
    // names.
    QCOMPARE(settings.list("TForm1", "UserFiles.Strings"), noUserFiles());
    QCOMPARE(settings.value("OptionsForm", "Sclonjator_rexFileName.FileName"), files[3].toStdString());
    QCOMPARE(settings.value("OptionsForm", "UserOptionsCheckBox.Checked"), std::string("False"));
}

void MainWindowOptionsTest::cancelShowsTheLastConfirmedNamesAndClosingKeepsTheEdits()
{
    const QString confirmed = QStringLiteral("/правила/a.txt");
    runOptions([&](QDialog &d) {
        // OK confirms this name; the next run's Cancel throws its own edit away.
        fillOptions(d, {confirmed}, false);
        click(d, "OkButton");
    });
    runOptions([](QDialog &d) {
        fillOptions(d, {QStringLiteral("/правила/b.txt")}, true);
        click(d, "CancelButton");
    });
    const QString unconfirmed = QStringLiteral("/правила/c.txt");
    runOptions([&](QDialog &d) {
        QCOMPARE(child<QLineEdit>(d, "PhonemesFileName")->text(), confirmed);
        QVERIFY(!child<QCheckBox>(d, "UserOptionsCheckBox")->isChecked());
        // The script ends without clicking a button, so the dialog is closed without OK or Cancel.
        // The next run shows that these edits were kept.
        fillOptions(d, {unconfirmed}, true); // then the window's close button
    });
    runOptions([&](QDialog &d) {
        QCOMPARE(child<QLineEdit>(d, "PhonemesFileName")->text(), unconfirmed);
        QVERIFY(child<QCheckBox>(d, "UserOptionsCheckBox")->isChecked());
    });
    QVERIFY(f->prompts.messages().isEmpty());

    const SettingsFile settings = closeAndReadSettings();
    QCOMPARE(settings.list("TForm1", "UserFiles.Strings"), noUserFiles()); // from the one "Сохранить"
    QCOMPARE(settings.value("OptionsForm", "PhonemesFileName.FileName"), unconfirmed.toStdString());

    // A second window built from the same settings file must show the kept name and the ticked box
    // again.
    f->window = std::make_unique<MainWindow>(f->prompts, wordForms(), speechFactory(), f->settingsPath().toStdString());
    runOptions([&](QDialog &d) {
        QCOMPARE(child<QLineEdit>(d, "PhonemesFileName")->text(), unconfirmed);
        QVERIFY(child<QCheckBox>(d, "UserOptionsCheckBox")->isChecked());
        click(d, "CancelButton");
    });
}

void MainWindowOptionsTest::listFileReplacesTheActiveDictionaries()
{
    QAction *command = f->window->menuAction(QStringLiteral("LoadListPLSMenuItem"));
    QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F8));
    const QString first = dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls"));
    const QString second = dataFile(QStringLiteral("lexicon/pls/en_texttotalk_unit_test.pls"));
    const QString list = f->dir->filePath(QStringLiteral("словари.lst"));
    // Lines end in CRLF; the two paths become the active dictionaries in file order.
    writeFileBytes(list, (first + QStringLiteral("\r\n") + second + QStringLiteral("\r\n")).toUtf8());

    f->prompts.answerFile(list);
    command->trigger();
    QCOMPARE(f->window->activeDictionaries(), (std::vector<std::string>{first.toStdString(), second.toStdString()}));
    const FileDialogSpec dialog = f->prompts.fileDialogs().last();
    QCOMPARE(dialog.title, QStringLiteral("Загрузить список PLS-словарей"));
    QCOMPARE(dialog.filter, QStringLiteral("Список словарей PLS|*.lst;*.cfg|Все файлы|*.*"));
    // The file dialog starts in the home folder.
    QCOMPARE(dialog.directory, QDir::homePath()); // no dictionaries folder chosen yet; never the program's
    QVERIFY2(f->window->statusText().startsWith(QStringLiteral("Индексация завершена")), qPrintable(f->window->statusText()));

    const QString missing = f->dir->filePath(QStringLiteral("нет.lst"));
    f->prompts.answerFile(missing);
    command->trigger();
    // A missing list file gives one message: the path followed by the system's text for ENOENT.
    QCOMPARE(f->prompts.messages(), QStringList{QStringLiteral("ERROR: ") + missing + QStringLiteral(": ")
                                                + QString::fromLocal8Bit(std::strerror(ENOENT))});
    // An empty answer calls the dialog off, and the two dictionaries stay.
    f->prompts.answerFile(QString());
    command->trigger();
    QCOMPARE(f->window->activeDictionaries().size(), 2u);
}

void MainWindowOptionsTest::dictionariesAreChosenFromTheFolder()
{
    const QString folder = f->dir->filePath(QStringLiteral("словари"));
    const QString emptyFolder = f->dir->filePath(QStringLiteral("пусто"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/вложенная")));
    QVERIFY(QDir().mkpath(emptyFolder));
    // Only .pls files directly in the folder are listed, with the extension matched in any case:
    // notes.txt and the file in the subfolder stay out.
    for (const char *name : {"b.pls", "A.PLS", "имена.pls", "notes.txt", "вложенная/d.pls"})
        writeFileBytes(folder + QLatin1Char('/') + QString::fromUtf8(name), "<lexicon/>");
    const QStringList found{folder + QStringLiteral("/A.PLS"), folder + QStringLiteral("/b.pls"),
                            folder + QStringLiteral("/имена.pls")};
    QAction *command = f->window->menuAction(QStringLiteral("IvonaOptionMenuItem"));

    f->prompts.answerFile(folder);
    f->prompts.answerDialog([&](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Словари IVONA TTS"));
        QCOMPARE(d.size(), QSize(502, 363));
        QCOMPARE(listTexts(d, "ListBox1"), found);
        QCOMPARE(listTexts(d, "ListBox2"), QStringList());
        // Moving every listed file to the right and confirming makes them the active dictionaries.
        child<QListWidget>(d, "ListBox1")->selectAll();
        click(d, "ToRightBitBtn");
        click(d, "OKButton");
    });
    command->trigger();
    QCOMPARE(f->prompts.fileDialogs().last().title, QStringLiteral("Словари IVONA TTS: "));
    std::vector<std::string> active;
    for (const QString &path : found)
        active.push_back(path.toStdString());
    QCOMPARE(f->window->activeDictionaries(), active);

    // Another folder, then Cancel: the list and the folder stay as they were.
    f->prompts.answerFile(emptyFolder);
    f->prompts.answerDialog([&](QDialog &d) {
        // The empty folder lists nothing on the left, while the right shows the current active
        // list.
        QCOMPARE(listTexts(d, "ListBox1"), QStringList());
        QCOMPARE(listTexts(d, "ListBox2"), found);
        child<QListWidget>(d, "ListBox2")->actions().first()->trigger();
        click(d, "CancelButton");
    });
    command->trigger();
    // The title names the folder chosen before. Cancel keeps both the list and that folder.
    QCOMPARE(f->prompts.fileDialogs().last().title, QStringLiteral("Словари IVONA TTS: ") + folder);
    QCOMPARE(f->window->activeDictionaries(), active);

    // Only two list dialogs open in total: with no folder chosen, the third trigger shows none.
    f->prompts.answerFile(QString()); // no folder chosen: no dictionary-list dialog
    command->trigger();
    QCOMPARE(f->prompts.fileDialogs().last().title, QStringLiteral("Словари IVONA TTS: ") + folder);
    // The file dialog opens in the folder chosen first.
    QCOMPARE(f->prompts.fileDialogs().last().directory, folder);
    QCOMPARE(f->prompts.dialogs().size(), 2);

    const SettingsFile settings = closeAndReadSettings();
    // The chosen folder and the active list are written to the settings file when the window
    // closes.
    QCOMPARE(settings.value("TForm1", "SelectDicDirectoryDialog.FileName"), folder.toStdString());
    QCOMPARE(settings.list("TForm1", "List2.Strings"), active);
}

LEXORAMA_QT_TEST(MainWindowOptionsTest)
#include "main_window_options_test.moc"
