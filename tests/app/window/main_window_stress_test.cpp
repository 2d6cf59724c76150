/*
 * Tests how the main window looks up word stress while a word is typed into the grapheme box, and
 * how the stress-records command rewrites rows of the lexicon table. `init` gives each test a
 * fresh `WindowFixture`. `cleanup` checks that every scripted prompt was answered and that the
 * prompts are not left busy before it drops the fixture. `initTestCase` waits once for the stress
 * guide, so no test races its background build. Helpers find the window's widgets and actions by
 * object name. Expected phonemes come from a fresh `phonetics::Transcriber` run on the spelling
 * the window should have used, so the tests compare against the transcriber rather than fixed
 * phoneme strings.
 */
#include "window_fixture.h"
#include "app/widgets/stress_choice_list.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QLabel>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

class MainWindowStressTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { wordForms().stressGuide(); } // the index is built in the background: wait once
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        // This check comes before the reset, so a scripted answer that no prompt used fails the
        // test that queued it instead of leaking into the next test.
        f->verifyAllPromptsAnswered();
        // The prompts must not be busy at the end of a test, so no test hands an unfinished busy
        // state to the next window.
        QVERIFY(!f->prompts.busy());
        f.reset();
    }

    void aSureWordIsTranscribedWithTheDictionaryStress();
    void aHomographOffersItsSpellingsAndUsesNoneUntilOneIsPicked();
    void theKeyboardPicksFromTheChoiceToo();
    void withoutAutomaticTranscriptionNoStressIsLookedUp();
    void anAbbreviationOffersItsReadingAsTheAlias();
    void stressRecordsStressesTheSureRecordsAsOneUndoableStep();
    void stressRecordsTakesTheMarkedRecordsWhenThereAreMarks();

private:
    lexicon::RecordTable &table() { return f->window->Table1; }
    // The list is looked up by object name on each call; `findChild` returns null when no child
    // has that name.
    StressChoiceList *choice() const { return f->window->findChild<StressChoiceList *>(QStringLiteral("StressChoiceList")); }
    QString phonemeOf(const QString &word) const
    {
        // The expected phoneme is built by a fresh `Transcriber` from the given spelling. A
        // spelling with a capital vowel, such as "собАка", therefore gives the transcription the
        // window should produce after it applies that stress.
        return QString::fromStdString(phonetics::Transcriber().Phoneme(word.toStdString()));
    }
    void addRecords(std::initializer_list<const char *> words)
    {
        // Each word goes through append, `setText` and `post` in that order, so every word is
        // posted as its own record.
        for (const char *word : words) {
            table().append();
            table().setText(lexicon::Grapheme, word);
            table().post();
        }
    }
    QStringList graphemes()
    {
        QStringList out;
        // Rows are read by index through `recordAt` rather than by stepping the table's cursor.
        for (std::size_t row = 0; row < table().recordCount(); ++row)
            out << QString::fromStdString(std::string(table().recordAt(row).text(lexicon::Grapheme)));
        return out;
    }
    // Runs the command as the menu would; `findChild` returns null for an unknown action name.
    void runStressRecords() { f->window->findChild<QAction *>(QStringLiteral("StressRecordsMenuItem"))->trigger(); }

    std::unique_ptr<WindowFixture> f;
};

void MainWindowStressTest::aSureWordIsTranscribedWithTheDictionaryStress()
{
    // "собака" has a single dictionary stress. The phoneme uses the stressed spelling, the
    // grapheme box keeps the typed text, and no choice is offered.
    type(f->box("GraphemeEdit1"), QStringLiteral("собака"));
    QCOMPARE(f->box("PhonemeEdit")->text(), phonemeOf(QStringLiteral("собАка")));
    QCOMPARE(f->box("GraphemeEdit1")->text(), QStringLiteral("собака")); // the word stays as typed
    QVERIFY2(f->window->statusText().contains(QStringLiteral("собАка")), qPrintable(f->window->statusText()));
    QVERIFY(!choice()->isVisible());
}

void MainWindowStressTest::aHomographOffersItsSpellingsAndUsesNoneUntilOneIsPicked()
{
    // The window must be exposed because `isVisible` on the popup, and focus, only hold for a
    // shown window.
    QVERIFY(f->exposeWindow());
    QLineEdit *word = f->box("GraphemeEdit1");
    word->setFocus();
    type(word, QStringLiteral("замок"));
    // For a homograph, the phoneme follows the unstressed spelling until one spelling is picked.
    QCOMPARE(f->box("PhonemeEdit")->text(), phonemeOf(QStringLiteral("замок")));
    QVERIFY(choice()->isVisible());
    QCOMPARE(choice()->count(), 2);
    QCOMPARE(choice()->item(0)->text(), QStringLiteral("зАмок"));
    QCOMPARE(choice()->item(1)->text(), QStringLiteral("замОк"));
    // The popup's top must be at or below the bottom edge of the word box: `mapTo(window, (0,
    // height))` gives that edge in window coordinates.
    QVERIFY(choice()->geometry().top() >= word->mapTo(f->window.get(), QPoint(0, word->height())).y());

    // Clicks the centre of the second item's rectangle on the viewport, which is the widget that
    // receives the list view's mouse events.
    QTest::mouseClick(choice()->viewport(), Qt::LeftButton, {}, choice()->visualItemRect(choice()->item(1)).center());
    QVERIFY(!choice()->isVisible());
    QCOMPARE(word->text(), QStringLiteral("замОк"));
    QCOMPARE(f->box("PhonemeEdit")->text(), phonemeOf(QStringLiteral("замОк")));
    // Focus comes back to the word box after the pick, so typing can go on.
    QVERIFY(word->hasFocus());

    // a letter more and the word is no homograph: the choice goes
    word->clear();
    type(word, QStringLiteral("замок"));
    QVERIFY(choice()->isVisible());
    type(word, QStringLiteral("ш"));
    QVERIFY(!choice()->isVisible());
}

