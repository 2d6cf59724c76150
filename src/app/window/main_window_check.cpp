// The main window's lexicon check: "Проверка словаря" for a chosen speech engine, its findings on
// a page of their own, going to a finding's record and field, and the safe fixes as undoable steps.
#include "app/conversion/qt_text.h"
#include "app/dialogs/check_dialog.h"
#include "app/widgets/check_findings_view.h"
#include "app/widgets/edit_panel.h"
#include "app/widgets/lexicon_grid.h"
#include "app/window/main_window.h"
#include "check/engine_profile.h"
#include "check/finding_fixes.h"
#include "check/lexicon_check.h"
#include "common/busy_cursor.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/undo_step.h"
#include "wordforms/word_forms_module.h"

#include <QLineEdit>
#include <QTabWidget>

namespace lexorama::app {

void MainWindow::wireCheck()
{
    connectMenuCommands({{"CheckLexiconMenuItem", &MainWindow::CheckLexiconMenuItemClick}});
    connect(CheckView, &CheckFindingsView::findingActivated, this, &MainWindow::CheckFindingActivated);
    connect(CheckView, &CheckFindingsView::fixRequested, this, [this](const check::Finding &finding) {
        applyCheckFixes(check::FindingFixes::only(finding), "исправление " + finding.code);
    });
    connect(CheckView, &CheckFindingsView::fixAllRequested, this, [this](const check::Finding &finding) {
        applyCheckFixes(check::FindingFixes::ofCode(finding.code), "исправление всех " + finding.code);
    });
}

void MainWindow::CheckLexiconMenuItemClick()
{
    storePendingEdits(); // what the grid and the panel show is what is checked
    CheckDialog choice(this, checkEngine_);
    if (!prompts_.runDialog(choice))
        return;
    checkEngine_ = choice.engineName();
    runCheck();
    PageControl1->setCurrentWidget(TabSheet3);
}

void MainWindow::runCheck()
{
    const std::optional<check::EngineProfile> engine = check::EngineProfile::named(checkEngine_.toStdString());
    std::optional<wordforms::StressGuide> dictionary;
    if (wordForms_.stressGuideReady())
        dictionary.emplace(wordForms_.stressGuide());
    const check::CheckOptions options{engine ? &*engine : nullptr, &transcriber_, dictionary ? &*dictionary : nullptr};
    std::vector<check::Finding> findings;
    {
        const BusyCursor busy(feedback_);
        findings = check::LexiconCheck(options).run(Table1);
    }
    checkedState_ = history_.stateId();
    const bool errors = check::hasErrors(findings);
    const std::size_t count = findings.size();
    CheckView->showFindings(std::move(findings), [this](const check::Finding &finding) {
        const std::optional<std::size_t> row = Table1.rowOf(finding.bookmark); // the record may be gone since
        return row ? qtText(Table1.recordAt(*row).text(lexicon::Grapheme)) : QString();
    });
    showStatus(count == 0 ? QStringLiteral("Проверка словаря: ничего не найдено.")
                          : QStringLiteral("Проверка словаря: найдено %1%2.")
                                .arg(count)
                                .arg(errors ? QStringLiteral(", есть ошибки") : QString()));
}

// The findings follow the lexicon while their page is in sight: after an edit, an undo or a
// redo, and when the page comes back after changes made elsewhere.
void MainWindow::refreshCheckIfStale()
{
    if (checkedState_ && PageControl1->currentWidget() == TabSheet3 && history_.stateId() != *checkedState_)
        runCheck();
}

void MainWindow::CheckFindingActivated(const check::Finding &finding)
{
    if (finding.record == 0 || !Table1.gotoBookmark(finding.bookmark))
        return;
    showLexiconPage();
    QLineEdit *const boxes[] = {Panel4->GraphemeEdit1, Panel4->GraphemeEdit2, Panel4->GraphemeEdit3,
                                Panel4->PhonemeEdit,   Panel4->AliasEdit,     Panel4->GrammarEdit,
                                Panel4->LexnameEdit,   Panel4->commentEdit};
    if (!finding.field || *finding.field >= std::size(boxes)) {
        DBGrid1->setFocus();
        return;
    }
    QLineEdit *box = boxes[*finding.field];
    box->setFocus();
    if (finding.position > 0)
        box->setCursorPosition(static_cast<int>(finding.position - 1));
}

void MainWindow::applyCheckFixes(const check::FindingFixes::Pick &pick, const std::string &stepName)
{
    std::size_t fixed = 0;
    {
        const lexicon::UndoStep step(history_, stepName);
        fixed = check::FindingFixes::apply(Table1, CheckView->findings(), pick).size();
    }
    runCheck(); // the findings' places change with the fixes
    showStatus(QStringLiteral("Исправлено: ") + QString::number(fixed) + QLatin1Char('.'));
}

} // namespace lexorama::app
