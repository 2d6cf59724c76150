// "Экспорт в стандартный PLS" and the offer to make IPA of the X-SAMPA transcriptions of a file
// opened or imported.
#include "window_fixture.h"
#include "lexicon/lexicon_layout.h"

#include "app/conversion/qt_text.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QRadioButton>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

namespace {

// Two X-SAMPA records: the first converts fully to IPA, while the second holds a '*' that, as the
// expected report says, has no IPA form.
const QByteArray kXSampaFile = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lexicon version=\"1.0\" "
    "xmlns=\"http://www.w3.org/2005/01/pronunciation-lexicon\" alphabet=\"x-sampa\" xml:lang=\"ru-RU\">\n"
    "<lexeme><grapheme>щука</grapheme><phoneme>s\\:\"uk@</phoneme></lexeme>\n"
    "<lexeme><grapheme>кот</grapheme><phoneme>k\"o*t</phoneme></lexeme>\n"
    "</lexicon>\n");

// Compared with endsWith after ": ", because the asked text begins with the application title.
const QString kConversionQuestion = QStringLiteral("Транскрипции в файле записаны в X-SAMPA. Перевести их в IPA?");

} // namespace

class MainWindowStandardPlsTest : public QObject {
    Q_OBJECT

private slots:
    // Every test starts with two unsaved records, so a command that replaces the lexicon first
    // asks about unsaved changes.
    void init()
    {
        f = std::make_unique<WindowFixture>();
        addRecord("тон", "t˭ˈon", "names");
        addRecord("щука", "ɕːˈukə", "fish");
    }
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        QVERIFY(!f->prompts.busy());
        f.reset();
    }

    void theItemStandsAmongTheExportsEnabled();
    void exportsInTheChosenAlphabetAndReportsWhatItCouldNotSpell_data();
    void exportsInTheChosenAlphabetAndReportsWhatItCouldNotSpell();
    void cancellingEitherDialogWritesNothing();
    void exportingOverTheOpenLexiconAsksFirst();
    void openingAnXSampaFileOffersIpa_data();
    void openingAnXSampaFileOffersIpa();
    void importingAnXSampaFileOffersIpaToo();

private:
    // The fields are set between append and post, which completes one record in the table's edit
    // cycle.
    void addRecord(const char *word, const char *phoneme, const char *lexname)
    {
        f->window->Table1.append();
        f->window->Table1.setText(lexicon::Grapheme, word);
        f->window->Table1.setText(lexicon::PhonemeField, phoneme);
        f->window->Table1.setText(lexicon::Lexname, lexname);
        f->window->Table1.post();
    }
    /// Answers the alphabet dialog: X-SAMPA or IPA, then OK; or cancels it.
    void chooseAlphabet(bool xsampa, bool ok = true)
    {
        // The answer runs on the dialog itself: it picks the alphabet's radio button by object
        // name, then accepts or rejects.
        f->prompts.answerDialog([xsampa, ok](QDialog &d) {
            d.findChild<QRadioButton *>(QString::fromLatin1(xsampa ? "XSampaRadioButton" : "IpaRadioButton"))
                ->setChecked(true);
            if (ok)
                d.accept();
            else
                d.reject();
        });
    }
    void exportStandard() { f->window->menuAction(QStringLiteral("ExportStandardPLSMenuItem"))->trigger(); }
    QString target(const QString &name) const { return f->dir->filePath(name); }
    // The transcriptions of all records in table order, converted to QString to compare with the
    // data rows.
    QStringList phonemes() const
    {
        QStringList list;
        for (std::size_t r = 0; r < f->window->Table1.recordCount(); ++r)
            list << qtText(f->window->Table1.recordAt(r).text(lexicon::PhonemeField));
        return list;
    }

    std::unique_ptr<WindowFixture> f;
};

