/*
 * Exercises the dictionary index behind the main window: building it from the active pronunciation
 * dictionaries named in the settings file, saving and loading it, checking an open lexicon against
 * it, filtering by the matches it finds, rewriting dictionaries to the lexicon's transcriptions,
 * and reading a word aloud. init writes two small PLS files into the fixture's folder. restartWith
 * rewrites the settings and recreates the window, so a test controls which dictionaries are active
 * and whether autoload runs. Results are read from the index, the record tables, the status text,
 * the spoken commands and the prompts' record of messages, questions and progress steps.
 */
#include "window_fixture.h"

#include "common/settings_file.h"
#include "index/dictionary_index.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

namespace {

/// A PLS dictionary of (word, transcription) entries.
QByteArray plsOf(const std::vector<std::pair<const char *, const char *>> &entries)
{
    // Each entry becomes one lexeme with one grapheme and one phoneme. The texts are pasted in
    // unescaped, so they must not contain XML markup characters.
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lexicon version=\"1.0\" "
                      "xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\"ipa\" xml:lang=\"ru\">\n";
    for (const auto &[word, phoneme] : entries)
        text += QByteArray("<lexeme><grapheme>") + word + "</grapheme><phoneme>" + phoneme + "</phoneme></lexeme>\n";
    return text + "</lexicon>\n";
}

} // namespace

class MainWindowIndexTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        f.reset();
    }

    void buildWithoutActiveDictionariesAsksForThemThenGivesUp();
    void buildShowsProgressReportsMissingFilesAndSavesAndLoads();
    void cancelledBuildKeepsTheIndexInMemory();
    void indexCommandsWithoutAnIndexOrFileSayWhatIsMissing();
    void damagedIndexFileIsReportedAndTheWindowGoesOn();
    void autoloadBuildsAndSavesOnceThenLoadsAtTheNextStart();
    void verificationListsOtherDictionariesAndMarksTheLexicon();
    void verificationWithoutMatchesStaysOnTheLexicon();
    void filterSelectorShowsMarkedWordsAndEnablesSynchronisation();
    void synchronisationNeedsTheCodeAndRewritesTheDictionaries();
    void readingFromTheDictionariesSpeaksTheIndexTranscription();
    void readingWithoutDictionariesReadsTheWordAsWritten();

private:
    QString dictionary(const char *name) const { return f->dir->filePath(QString::fromLatin1(name)); }
    /// Restarts the window on a settings file with these active dictionaries and autoload.
    void restartWith(const QStringList &active, bool autoload = false);
    void openLexicon(const std::vector<std::pair<const char *, const char *>> &entries);
    std::string tagAndDictionary(const char *word);

    std::unique_ptr<WindowFixture> f;
};

void MainWindowIndexTest::init()
{
    f = std::make_unique<WindowFixture>();
    // a.pls and b.pls share дом with different transcriptions, so an index of both has four rows,
    // two of them for дом.
    writeFileBytes(dictionary("a.pls"), plsOf({{"дом", "dom"}, {"кот", "kot"}}));
    writeFileBytes(dictionary("b.pls"), plsOf({{"дом", "dam"}, {"сад", "sat"}}));
}

void MainWindowIndexTest::restartWith(const QStringList &active, bool autoload)
{
    // The old window is destroyed first; then the same settings file the new window is built from
    // is edited.
    f->window.reset();
    SettingsFile settings;
    settings.load(f->settingsPath().toStdString());
    std::vector<std::string> list;
    for (const QString &path : active)
        list.push_back(path.toStdString());
    // List2.Strings holds the active dictionaries in the order given, including paths that do not
    // exist.
    settings.setList("TForm1", "List2.Strings", list);
    settings.setValue("TForm1", "SelectDicDirectoryDialog.FileName", f->dir->path().toStdString());
    settings.setValue("TForm1", "AutoloadDicMenuItem.Checked", autoload ? "True" : "False");
    // save must return an empty result, or the test fails.
    QVERIFY(settings.save(f->settingsPath().toStdString()).empty());
    // The new window is given the same prompts, so queued answers and recorded prompts carry over
    // across the restart.
    f->window = std::make_unique<MainWindow>(f->prompts, wordForms(), speechFactory(), f->settingsPath().toStdString());
}