void MainWindowStressTest::anAbbreviationOffersItsReadingAsTheAlias()
{
    QVERIFY(f->exposeWindow());
    // The alias offer is a second `StressChoiceList` under its own object name, separate from the
    // stress choice.
    auto *offer = f->window->findChild<StressChoiceList *>(QStringLiteral("AliasChoiceList"));
    QLineEdit *word = f->box("GraphemeEdit1");
    word->setFocus();
    type(word, QStringLiteral("МГУ"));
    QVERIFY(offer->isVisible());
    // Return is sent to the word box, not to the list; the box passes it on to accept the offered
    // reading.
    QTest::keyClick(word, Qt::Key_Return);
    QVERIFY(!offer->isVisible());
    QCOMPARE(f->box("AliasEdit")->text(), QStringLiteral("эм-гэ-у"));
    QCOMPARE(word->text(), QStringLiteral("МГУ"));

    word->clear();
    type(word, QStringLiteral("ФСБ")); // the alias is no longer empty: nothing is offered over it
    QVERIFY(!offer->isVisible());
    QCOMPARE(f->box("AliasEdit")->text(), QStringLiteral("эм-гэ-у"));
}

void MainWindowStressTest::theKeyboardPicksFromTheChoiceToo()
{
    QVERIFY(f->exposeWindow());
    QLineEdit *word = f->box("GraphemeEdit1");
    word->setFocus();
    type(word, QStringLiteral("мука"));
    QVERIFY(choice()->isVisible());
    // The keys go to the word box, which keeps focus; Down and Return reach the list through it.
    QTest::keyClick(word, Qt::Key_Down);
    QTest::keyClick(word, Qt::Key_Down); // stays on the last spelling
    QTest::keyClick(word, Qt::Key_Return);
    QVERIFY(!choice()->isVisible());
    QCOMPARE(word->text(), QStringLiteral("мукА"));
    QCOMPARE(f->box("PhonemeEdit")->text(), phonemeOf(QStringLiteral("мукА")));

    word->clear();
    type(word, QStringLiteral("мука"));
    // Escape closes the list and leaves the typed spelling without stress.
    QTest::keyClick(word, Qt::Key_Escape);
    QVERIFY(!choice()->isVisible());
    QCOMPARE(word->text(), QStringLiteral("мука"));
}

void MainWindowStressTest::withoutAutomaticTranscriptionNoStressIsLookedUp()
{
    // The automatic-phoneme action starts checked, so one trigger switches automatic transcription
    // off. The status line is cleared next, so the last check sees only what typing produced.
    f->window->menuAction(QStringLiteral("AutoPhonemeMenuItem"))->trigger();
    f->window->findChild<QLabel *>(QStringLiteral("StatusBar1"))->clear();
    type(f->box("GraphemeEdit1"), QStringLiteral("замок"));
    QVERIFY(!choice()->isVisible());
    QVERIFY(f->box("PhonemeEdit")->text().isEmpty());
    QVERIFY(f->window->statusText().isEmpty());
}

void MainWindowStressTest::stressRecordsStressesTheSureRecordsAsOneUndoableStep()
{
    const QStringList before{QStringLiteral("собака"), QStringLiteral("замок"), QStringLiteral("кринжовенько"),
                             QStringLiteral("стОл"), QStringLiteral("красная рыба")};
    addRecords({"собака", "замок", "кринжовенько", "стОл", "красная рыба"});
    runStressRecords();
    // Trace of the five records: "собака" is stressed; "замок" is a homograph and skipped;
    // "кринжовенько" is not in the dictionary; "стОл" already has a stress; both words of "красная
    // рыба" get one. That gives 2 stressed, 1 homograph, 1 unknown and 1 already stressed.
    QCOMPARE(graphemes(), (QStringList{QStringLiteral("собАка"), QStringLiteral("замок"), QStringLiteral("кринжовенько"),
                                       QStringLiteral("стОл"), QStringLiteral("крАсная рЫба")}));
    QCOMPARE(f->window->statusText(), QStringLiteral("Ударения расставлены: 2. Пропущены омографы: 1, "
                                                     "слова не из словаря: 1. Уже с ударением: 1."));
    // the panel shows the current record as it is now
    QCOMPARE(f->box("GraphemeEdit1")->text(), QString::fromStdString(std::string(table().text(lexicon::Grapheme))));

    // The whole run is one undo entry: its text names the stress action, and a single trigger
    // restores all five spellings.
    QAction *undo = f->window->menuAction(QStringLiteral("UndoMenuItem"));
    QCOMPARE(undo->text(), QStringLiteral("Отменить: расстановка ударений"));
    undo->trigger();
    QCOMPARE(graphemes(), before);
}

void MainWindowStressTest::stressRecordsTakesTheMarkedRecordsWhenThereAreMarks()
{
    addRecords({"собака", "рыба", "кошка"});
    // Row 1 is marked by bookmark. With a mark present, only marked records are processed, so
    // "собака", which would otherwise be stressed, stays as it is.
    table().setMarked(table().bookmarkAt(1), true);
    runStressRecords();
    QCOMPARE(graphemes(), (QStringList{QStringLiteral("собака"), QStringLiteral("рЫба"), QStringLiteral("кошка")}));
}

LEXORAMA_QT_TEST(MainWindowStressTest)
#include "main_window_stress_test.moc"
