/*
 * Drives the main window's word tools through their menu items and checks what each leaves in the
 * record table, the panel and the prompts. init() fills three records whose graphemes mix Cyrillic
 * Ё and German ß, so that case conversion is visible, and gives each the lexname "old". Every test
 * queues its answers on the fixture's prompts before triggering an item. cleanup() then checks
 * that each queued answer was used and that no prompt is still open. The column helper reads one
 * field of every record, so a whole column can be compared at once.
 */
#include "window_fixture.h"
#include "app/dialogs/column_choice_dialog.h"
#include "lexicon/lexicon_layout.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

namespace {

/// How the column dialog is left.
enum class Leave { Yes, No, Escape };

using Column = QList<std::optional<QString>>;

} // namespace

Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<bool>)

class MainWindowToolsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh window per test, so that no record, filter or prompt carries over from the test
        // before.
        f = std::make_unique<WindowFixture>();
        for (const char *word : {"москва", "Ёлка", "straße"}) {
            table().append();
            table().setText(lexicon::Grapheme, word);
            table().setText(lexicon::Lexname, "old");
            table().post();
        }
    }
    void cleanup()
    {
        // A queued answer that no prompt took means the command asked fewer questions than the
        // test expected.
        f->verifyAllPromptsAnswered();
        QVERIFY(!f->prompts.busy());
        f.reset();
    }

    void toolsAreEnabledAndTheHiddenItemsStayOff();
    void theColumnDialogOffersNineColumnsNoneChosen();
    void eraseTableClearsTheChosenColumn_data();
    void eraseTableClearsTheChosenColumn();
    void setLexnameAsksForATextThenConfirms_data();
    void setLexnameAsksForATextThenConfirms();
    void wordToolsRewriteTheirColumnAndShowTheFirstRecord();
    void altSpaceLowerCasesTheWords();
    void onlyTheRecordsShownChange();

private:
    lexicon::RecordTable &table() { return f->window->Table1; }
    // Reads one field of every record, hidden or not, in table order, so a filtered run can still
    // be checked against all rows afterwards.
    Column column(std::size_t field)
    {
        Column out;
        for (std::size_t row = 0; row < table().recordCount(); ++row) {
            const auto v = table().recordAt(row).value(field);
            // A field with no value becomes nullopt, which is how a cleared column differs from
            // one holding an empty string.
            out << (v ? std::optional<QString>(QString::fromStdString(std::string(*v))) : std::nullopt);
        }
        return out;
    }
    void trigger(const char *item) { f->window->menuAction(QString::fromLatin1(item))->trigger(); }

    std::unique_ptr<WindowFixture> f;
};

void MainWindowToolsTest::toolsAreEnabledAndTheHiddenItemsStayOff()
{
    // The five items that must be offered.
    for (const char *name : {"EraseTableMenuItem", "GraphemeLowerCaseMenuItem", "Variant2MenuItem",
                             "Variant3MenuItem", "SetLexnameMenuItem"}) {
        QVERIFY2(f->window->menuAction(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY2(f->window->menuAction(QString::fromLatin1(name))->isVisible(), name);
    }
    // These four must be both disabled and hidden, not just greyed out.
    for (const char *name : {"EraseCommentsMenuItem", "EraseGrapheme2MenuItem", "EraseGrapheme3MenuItem",
                             "CorrectCharsMenuItem"}) {
        QVERIFY2(!f->window->menuAction(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY2(!f->window->menuAction(QString::fromLatin1(name))->isVisible(), name);
    }
    // Alt+Space opens the window menu in most window managers: a second key reaches the program.
    QCOMPARE(f->window->menuAction(QStringLiteral("GraphemeLowerCaseMenuItem"))->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_Space), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)}));
}