void MainWindowIndexTest::openLexicon(const std::vector<std::pair<const char *, const char *>> &entries)
{
    // The lexicon is written into the dictionaries' folder, so a test can also make it an active
    // dictionary.
    writeFileBytes(dictionary("lexicon.pls"), plsOf(entries));
    f->openFile(dictionary("lexicon.pls"));
}

// The record's tag and the dictionary the duplicates page names for it.
std::string MainWindowIndexTest::tagAndDictionary(const char *word)
{
    lexicon::RecordTable &table = f->window->Table1;
    // DBGrid3's model row is read at the same index as the table record, and its column 2 names
    // the dictionary; this relies on both listing records in the same order.
    const QAbstractItemModel *duplicatesPage = f->window->findChild<QTableView *>(QStringLiteral("DBGrid3"))->model();
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        if (table.recordAt(row).text(lexicon::Grapheme) == word)
            return std::string(table.recordAt(row).text(lexicon::Tag)) + " "
                + duplicatesPage->index(static_cast<int>(row), 2).data().toString().toStdString();
    // Returned when no record has the word, so a comparison with it fails visibly.
    return "not shown";
}

void MainWindowIndexTest::buildWithoutActiveDictionariesAsksForThemThenGivesUp()
{
    f->prompts.answerFile(QString()); // the folder dialog is cancelled
    // No active dictionaries are set, so building first asks for a folder, and after the cancelled
    // dialog gives up with a message and no index.
    f->window->menuAction(QStringLiteral("IndexDicMenuItem"))->trigger();
    QCOMPARE(f->prompts.fileDialogs().size(), 1);
    QVERIFY(f->prompts.fileDialogs().front().title.startsWith(QStringLiteral("Словари IVONA TTS: ")));
    QCOMPARE(f->prompts.messages(),
             QStringList{QStringLiteral("Укажите в настройках программы активные словари для IVONA TTS.")});
    QVERIFY(!f->window->indexBuilt());
}

void MainWindowIndexTest::buildShowsProgressReportsMissingFilesAndSavesAndLoads()
{
    // The missing file in the middle is reported once and skipped, and the other two files give
    // four rows.
    restartWith({dictionary("a.pls"), dictionary("missing.pls"), dictionary("b.pls")});
    f->window->menuAction(QStringLiteral("IndexDicMenuItem"))->trigger();
    QCOMPARE(f->prompts.messages(),
             QStringList{QStringLiteral("ERROR: Файл ") + dictionary("missing.pls") + QStringLiteral(" не найден.")});
    QVERIFY(f->window->indexBuilt());
    QCOMPARE(f->window->dictionaryIndex().rowCount(), 4u);
    QVERIFY2(f->window->statusText().startsWith(QStringLiteral("Индексация завершена. Время обработки: ")),
             qPrintable(f->window->statusText()));
    QVERIFY2(f->window->statusText().contains(QStringLiteral(". Записей: 4.")), qPrintable(f->window->statusText()));
    QVERIFY(!f->prompts.progressSteps().isEmpty());
    // Progress counts files, the missing one included, so the last step starts with 3/3.
    QVERIFY(f->prompts.progressSteps().back().startsWith(QStringLiteral("3/3")));

    f->window->menuAction(QStringLiteral("SaveIndexMenuItem"))->trigger();
    QVERIFY(f->window->statusText().startsWith(QStringLiteral("Индекс сохранен. Время обработки: ")));
    const QString saved = QString::fromStdString(f->window->indexFilePath());
    // The index file is saved beside the settings file.
    QCOMPARE(QFileInfo(saved).absolutePath(), QFileInfo(f->settingsPath()).absolutePath());
    QVERIFY(QFileInfo::exists(saved));

    f->window->menuAction(QStringLiteral("LoadIndexMenuItem"))->trigger();
    f->window->menuAction(QStringLiteral("LoadIndexMenuItem"))->trigger(); // replaces, never adds
    QVERIFY(f->window->statusText().startsWith(QStringLiteral("Индекс загружен. Время загрузки: ")));
    QVERIFY(f->window->statusText().endsWith(QStringLiteral(". Записей: 4")));
    // дом has one entry from each dictionary, and loading twice did not double them.
    QCOMPARE(f->window->dictionaryIndex().lookup("дом").size(), 2u);
}