void MainWindowStandardPlsTest::theItemStandsAmongTheExportsEnabled()
{
    QAction *item = f->window->menuAction(QStringLiteral("ExportStandardPLSMenuItem"));
    QVERIFY(item->isEnabled());
    QCOMPARE(item->text(), QStringLiteral("Экспорт в стандартный PLS"));
    auto *menu = f->window->findChild<QMenu *>(QStringLiteral("ImportExportMenuItem"));
    const QList<QAction *> items = menu->actions();
    // The new item must sit directly after the CSV export in the import/export menu.
    QCOMPARE(items.indexOf(item), items.indexOf(f->window->menuAction(QStringLiteral("ExportCSVMenuItem"))) + 1);
}

void MainWindowStandardPlsTest::exportsInTheChosenAlphabetAndReportsWhatItCouldNotSpell_data()
{
    QTest::addColumn<bool>("xsampa");
    QTest::addColumn<QStringList>("inFile");
    QTest::addColumn<QString>("report");
    // With IPA, the phonemes are written unchanged and no remarks follow. With X-SAMPA, the record
    // whose symbol has no X-SAMPA form keeps its IPA under a per-phoneme alphabet attribute and is
    // reported, while the other record is converted.
    QTest::newRow("ipa") << false
                         << QStringList{"alphabet=\"ipa\"", "<phoneme>t˭ˈon</phoneme>", "<phoneme>ɕːˈukə</phoneme>"}
                         << QString();
    QTest::newRow("x-sampa") << true
                             << QStringList{"alphabet=\"x-sampa\"", "<phoneme alphabet=\"ipa\">t˭ˈon</phoneme>",
                                            "<phoneme>s\\:\"uk@</phoneme>"}
                             << QStringLiteral("\nЗаписано статей: 2. Замечания (1):\nзапись 1 «тон»: не передать в "
                                               "X-SAMPA: «˭» (U+02ED), знак 2 — транскрипция записана в IPA");
}

void MainWindowStandardPlsTest::exportsInTheChosenAlphabetAndReportsWhatItCouldNotSpell()
{
    QFETCH(bool, xsampa);
    QFETCH(QStringList, inFile);
    QFETCH(QString, report);
    const QString path = target(QStringLiteral("out.pls"));
    // Both answers are queued first, because the alphabet dialog opens before the file dialog.
    chooseAlphabet(xsampa);
    f->prompts.answerFile(path);
    exportStandard();

    QCOMPARE(f->prompts.dialogs(), QStringList{QStringLiteral("StandardPlsDialog")});
    const FileDialogSpec &dialog = f->prompts.fileDialogs().last();
    QCOMPARE(dialog.title, QStringLiteral("Экспорт в стандартный PLS"));
    QCOMPARE(dialog.filter, QStringLiteral("Файлы PLS|*.pls|Все файлы|*.*"));
    QCOMPARE(dialog.fileName, QStringLiteral("Newfile-standard.pls"));
    QVERIFY(dialog.confirmOverwrite);
    const QString written = QString::fromUtf8(fileBytes(path));
    for (const QString &part : inFile)
        QVERIFY2(written.contains(part), qPrintable(written));
    // Lexname values are left out of the standard file.
    QVERIFY(!written.contains(QStringLiteral("names")));
    QCOMPARE(f->prompts.messages(), QStringList{QStringLiteral("Файл ") + path + QStringLiteral(" сохранен.") + report});
}

void MainWindowStandardPlsTest::cancellingEitherDialogWritesNothing()
{
    // Rejecting the alphabet dialog must stop the export before the file dialog opens.
    chooseAlphabet(true, false);
    exportStandard();
    QVERIFY(f->prompts.fileDialogs().isEmpty());
    chooseAlphabet(true);
    // An empty file answer cancels the save dialog: one dialog is shown, no message appears and no
    // file is written.
    f->prompts.answerFile(QString());
    exportStandard();
    QCOMPARE(f->prompts.fileDialogs().size(), 1);
    QVERIFY(f->prompts.messages().isEmpty());
    QVERIFY(QDir(f->dir->path()).entryList({QStringLiteral("*.pls")}).isEmpty());
}