void MainWindowToolsTest::theColumnDialogOffersNineColumnsNoneChosen()
{
    // The callback runs when the command shows its dialog, so every check inside it sees the
    // dialog as first shown.
    f->prompts.answerDialog([](QDialog &d) {
        auto &dialog = static_cast<ColumnChoiceDialog &>(d);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("MainInstruction"))->text(),
                 QStringLiteral("Очистить указанный столбец"));
        QStringList captions;
        for (std::size_t position = 0; position < ColumnChoiceDialog::kColumnCount; ++position) {
            captions << dialog.radioButton(position)->text();
            QVERIFY(!dialog.radioButton(position)->isChecked());
        }
        QCOMPARE(captions, QStringList({"grapheme1", "grapheme2", "grapheme3", "phoneme", "alias", "grammar",
                                        "lexname", "comment", "tag"}));
        // No is the default button, so pressing Enter with nothing chosen leaves the table as it
        // was.
        QVERIFY(dialog.NoButton->isDefault());
        QVERIFY(!dialog.YesButton->isDefault());
        QVERIFY(!dialog.chosenPosition());
        // Clicking 7 and then 4 leaves only 4 chosen, so the buttons act as one exclusive group.
        dialog.radioButton(7)->click();
        dialog.radioButton(4)->click();
        QCOMPARE(dialog.chosenPosition(), std::optional<std::size_t>(4));
        dialog.NoButton->click();
    });
    trigger("EraseTableMenuItem");
    // The dialog is recorded under its object name, which shows it was shown exactly once.
    QCOMPARE(f->prompts.dialogs(), QStringList{QStringLiteral("TaskDialog1")});
}

void MainWindowToolsTest::eraseTableClearsTheChosenColumn_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<std::optional<bool>>("secondAnswer");
    QTest::addColumn<bool>("cleared");
    // An empty optional means no second question is expected, so none is queued.
    const std::optional<bool> notAsked;
    QTest::newRow("lexname, Yes") << int(lexicon::Lexname) << Leave::Yes << notAsked << true;
    // Grapheme needs a second Yes, to ": Очистить grapheme?"; lexname is cleared after the dialog
    // alone.
    QTest::newRow("grapheme, Yes twice") << int(lexicon::Grapheme) << Leave::Yes << std::optional(true) << true;
    QTest::newRow("grapheme, Yes then No") << int(lexicon::Grapheme) << Leave::Yes << std::optional(false) << false;
    QTest::newRow("lexname, No") << int(lexicon::Lexname) << Leave::No << notAsked << false;
    QTest::newRow("lexname, Escape") << int(lexicon::Lexname) << Leave::Escape << notAsked << false;
    // Position -1 means no button is clicked, so Yes has nothing to act on and the column is
    // checked unchanged.
    QTest::newRow("nothing chosen, Yes") << -1 << Leave::Yes << notAsked << false;
}

void MainWindowToolsTest::eraseTableClearsTheChosenColumn()
{
    QFETCH(int, position);
    QFETCH(Leave, leave);
    QFETCH(std::optional<bool>, secondAnswer);
    QFETCH(bool, cleared);
    // With nothing chosen, lexname is the column watched, to show that nothing changed.
    const std::size_t field = position < 0 ? lexicon::Lexname : std::size_t(position);
    const Column before = column(field);
    // The cursor starts on record 1, so a cleared column must also leave the cursor and the panel
    // on that record.
    table().moveTo(1);
    f->prompts.answerDialog([&](QDialog &d) {
        auto &dialog = static_cast<ColumnChoiceDialog &>(d);
        if (position >= 0)
            dialog.radioButton(std::size_t(position))->click();
        if (leave == Leave::Escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            (leave == Leave::Yes ? dialog.YesButton : dialog.NoButton)->click();
    });
    if (secondAnswer)
        f->prompts.answerQuestion(*secondAnswer);
    trigger("EraseTableMenuItem");
    // The grapheme rows must ask exactly the second question; every other row must ask nothing.
    QCOMPARE(f->prompts.asked(), secondAnswer ? QStringList{QStringLiteral(": Очистить grapheme?")} : QStringList());
    // Cleared means every record holds no value at all, not an empty string.
    QCOMPARE(column(field), cleared ? Column(before.size(), std::nullopt) : before);
    QCOMPARE(table().position(), std::optional<std::size_t>(1));
    // The panel must show the stored lexname of record 1, or an empty box once it is cleared.
    QCOMPARE(f->panel()->LexnameEdit->text(), column(lexicon::Lexname)[1].value_or(QString()));
}

void MainWindowToolsTest::setLexnameAsksForATextThenConfirms_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<std::optional<QString>>("stored");
    const QString input = QStringLiteral("Введите данные для поля lexname: ");
    const QString question = QStringLiteral(": Заполнить lexname?");
    // The text is asked for first, then confirmed; both steps are recorded in asked.
    QTest::newRow("typed, Yes") << std::optional<QString>("ru_RU") << true << QStringList{input, question}
                                << std::optional<QString>("ru_RU");
    // An empty text is stored as an empty string, not as no value.
    QTest::newRow("nothing typed, Yes") << std::optional<QString>("") << true << QStringList{input, question}
                                        << std::optional<QString>("");
    QTest::newRow("typed, No") << std::optional<QString>("ru_RU") << false << QStringList{input, question}
                               << std::optional<QString>("old");
    // A cancelled input returns nullopt; the confirmation is then never asked and "old" stays.
    QTest::newRow("cancelled") << std::optional<QString>() << false << QStringList{input}
                               << std::optional<QString>("old");
}

