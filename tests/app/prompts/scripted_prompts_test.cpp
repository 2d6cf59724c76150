/*
 * Checks ScriptedPrompts::runDialog, which hands the shown dialog to the script queued with
 * answerDialog instead of waiting for a user, and reports whether the dialog ended accepted.
 * ButtonDialog gives the scripts OK and Cancel buttons to click. After each run the dialog must be
 * hidden, its object name logged in dialogs() and nothing logged as unexpected. A dialog with no
 * script waiting is logged in unexpected() under its window title and counts as cancelled.
 */
#include "app/prompts/scripted_prompts.h"
#include "qt_test_registry.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

using namespace lexorama::app;

class ScriptedPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogIsWorkedByItsScript_data();
    void dialogIsWorkedByItsScript();
    void dialogWithoutScriptIsUnexpectedAndCancelled();
};

namespace {

// A dialog with OK and Cancel buttons, as the program's dialogs have.
class ButtonDialog : public QDialog {
public:
    // The object name is what dialogs() records and the window title is what unexpected() records,
    // so the two get different values.
    ButtonDialog()
    {
        setObjectName(QStringLiteral("TestDialog"));
        setWindowTitle(QStringLiteral("Проба"));
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    QPushButton *button(QDialogButtonBox::StandardButton which) const { return buttons->button(which); }

private:
    QDialogButtonBox *buttons;
};

using Script = std::function<void(QDialog &)>;

} // namespace

void ScriptedPromptsTest::dialogIsWorkedByItsScript_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("accepted");
    // Each script casts back to ButtonDialog, so these scripts work only with the dialog the test
    // builds.
    const auto click = [](QDialogButtonBox::StandardButton which) {
        return Script([which](QDialog &d) { static_cast<ButtonDialog &>(d).button(which)->click(); });
    };
    QTest::newRow("OK") << click(QDialogButtonBox::Ok) << true;
    QTest::newRow("Cancel") << click(QDialogButtonBox::Cancel) << false;
    // A script that leaves the dialog open counts as closing it with the window's own button,
    // which is a rejection.
    QTest::newRow("left open: closed by the window's button") << Script([](QDialog &) {}) << false;
    // The accept is undone by showing the dialog again, so only the final, still-open state counts
    // and the result is false.
    QTest::newRow("accepted, then shown again and left open") << Script([](QDialog &d) {
        d.accept();
        d.show();
    }) << false;
}

void ScriptedPromptsTest::dialogIsWorkedByItsScript()
{
    QFETCH(Script, script);
    QFETCH(bool, accepted);
    ScriptedPrompts prompts;
    ButtonDialog dialog;
    bool shownToScript = false;
    prompts.answerDialog([&](QDialog &d) {
        // Records whether the dialog was already visible when the script received it.
        shownToScript = d.isVisible();
        script(d);
    });
    QCOMPARE(prompts.runDialog(dialog), accepted);
    QVERIFY(shownToScript);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(prompts.dialogs(), QStringList{QStringLiteral("TestDialog")});
    QVERIFY(prompts.unexpected().isEmpty());
}

void ScriptedPromptsTest::dialogWithoutScriptIsUnexpectedAndCancelled()
{
    ScriptedPrompts prompts;
    ButtonDialog dialog;
    QVERIFY(!prompts.runDialog(dialog));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(prompts.unexpected(), QStringList{QStringLiteral("dialog: Проба")});
}

LEXORAMA_QT_TEST(ScriptedPromptsTest)
#include "scripted_prompts_test.moc"
