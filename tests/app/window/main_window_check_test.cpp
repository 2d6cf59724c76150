// "Проверка словаря": the engine chosen and remembered, the findings on their own page, going
// to a finding's record, and the safe fixes as undoable steps.
#include "window_fixture.h"
#include "app/widgets/check_findings_view.h"
#include "app/widgets/engine_combo_box.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

class MainWindowCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from a new window with three records: one whose word mixes scripts, one
    // with neither transcription nor alias, and a plain one.
    void init()
    {
        f = std::make_unique<WindowFixture>();
        addRecord("к\x6fт", "kˈot"); // a Latin o among Cyrillic letters
        addRecord("сад", nullptr);   // neither transcription nor alias
        addRecord("лес", "lʲˈes");
    }
    // Fails the test if any answer queued in the fixture's prompts went unused, then destroys the
    // window before the next init.
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        f.reset();
    }

    void findingsShowOnTheirPageAndFilterBySeverity();
    void aFixIsOneUndoableStepAndTheListIsRenewed();
    void findingsFollowChangesMadeElsewhere();
    void doubleClickGoesToTheRecord();
    void theChosenEngineIsRemembered();

private:
    // Appends and posts one record. A null phoneme leaves the transcription unset, which the check
    // reports as ENT-EMPTY for "сад".
    void addRecord(const char *word, const char *phoneme)
    {
        lexicon::RecordTable &table = f->window->Table1;
        table.append();
        table.setText(lexicon::Grapheme, word);
        if (phoneme)
            table.setText(lexicon::PhonemeField, phoneme);
        table.post();
    }
    // Runs the check for the engine of that name (empty: any engine).
    void check(const QString &engine = QString())
    {
        // The answer is queued before the menu item is triggered, because triggering shows the
        // engine dialog at once and the prompts hand it to the queued script.
        f->prompts.answerDialog([engine](QDialog &d) {
            d.findChild<EngineComboBox *>()->setEngineName(engine);
            d.accept();
        });
        f->window->menuAction(QStringLiteral("CheckLexiconMenuItem"))->trigger();
    }
    CheckFindingsView *view() const { return f->window->findChild<CheckFindingsView *>(); }
    // Reads column 0, the finding code, from the view's model, so after filtering it sees only the
    // rows still shown.
    QStringList codes() const
    {
        QStringList list;
        for (int row = 0; row < findingRows(); ++row)
            list << cell(row, 0);
        return list;
    }
    int findingRows() const { return view()->FindingsTable->model()->rowCount(); }
    QString cell(int row, int column) const
    {
        return view()->FindingsTable->model()->index(row, column).data().toString();
    }
    void goToRow(int row) const { view()->FindingsTable->setCurrentIndex(view()->FindingsTable->model()->index(row, 0)); }
    // Gives -1 when the code is not in the list, as indexOf does.
    int rowOf(const QString &code) const { return static_cast<int>(codes().indexOf(code)); }
    std::string word(std::size_t row) const { return std::string(f->window->Table1.recordAt(row).text(lexicon::Grapheme)); }

    std::unique_ptr<WindowFixture> f;
};

void MainWindowCheckTest::findingsShowOnTheirPageAndFilterBySeverity()
{
    // The Undo caption is read before the check so the test can later show that the check added no
    // undo step.
    const QString lastStep = f->window->menuAction(QStringLiteral("UndoMenuItem"))->text();
    check();
    auto *pages = f->window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    // The check switches to the findings page, TabSheet3.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
    QVERIFY(codes().contains(QStringLiteral("TXT-MIXED")));
    QVERIFY(codes().contains(QStringLiteral("ENT-EMPTY")));
    // Column 2 holds the record's word.
    QCOMPARE(cell(rowOf(QStringLiteral("ENT-EMPTY")), 2), QStringLiteral("сад"));
    QVERIFY(f->window->statusText().startsWith(QStringLiteral("Проверка словаря: найдено")));

    view()->SeverityComboBox->setCurrentIndex(1); // errors only
    // Column 1 holds the severity text, and after filtering every remaining row must read
    // "ошибка".
    for (int row = 0; row < findingRows(); ++row)
        QCOMPARE(cell(row, 1), QStringLiteral("ошибка"));
    QVERIFY(codes().contains(QStringLiteral("ENT-EMPTY")));
    QCOMPARE(f->window->menuAction(QStringLiteral("UndoMenuItem"))->text(), lastStep); // a check changes nothing
}

