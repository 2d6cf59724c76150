// Working the lexicon table in the main window: the search box, sorting by a column title, the
// marks and the commands on them, and the editing switch.
#include "window_fixture.h"
#include "app/widgets/lexicon_grid.h"
#include "app/widgets/lexicon_table_model.h"
#include "lexicon/lexicon_layout.h"
#include "tools/tag_filter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QWheelEvent>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

// `init` gives each test an exposed window whose `Table1` is filled from `kRows`. `cleanup` checks
// that every scripted prompt was answered before the fixture is dropped.
class MainWindowTableTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        f.reset();
    }

    void searchJumpsAsYouTypeAndThePanelFollowsAtOnce();
    void exactCaseSearchWantsTheWholeWord();
    void titleClickSortsWithAYellowTitleAndReleasingRestoresTheOrder();
    void duplicatesTitleClickClearsTheYellowTitle();
    void aNewLexiconReleasesTheSort();
    void selectAllAndDeleteWorkOnShownRecordsOnly();
    void deleteUnmarkedWithAFilterKeepsEveryHiddenRecord();
    void duplicatesGridDeletesItsMarkedRows();
    void ctrlWheelMarksGoingDownAndUnmarksGoingUp();
    void editingSwitchOpensTheLexiconGridOnly();

private:
    MainWindow &window() { return *f->window; }
    LexiconGrid *grid(const char *name) { return window().findChild<LexiconGrid *>(QString::fromLatin1(name)); }
    QPushButton *sortButton() { return window().findChild<QPushButton *>(QStringLiteral("SortToggleBox1")); }
    void trigger(const char *action) { window().findChild<QAction *>(QString::fromLatin1(action))->trigger(); }
    void clickTitle(LexiconGrid *g, int column);
    std::vector<std::string> words(const lexicon::RecordTable &table) const;
    void search(const QString &text);
    QString titleColour(LexiconGrid *g, int column) const;

    std::unique_ptr<WindowFixture> f;
};

namespace {

// One seeded record: the word goes to `Grapheme` and the dictionary file name to `Lexname`. `Tag`
// is set only when the optional holds a value.
struct Row {
    const char *word;
    const char *lexname;
    std::optional<int> tag;
};

// The row order matters. Tests rely on row indexes (1 is "Москва", 2 is "москит", 3 is "мос") and
// on insertion order for ties when sorting. The dictionaries split as a.pls for rows 1 and 3 and
// b.pls for rows 0, 2 and 4. Tag 1 is on rows 1 and 3, tag 2 on row 2, and rows 0 and 4 have none.
const Row kRows[] = {
    {"яблоко", "b.pls", std::nullopt}, {"Москва", "a.pls", 1}, {"москит", "b.pls", 2},
    {"мос", "a.pls", 1},               {"Арбуз", "b.pls", std::nullopt},
};

} // namespace

void MainWindowTableTest::init()
{
    f = std::make_unique<WindowFixture>();
    QVERIFY(f->exposeWindow());
    lexicon::RecordTable &table = window().Table1;
    for (const Row &r : kRows) {
        // The record is sized to `LexiconFieldCount` so every field index can be set; the tag is
        // stored as decimal text through `std::to_string`.
        lexicon::Record record(lexicon::LexiconFieldCount);
        record.setValue(lexicon::Grapheme, r.word);
        record.setValue(lexicon::Lexname, r.lexname);
        if (r.tag)
            record.setValue(lexicon::Tag, std::to_string(*r.tag));
        table.appendRecord(std::move(record));
    }
    // The cursor goes to the first record after filling, so every test starts from the same
    // current record.
    table.first();
}