void MainWindowToolsTest::setLexnameAsksForATextThenConfirms()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(bool, confirm);
    QFETCH(QStringList, asked);
    QFETCH(std::optional<QString>, stored);
    table().moveTo(2);
    f->prompts.answerInputBy([&](const QString &prompt, const QString &value) {
        // QCOMPARE returns from the function it sits in, so it is wrapped in a void lambda here;
        // the outer lambda has to return the typed value.
        [&] {
            QCOMPARE(prompt, QString());
            QCOMPARE(value, QString());
        }();
        return typed;
    });
    // The confirmation is queued only in rows that expect it, so a surplus answer would fail
    // cleanup().
    if (asked.size() > 1)
        f->prompts.answerQuestion(confirm);
    trigger("SetLexnameMenuItem");
    QCOMPARE(f->prompts.asked(), asked);
    // The chosen text goes into all three records, not only the current one.
    QCOMPARE(column(lexicon::Lexname), Column(3, stored));
    QCOMPARE(table().position(), std::optional<std::size_t>(2));
}

void MainWindowToolsTest::wordToolsRewriteTheirColumnAndShowTheFirstRecord()
{
    table().moveTo(2);
    trigger("Variant2MenuItem");
    // Variant2 upper-cases only the first letter, so "straße" keeps its ß.
    QCOMPARE(column(lexicon::Grapheme2), (Column{"Москва", "Ёлка", "Straße"}));
    // The cursor moves from record 2 back to the first record, and the panel shows it.
    QCOMPARE(table().position(), std::optional<std::size_t>(0));
    QCOMPARE(f->panel()->GraphemeEdit2->text(), QStringLiteral("Москва"));
    table().moveTo(2);
    trigger("Variant3MenuItem");
    // Full upper case turns ß into "SS", so "straße" grows to "STRASSE".
    QCOMPARE(column(lexicon::Grapheme3), (Column{"МОСКВА", "ЁЛКА", "STRASSE"}));
    QCOMPARE(f->panel()->GraphemeEdit3->text(), QStringLiteral("МОСКВА"));
    QCOMPARE(f->prompts.asked(), QStringList());
    // Both tools write only their own column and leave the source grapheme as typed.
    QCOMPARE(column(lexicon::Grapheme), (Column{"москва", "Ёлка", "straße"}));
}

void MainWindowToolsTest::altSpaceLowerCasesTheWords()
{
    // The shortcut fires only in an exposed, active window, so the test waits for both before
    // pressing the keys.
    QVERIFY(f->exposeWindow());
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    table().moveTo(2);
    QTest::keyClick(f->window.get(), Qt::Key_Space, Qt::AltModifier);
    // Only "Ёлка" changes; the other two are already lower case.
    QCOMPARE(column(lexicon::Grapheme), (Column{"москва", "ёлка", "straße"}));
    QCOMPARE(table().position(), std::optional<std::size_t>(0));
    QCOMPARE(f->prompts.asked(), QStringList());
}

void MainWindowToolsTest::onlyTheRecordsShownChange()
{
    // Record 1 ("Ёлка") is hidden, so neither tool may touch it.
    table().setFilter([](const lexicon::Record &r) { return r.text(lexicon::Grapheme) != "Ёлка"; });
    trigger("Variant3MenuItem");
    // The lexname input and its confirmation are queued here because they are only asked when
    // SetLexnameMenuItem runs.
    f->prompts.answerInput(QStringLiteral("ru"));
    f->prompts.answerQuestion(true);
    trigger("SetLexnameMenuItem");
    table().clearFilter();
    // With the filter gone, record 1 still has no grapheme3 and keeps "old", so both tools worked
    // only on the records shown.
    QCOMPARE(column(lexicon::Grapheme3), (Column{"МОСКВА", std::nullopt, "STRASSE"}));
    QCOMPARE(column(lexicon::Lexname), (Column{"ru", "old", "ru"}));
}

LEXORAMA_QT_TEST(MainWindowToolsTest)
#include "main_window_tools_test.moc"