void MainWindowCheckTest::aFixIsOneUndoableStepAndTheListIsRenewed()
{
    check();
    goToRow(rowOf(QStringLiteral("ENT-EMPTY")));
    QVERIFY(!view()->FixButton->isEnabled()); // nothing safe to do for a missing transcription
    goToRow(rowOf(QStringLiteral("TXT-MIXED")));
    QVERIFY(view()->FixButton->isEnabled());
    // The fix replaces the Latin look-alike, so record 0 then reads "кот" in Cyrillic only.
    view()->FixButton->click();
    QCOMPARE(word(0), "кот");
    QVERIFY(!codes().contains(QStringLiteral("TXT-MIXED")));
    // The Undo caption names this fix, showing it went in as a single step.
    QCOMPARE(f->window->menuAction(QStringLiteral("UndoMenuItem"))->text(), QStringLiteral("Отменить: исправление TXT-MIXED"));
    // Undoing restores the Latin letter. QTRY_VERIFY keeps polling because the list need not be
    // rebuilt at once.
    f->window->menuAction(QStringLiteral("UndoMenuItem"))->trigger();
    QCOMPARE(word(0), "к\x6fт");
    QTRY_VERIFY(codes().contains(QStringLiteral("TXT-MIXED"))); // the list follows the undo
}

void MainWindowCheckTest::findingsFollowChangesMadeElsewhere()
{
    check();
    auto *pages = f->window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    // Page 0 is shown so the findings page is out of sight while record 0 is edited.
    pages->setCurrentIndex(0);
    lexicon::RecordTable &table = f->window->Table1;
    table.moveTo(0);
    table.edit();
    table.setText(lexicon::Grapheme, "кот"); // no Latin look-alike any more
    table.post();
    // Processing events lets any queued renewal run; the finding that stays shows the list waits
    // until its page is seen again.
    QCoreApplication::processEvents();
    QVERIFY(codes().contains(QStringLiteral("TXT-MIXED"))); // not looked at while out of sight
    pages->setCurrentWidget(f->window->findChild<QWidget *>(QStringLiteral("TabSheet3")));
    // Showing TabSheet3 again renews the list without a new check.
    QVERIFY(!codes().contains(QStringLiteral("TXT-MIXED")));
}

void MainWindowCheckTest::doubleClickGoesToTheRecord()
{
    check();
    // Emitting activated stands in for the double click.
    emit view()->FindingsTable->activated(view()->FindingsTable->model()->index(rowOf(QStringLiteral("ENT-EMPTY")), 0));
    QCOMPARE(std::string(f->window->Table1.current().text(lexicon::Grapheme)), std::string("сад"));
    auto *pages = f->window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    // The record opens on TabSheet1, with its word in the panel's GraphemeEdit1.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(f->box("GraphemeEdit1")->text(), QStringLiteral("сад"));
}

void MainWindowCheckTest::theChosenEngineIsRemembered()
{
    check(QStringLiteral("polly"));
    f->prompts.answerQuestionWithCancel(Prompts::Reply::No); // the records typed in are not kept
    QVERIFY(f->window->close());
    // startAgain builds a new window that reads the settings the closed one wrote.
    f->startAgain();
    QString offered;
    // The dialog is rejected once its offered engine is read, so no second check runs.
    f->prompts.answerDialog([&offered](QDialog &d) {
        offered = d.findChild<EngineComboBox *>()->engineName();
        d.reject();
    });
    f->window->menuAction(QStringLiteral("CheckLexiconMenuItem"))->trigger();
    QCOMPARE(offered, QStringLiteral("polly"));
}

LEXORAMA_QT_TEST(MainWindowCheckTest)
#include "main_window_check_test.moc"