void MainWindowStandardPlsTest::exportingOverTheOpenLexiconAsksFirst()
{
    const QString path = target(QStringLiteral("own.pls"));
    writeFileBytes(path, QByteArrayLiteral("<lexicon><lexeme><grapheme>дом</grapheme><lexname>x</lexname></lexeme></lexicon>"));
    // Queued for the unsaved-changes question that opening asks because of the records added in
    // init().
    f->prompts.answerQuestionWithCancel(Prompts::Reply::No);
    f->openFile(path);
    const QByteArray before = fileBytes(path);
    chooseAlphabet(false);
    f->prompts.answerFile(path);
    // Declining the overwrite question must leave the open lexicon's file byte for byte as before,
    // with no message.
    f->prompts.answerQuestion(false);
    exportStandard();
    QVERIFY(f->prompts.asked().last().endsWith(
        QStringLiteral(": Это файл открытого словаря: grammar, lexname и comment в нём пропадут. Заменить его?")));
    QCOMPARE(fileBytes(path), before);
    QVERIFY(f->prompts.messages().isEmpty());
}

void MainWindowStandardPlsTest::openingAnXSampaFileOffersIpa_data()
{
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QStringList>("phonemes");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("yes") << true << QStringList{"ɕːˈukə", "k\"o*t"}
                         << QStringList{QStringLiteral("Переведено в IPA: 1. Не переведено (1):\nзапись 2 «кот»: нет в "
                                                       "IPA: «*» (U+002A), знак 4 — транскрипция оставлена как была")};
    QTest::newRow("no") << false << QStringList{"s\\:\"uk@", "k\"o*t"} << QStringList();
}

void MainWindowStandardPlsTest::openingAnXSampaFileOffersIpa()
{
    QFETCH(bool, convert);
    QFETCH(QStringList, phonemes);
    QFETCH(QStringList, messages);
    const QString path = target(QStringLiteral("xsampa.pls"));
    writeFileBytes(path, kXSampaFile);
    f->prompts.answerQuestionWithCancel(Prompts::Reply::No); // the records of init() are not saved
    // Answers the X-SAMPA question asked while opening.
    f->prompts.answerQuestion(convert);
    f->openFile(path);
    QVERIFY(f->prompts.asked().last().endsWith(QStringLiteral(": ") + kConversionQuestion));
    // With yes, only the first record is converted; the second stays as it was and is listed in
    // the single message.
    QCOMPARE(this->phonemes(), phonemes);
    QCOMPARE(f->prompts.messages(), messages);
}

void MainWindowStandardPlsTest::importingAnXSampaFileOffersIpaToo()
{
    const QString path = target(QStringLiteral("xsampa.pls"));
    writeFileBytes(path, kXSampaFile);
    // Import adds to the table instead of replacing it, so no unsaved-changes question is queued.
    // The file answer picks the source, and the yes converts.
    f->prompts.answerQuestion(true);
    f->prompts.answerFile(path);
    f->window->menuAction(QStringLiteral("ImportPLSMenuItem"))->trigger();
    QVERIFY(f->prompts.asked().last().endsWith(QStringLiteral(": ") + kConversionQuestion));
    // The imported records come after the two from init(); the first is converted and the second
    // keeps its X-SAMPA.
    QCOMPARE(phonemes(), (QStringList{"t˭ˈon", "ɕːˈukə", "ɕːˈukə", "k\"o*t"}));
    QCOMPARE(f->prompts.messages().size(), 1);
    QCOMPARE(f->window->statusText(), QStringLiteral("Всего - 4"));
}

LEXORAMA_QT_TEST(MainWindowStandardPlsTest)
#include "main_window_standard_pls_test.moc"