void MainWindowTableTest::clickTitle(LexiconGrid *g, int column)
{
    QHeaderView *header = g->horizontalHeader();
    // Clicks the middle of the section: `sectionViewportPosition` is the section's left edge in
    // viewport coordinates, plus half its width; y is half the header's height.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

std::vector<std::string> MainWindowTableTest::words(const lexicon::RecordTable &table) const
{
    std::vector<std::string> out;
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        out.emplace_back(table.recordAt(row).text(lexicon::Grapheme));
    return out;
}

void MainWindowTableTest::search(const QString &text)
{
    QLineEdit *box = f->box("FindLabeledEdit");
    box->clear();
    type(box, text);
}

QString MainWindowTableTest::titleColour(LexiconGrid *g, int column) const
{
    // Reads the title's `BackgroundRole`. An empty `QString` stands for no brush, so comparing
    // with `QString()` means the title has no colour.
    const QVariant brush = g->model()->headerData(column, Qt::Horizontal, Qt::BackgroundRole);
    return brush.isValid() ? brush.value<QBrush>().color().name() : QString();
}

void MainWindowTableTest::searchJumpsAsYouTypeAndThePanelFollowsAtOnce()
{
    QLineEdit *box = f->box("FindLabeledEdit");
    QVERIFY(box->isEnabled());
    window().Table1.last();
    QCOMPARE(f->box("GraphemeEdit1")->text(), QStringLiteral("Арбуз"));
    // The search is incremental and ignores case. From the last record, "Арбуз", typing "М" jumps
    // to "Москва". The prefix "Моски" then matches lowercase "москит" at row 2, and "Моския"
    // matches nothing.
    type(box, QStringLiteral("М"));
    QCOMPARE(window().Table1.text(lexicon::Grapheme), "Москва");
    QCOMPARE(f->box("GraphemeEdit1")->text(), QStringLiteral("Москва")); // the panel shows the hit at once
    type(box, QStringLiteral("оск"));
    QCOMPARE(window().Table1.text(lexicon::Grapheme), "Москва"); // the current record still matches
    type(box, QStringLiteral("и"));
    QCOMPARE(window().Table1.text(lexicon::Grapheme), "москит");
    type(box, QStringLiteral("я"));
    QCOMPARE(window().Table1.text(lexicon::Grapheme), "москит"); // no match: the cursor stays
    // `QTRY_COMPARE` keeps processing events until the grid's current row reaches row 2.
    QTRY_COMPARE(grid("DBGrid1")->currentIndex().row(), 2);
    QCOMPARE(f->box("GraphemeEdit1")->text(), QStringLiteral("москит"));
    // Return in the search box leaves the panel on the record it already shows.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(f->box("GraphemeEdit1")->text(), QStringLiteral("москит"));
}

void MainWindowTableTest::exactCaseSearchWantsTheWholeWord()
{
    auto *exact = window().findChild<QCheckBox *>(QStringLiteral("SearchOptionCheckBox"));
    QVERIFY(exact->isEnabled());
    QVERIFY(!exact->isChecked());
    // With exact case on, the box must equal the whole word with the same case. "мос" hits row 3
    // only and not the longer words that start with it.
    exact->setChecked(true);
    search(QStringLiteral("мос"));
    QCOMPARE(window().Table1.text(lexicon::Grapheme), "мос");
    search(QStringLiteral("москва"));
    QCOMPARE(window().Table1.text(lexicon::Grapheme), "мос"); // "Москва" differs in case
    search(QStringLiteral("Москва"));
    QCOMPARE(window().Table1.text(lexicon::Grapheme), "Москва");
}

void MainWindowTableTest::titleClickSortsWithAYellowTitleAndReleasingRestoresTheOrder()
{
    LexiconGrid *g = grid("DBGrid1");
    QVERIFY(sortButton()->isEnabled());
    // Row 1, "Москва", is made current first, so the test can check that the current record
    // survives the reorder.
    window().Table1.moveTo(1);
    // By `Lexname`, the a.pls rows ("Москва", "мос") come first, then the b.pls rows ("яблоко",
    // "москит", "Арбуз"), each group in insertion order.
    clickTitle(g, static_cast<int>(lexicon::Lexname));
    // One dictionary's words keep the order they were added in.
    QCOMPARE(words(window().Table1), (std::vector<std::string>{"Москва", "мос", "яблоко", "москит", "Арбуз"}));
    QCOMPARE(window().Table1.text(lexicon::Grapheme), "Москва"); // the current record stays current
    QVERIFY(sortButton()->isChecked());
    QCOMPARE(titleColour(g, static_cast<int>(lexicon::Lexname)), QColor(Qt::yellow).name());
    QCOMPARE(titleColour(g, static_cast<int>(lexicon::Grapheme)), QString());

    clickTitle(g, static_cast<int>(lexicon::Grapheme));
    // Ascending by word with case ignored: "мос" is a prefix of the others, so it sorts first
    // among them, and "москва" comes before "москит" because "в" precedes "и".
    QCOMPARE(words(window().Table1), (std::vector<std::string>{"Арбуз", "мос", "Москва", "москит", "яблоко"}));
    QCOMPARE(titleColour(g, static_cast<int>(lexicon::Lexname)), QString());
    QCOMPARE(titleColour(g, static_cast<int>(lexicon::Grapheme)), QColor(Qt::yellow).name());
    QCOMPARE(g->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    clickTitle(g, static_cast<int>(lexicon::Grapheme)); // clicked again: the other way round
    QCOMPARE(words(window().Table1), (std::vector<std::string>{"яблоко", "москит", "Москва", "мос", "Арбуз"}));
    QCOMPARE(g->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    clickTitle(g, static_cast<int>(lexicon::Tag)); // by value, the empty ones first
    // The empty tags "яблоко" and "Арбуз" come first, then tag 1 ("Москва", "мос"), then tag 2
    // ("москит"). Ties keep the order of the descending word sort before it.
    QCOMPARE(words(window().Table1), (std::vector<std::string>{"яблоко", "Арбуз", "Москва", "мос", "москит"}));

    // Releasing the sort button restores insertion order and removes the yellow title, while
    // "Москва" stays current.
    sortButton()->click();
    QCOMPARE(words(window().Table1), (std::vector<std::string>{"яблоко", "Москва", "москит", "мос", "Арбуз"}));
    QCOMPARE(titleColour(g, static_cast<int>(lexicon::Tag)), QString());
    QCOMPARE(window().Table1.text(lexicon::Grapheme), "Москва");

    sortButton()->click(); // pressed by hand: nothing is sorted
    QCOMPARE(words(window().Table1).front(), "яблоко");
}

void MainWindowTableTest::duplicatesTitleClickClearsTheYellowTitle()
{
    // The list is sorted by `Lexname` in `DBGrid1`, then by word in the duplicates grid on the
    // second tab. `Table1` ends up in word order, `DBGrid1` loses its yellow title, and the sort
    // button stays pressed.
    clickTitle(grid("DBGrid1"), static_cast<int>(lexicon::Lexname));
    window().findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    clickTitle(grid("DBGrid3"), 0); // "Слово"
    QCOMPARE(words(window().Table1).front(), "Арбуз");
    QCOMPARE(titleColour(grid("DBGrid1"), static_cast<int>(lexicon::Lexname)), QString());
    QVERIFY(sortButton()->isChecked());
}

void MainWindowTableTest::aNewLexiconReleasesTheSort()
{
    clickTitle(grid("DBGrid1"), static_cast<int>(lexicon::Grapheme));
    // Both answers are scripted before the trigger, because the open command asks its question and
    // then shows the file dialog while it runs.
    f->prompts.answerQuestionWithCancel(Prompts::Reply::No);
    f->prompts.answerFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
    trigger("OpenFileMenuItem");
    QVERIFY(!sortButton()->isChecked());
    QCOMPARE(titleColour(grid("DBGrid1"), static_cast<int>(lexicon::Grapheme)), QString());
    // Opening a file leaves `Table1` with no sort field at all.
    QCOMPARE(window().Table1.sortField(), std::nullopt);
}

void MainWindowTableTest::selectAllAndDeleteWorkOnShownRecordsOnly()
{
    lexicon::RecordTable &table = window().Table1;
    table.setFilter(tools::tagFilter(3));
    // The filter leaves three records shown, and Select All marks just those while moving the
    // cursor to position 0.
    table.last();
    trigger("SelectAllFromDBGrid1MenuItem");
    QCOMPARE(table.marks().size(), 3u);
    QCOMPARE(table.position(), 0u);
    // "яблоко" is hidden by the filter and marked by hand. It survives the deletion, so the
    // question counts 3, and the status reports 0 records still shown.
    table.setMarked(0, true); // "яблоко", which the filter hides
    f->prompts.answerQuestion(true);
    trigger("DeleteSelectedRecordsGrid1MenuItem");
    QCOMPARE(f->prompts.asked().last(), MainWindow::applicationTitle() + QStringLiteral(": Удалить помеченные записи (3)?"));
    QCOMPARE(window().statusText(), QStringLiteral("Удалено записей - 3. Всего - 0"));
    table.clearFilter();
    QCOMPARE(words(table), (std::vector<std::string>{"яблоко", "Арбуз"}));
    QVERIFY(table.marks().empty());
}

void MainWindowTableTest::deleteUnmarkedWithAFilterKeepsEveryHiddenRecord()
{
    lexicon::RecordTable &table = window().Table1;
    table.setFilter(tools::tagFilter(1));
    // Under the filter, `bookmarkAt(1)` is "мос", so the only shown unmarked record is "Москва",
    // which is the one counted and deleted.
    table.setMarked(table.bookmarkAt(1), true); // "мос"
    f->prompts.answerQuestion(false);
    trigger("DeleteUnSelectedRecordsGrid1MenuItem");
    QCOMPARE(f->prompts.asked().last(), MainWindow::applicationTitle() + QStringLiteral(": Удалить непомеченные записи (1)?"));
    QCOMPARE(table.recordCount(), 2u); // No deletes nothing
    f->prompts.answerQuestion(true);
    trigger("DeleteUnSelectedRecordsGrid1MenuItem");
    QCOMPARE(window().statusText(), QStringLiteral("Удалено записей - 1. Всего - 1"));
    table.clearFilter();
    QCOMPARE(words(table), (std::vector<std::string>{"яблоко", "москит", "мос", "Арбуз"}));
}

void MainWindowTableTest::duplicatesGridDeletesItsMarkedRows()
{
    lexicon::RecordTable &doubles = window().DoubleTable;
    for (const char *w : {"кот", "дом", "сад"}) {
        // The duplicates table has its own layout; each record sets only field 0, which `words`
        // reads as the grapheme.
        lexicon::Record r(doubles.layout().size());
        r.setValue(0, w);
        doubles.appendRecord(std::move(r));
    }
    // "дом" is marked, so deleting the unmarked rows removes "кот" and "сад" and leaves one
    // record.
    doubles.setMarked(doubles.bookmarkAt(1), true);
    f->prompts.answerQuestion(true);
    trigger("DeleteUnSelectedRecordsDoubleGridMenuItem");
    QCOMPARE(window().statusText(), QStringLiteral("Удалено записей - 2. Всего - 1"));
    QCOMPARE(words(doubles), std::vector<std::string>{"дом"});
    QCOMPARE(window().Table1.recordCount(), std::size(kRows)); // the lexicon is not touched
}

void MainWindowTableTest::ctrlWheelMarksGoingDownAndUnmarksGoingUp()
{
    LexiconGrid *g = grid("DBGrid1");
    lexicon::RecordTable &table = window().Table1;
    // `turn` sends a raw wheel event with the given vertical delta straight to the viewport. A
    // negative y delta is a turn toward the user.
    const auto turn = [g](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(10, 10);
        QWheelEvent event(at, g->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(g->viewport(), &event);
    };
    const auto wheel = [&](int steps, Qt::KeyboardModifiers modifiers) {
        // One step is `DefaultDeltasPerStep`, so `wheel(-1)` is one whole step downward.
        turn(steps * QWheelEvent::DefaultDeltasPerStep, modifiers);
    };
    wheel(-1, Qt::ControlModifier);
    wheel(-1, Qt::ControlModifier);
    for (int part = 0; part < 4; ++part) // a touchpad: a step in four parts
        turn(-QWheelEvent::DefaultDeltasPerStep / 4, Qt::ControlModifier);
    // Trace from position 0: the first step marks 0 and moves to 1, the second marks 1 and moves
    // to 2. The four quarter-steps add up to one step, which marks 2 and moves to 3.
    QCOMPARE(table.marks(), (std::vector<lexicon::Bookmark>{0, 1, 2}));
    QCOMPARE(table.position(), 3u);
    wheel(1, Qt::ControlModifier); // unmarks the current record, then steps up
    wheel(1, Qt::ControlModifier);
    // From 3, the first step up unmarks 3, which had no mark, and moves to 2; the second unmarks 2
    // and moves to 1, leaving marks 0 and 1.
    QCOMPARE(table.marks(), (std::vector<lexicon::Bookmark>{0, 1}));
    QCOMPARE(table.position(), 1u);
    wheel(-1, Qt::NoModifier); // the plain wheel only scrolls
    QCOMPARE(table.marks(), (std::vector<lexicon::Bookmark>{0, 1}));
    QCOMPARE(table.position(), 1u);
    trigger("ClearSelectionGrid1MenuItem");
    QVERIFY(table.marks().empty());
}

void MainWindowTableTest::editingSwitchOpensTheLexiconGridOnly()
{
    QCheckBox *editing = f->panel()->EditingCheckBox;
    // The index is taken once; its flags are read again after each click, so they reflect the
    // current state of the switch.
    const QModelIndex cell = grid("DBGrid1")->model()->index(0, 0);
    QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
    editing->click();
    QVERIFY(cell.flags() & Qt::ItemIsEditable);
    QVERIFY(!(grid("DBGrid3")->model()->index(0, 0).flags() & Qt::ItemIsEditable));
    // Switching editing on also moves focus to `DBGrid1`; `QTRY_COMPARE` keeps processing events
    // until focus lands there.
    QTRY_COMPARE(QApplication::focusWidget(), grid("DBGrid1"));
    editing->click();
    QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
}

LEXORAMA_QT_TEST(MainWindowTableTest)
#include "main_window_table_test.moc"