void MainWindowIndexTest::cancelledBuildKeepsTheIndexInMemory()
{
    restartWith({dictionary("a.pls"), dictionary("b.pls")});
    f->window->IndexDicMenuItemClick();
    QCOMPARE(f->window->dictionaryIndex().rowCount(), 4u);
    // a.pls is changed before the second build, which is cancelled at step 1; the first four-row
    // index stays in memory.
    writeFileBytes(dictionary("a.pls"), plsOf({{"лес", "lʲes"}}));
    f->prompts.cancelProgressAt(1);
    f->window->IndexDicMenuItemClick();
    QCOMPARE(f->window->statusText(), QStringLiteral("Индексация прервана."));
    QVERIFY(f->window->indexBuilt());
    QCOMPARE(f->window->dictionaryIndex().rowCount(), 4u);
}

void MainWindowIndexTest::indexCommandsWithoutAnIndexOrFileSayWhatIsMissing()
{
    f->window->menuAction(QStringLiteral("SaveIndexMenuItem"))->trigger();
    f->window->menuAction(QStringLiteral("LoadIndexMenuItem"))->trigger();
    QCOMPARE(f->prompts.messages(), (QStringList{QStringLiteral("Проиндексируйте словари."),
                                                 QStringLiteral("Не найден файл IndexPLS.ind")}));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(f->window->indexFilePath())));
}

void MainWindowIndexTest::damagedIndexFileIsReportedAndTheWindowGoesOn()
{
    restartWith({dictionary("a.pls")});
    f->window->IndexDicMenuItemClick();
    // This overwrites the saved index with bytes that are not a zlib stream, so loading it fails.
    writeFileBytes(QString::fromStdString(f->window->indexFilePath()), "not a zlib stream");
    f->window->menuAction(QStringLiteral("LoadIndexMenuItem"))->trigger();
    QCOMPARE(f->prompts.messages().size(), 1);
    QVERIFY(f->prompts.messages().front().contains(QStringLiteral("IndexPLS.ind")));
    // A failed load leaves no index at all, not even the one built before it.
    QVERIFY(!f->window->indexBuilt());
    QVERIFY(!f->window->dictionaryIndex().isOpen());
    f->window->IndexDicMenuItemClick(); // usable as before
    QVERIFY(f->window->indexBuilt());
}

void MainWindowIndexTest::autoloadBuildsAndSavesOnceThenLoadsAtTheNextStart()
{
    // With autoload on and no saved index yet, activation builds the index and saves it.
    restartWith({dictionary("a.pls")}, true);
    f->window->FormActivate();
    QVERIFY(QFileInfo::exists(QString::fromStdString(f->window->indexFilePath())));
    QCOMPARE(f->window->dictionaryIndex().rowCount(), 2u);

    writeFileBytes(dictionary("a.pls"), plsOf({{"лес", "lʲes"}})); // the saved index is used, not this
    restartWith({dictionary("a.pls")}, true);
    f->window->FormActivate();
    // The second start loads the saved two-row index instead of rebuilding from the changed file,
    // and the status says so.
    QVERIFY(f->window->indexBuilt());
    QCOMPARE(f->window->dictionaryIndex().rowCount(), 2u);
    QCOMPARE(f->window->statusText(), QStringLiteral("Словари загружены."));
}

void MainWindowIndexTest::verificationListsOtherDictionariesAndMarksTheLexicon()
{
    // lexicon.pls is active as well, yet its own rows never count as matches.
    restartWith({dictionary("a.pls"), dictionary("b.pls"), dictionary("lexicon.pls")});
    openLexicon({{"дом", "dom"}, {"лес", "lʲes"}, {"кот", "kot"}});
    f->window->menuAction(QStringLiteral("VerifyMenuItem"))->trigger();
    QCOMPARE(f->window->DoubleTable.recordCount(), 3u); // дом of a and b, кот of a; never its own rows
    QCOMPARE(tagAndDictionary("дом"), std::string("1 b.pls")); // the last match visited wins
    // Tag 2 is given where the transcriptions agree, as for кот against a.pls, and tag 1 where
    // they differ, as for дом against b.pls.
    QCOMPARE(tagAndDictionary("кот"), std::string("2 a.pls"));
    // A word with no match gets an empty tag and an empty dictionary, joined by the space.
    QCOMPARE(tagAndDictionary("лес"), std::string(" "));
    for (std::size_t row = 0; row < f->window->Table1.recordCount(); ++row) // the user's comments stay the user's
        QVERIFY(f->window->Table1.recordAt(row).isNull(lexicon::Comment));
    QVERIFY(!f->window->unsavedChanges()); // marks are no change of the file
    auto *pages = f->window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    // After matches are found the window switches to page 1, the duplicates page.
    QCOMPARE(pages->currentIndex(), 1);
}

void MainWindowIndexTest::verificationWithoutMatchesStaysOnTheLexicon()
{
    restartWith({dictionary("a.pls")});
    openLexicon({{"лес", "lʲes"}});
    f->window->VerifyMenuItemClick();
    // Without matches, the duplicates table stays empty and page 0 stays current.
    QCOMPARE(f->window->statusText(), QStringLiteral("Совпадений не найдено."));
    QVERIFY(f->window->DoubleTable.isEmpty());
    QCOMPARE(f->window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 0);
}

void MainWindowIndexTest::filterSelectorShowsMarkedWordsAndEnablesSynchronisation()
{
    restartWith({dictionary("a.pls"), dictionary("b.pls")});
    openLexicon({{"дом", "dom"}, {"лес", "lʲes"}, {"кот", "kot"}});
    QAction *sync = f->window->menuAction(QStringLiteral("ReplacePhonemesMenuItem"));
    auto *selector = f->window->findChild<QComboBox *>(QStringLiteral("WordsComboBoxEx1"));
    QVERIFY(selector->isEnabled());
    const struct {
        int item;
        std::size_t shown;
        bool syncEnabled;
    } steps[] = {{3, 1, true}, {0, 3, true}, {1, 1, false}, {2, 2, false}, {4, 1, false}};
    for (const auto &step : steps) {
        selector->setCurrentIndex(step.item);
        emit selector->activated(step.item);
        QCOMPARE(f->window->Table1.recordCount(), step.shown);
        QCOMPARE(sync->isEnabled(), step.syncEnabled);
    }
    // The list closed without a choice runs the filter again: the full duplicate whose
    // transcription was changed since is no longer one.
    lexicon::RecordTable &table = f->window->Table1;
    // This edits the one record still shown; posting the edit alone does not filter it out.
    table.first();
    table.edit();
    table.setText(lexicon::PhonemeField, "kat");
    table.post();
    QCOMPARE(table.recordCount(), std::size_t{1});
    selector->showPopup();
    selector->hidePopup();
    // The filter may rerun only after the popup has closed, so the comparison is retried until it
    // holds.
    QTRY_COMPARE(table.recordCount(), std::size_t{0});
}

void MainWindowIndexTest::synchronisationNeedsTheCodeAndRewritesTheDictionaries()
{
    restartWith({dictionary("a.pls"), dictionary("b.pls")});
    openLexicon({{"дом", "dom"}, {"лес", "lʲes"}});
    auto *selector = f->window->findChild<QComboBox *>(QStringLiteral("WordsComboBoxEx1"));
    emit selector->activated(3); // "Фонемы различаются": дом differs from b.pls
    // The dictionary's bytes are kept, to prove that a failed confirmation leaves the file
    // untouched.
    const QByteArray before = fileBytes(dictionary("b.pls"));

    // The answer is the prefilled value with x added, which does not match the code, so nothing is
    // written.
    f->prompts.answerInputBy([](const QString &, const QString &value) { return value + QStringLiteral("x"); });
    f->window->ReplacePhonemesMenuItemClick();
    QCOMPARE(f->prompts.messages(), QStringList{QStringLiteral("Нет подтверждения обновления.")});
    QCOMPARE(fileBytes(dictionary("b.pls")), before);

    QString prefilled;
    f->prompts.answerInputBy([&](const QString &prompt, const QString &value) {
        prefilled = value;
        // This answers with the prompt's last word and records the value the input came prefilled
        // with.
        return std::optional<QString>(prompt.section(QLatin1Char(' '), -1));
    });
    f->window->ReplacePhonemesMenuItemClick();
    QCOMPARE(f->prompts.asked().back().section(QStringLiteral(": "), 0, 0), QStringLiteral("Подтвердите обновление"));
    QVERIFY2(f->prompts.asked().back().contains(QStringLiteral("в словари (файл — статей): b.pls — 1.")),
             qPrintable(f->prompts.asked().back())); // which files change, and how much
    const QString code = f->prompts.asked().back().section(QLatin1Char(' '), -1);
    // The prefilled value is the question's last word without its final character.
    QCOMPARE(prefilled, code.chopped(1));
    QCOMPARE(f->window->statusText(), QStringLiteral("Обновление завершено. Обновлено файлов: 1"));
    // b.pls now carries the lexicon's transcription of дом in place of its own.
    QVERIFY(fileBytes(dictionary("b.pls")).contains("<phoneme>dom</phoneme>"));
    QVERIFY(!fileBytes(dictionary("b.pls")).contains("<phoneme>dam</phoneme>"));
    // Synchronisation is disabled again once it has run.
    QVERIFY(!f->window->menuAction(QStringLiteral("ReplacePhonemesMenuItem"))->isEnabled());
    QCOMPARE(tagAndDictionary("дом"), std::string("2 b.pls")); // verified again against the new index
}

void MainWindowIndexTest::readingFromTheDictionariesSpeaksTheIndexTranscription()
{
    restartWith({dictionary("a.pls")});
    f->panel()->GraphemeEdit1->setText(QStringLiteral("кот"));
    f->window->findChild<QAction *>(QStringLiteral("ReadTextAction"))->trigger(); // F2 builds the index first
    QVERIFY(f->window->indexBuilt());
    // кот is found in the index, so the speech engine gets a markup command that carries the index
    // transcription.
    QCOMPARE(spoken().back().substr(0, 7), std::string("markup "));
    QVERIFY(spoken().back().find("kot") != std::string::npos);
    f->panel()->GraphemeEdit1->setText(QStringLiteral("лес"));
    f->window->findChild<QAction *>(QStringLiteral("ReadTextAction"))->trigger();
    // лес is in no active dictionary, so the word is spoken as written.
    QCOMPARE(spoken().back(), std::string("speak лес"));
}

void MainWindowIndexTest::readingWithoutDictionariesReadsTheWordAsWritten()
{
    f->panel()->GraphemeEdit1->setText(QStringLiteral("кот"));
    f->window->findChild<QAction *>(QStringLiteral("ReadTextAction"))->trigger();
    // With no active dictionaries, reading asks for nothing: no folder dialog and no message.
    QVERIFY(f->prompts.fileDialogs().isEmpty());
    QVERIFY(f->prompts.messages().isEmpty());
    QCOMPARE(spoken().back(), std::string("speak кот"));
}

LEXORAMA_QT_TEST(MainWindowIndexTest)
#include "main_window_index_test.moc"
