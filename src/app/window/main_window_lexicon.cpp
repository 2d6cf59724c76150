// The edit panel and the lexicon's records: the panel follows the grid's cursor, values typed
// into it are stored or given up, and the panel's and navigator's record commands.
#include "app/conversion/qt_text.h"
#include "app/widgets/edit_panel.h"
#include "app/widgets/lexicon_grid.h"
#include "app/window/main_window.h"
#include "lexicon/copy_by_name.h"
#include "lexicon/edit_panel_sync.h"
#include "lexicon/lexicon_layout.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

namespace lexorama::app {

void MainWindow::wireLexicon()
{
    connect(Panel4->AddSpeedButton, &QToolButton::clicked, this, &MainWindow::AddSpeedButtonClick);
    connect(Panel4->SaveSpeedButton, &QToolButton::clicked, this, &MainWindow::SaveSpeedButtonClick);
    connect(Panel4->GraphemeEdit1, &QLineEdit::editingFinished, this, &MainWindow::GraphemeEdit1EditingDone);
    connect(Panel4, &EditPanel::edited, this, &MainWindow::panelTyped);
}

void MainWindow::Table1AfterScroll()
{
    if (returningToPanelRecord_)
        return;
    if (panelEdits_.pending()) {
        if (panelEdits_.onOwner())
            return; // still on the record the typed values belong to: they stay
        if (!settlePanelEdits())
            return;
    }
    fillPanel();
}

void MainWindow::fillPanel()
{
    {
        const QScopedValueRollback filling(fillingPanel_, true);
        if (Table1.isEmpty() && !Table1.isEditing())
            CurrentRecordTable.emptyTable();
        else
            lexicon::EditPanelSync::showCurrent(Table1, CurrentRecordTable);
    }
    panelEdits_.filled();
    updateCaption();
}

// The cursor left a record whose typed values are not stored yet; true when the panel may follow
// the cursor, false when the user chose to stay and the cursor went back.
bool MainWindow::settlePanelEdits()
{
    const std::optional<std::size_t> row = panelEdits_.owner() ? Table1.rowOf(*panelEdits_.owner()) : std::nullopt;
    const QString word = row ? qtText(Table1.recordAt(*row).text(lexicon::Grapheme)) : QString();
    const QString question = word.isEmpty() ? QStringLiteral("Сохранить изменения в записи?")
                                            : QStringLiteral("Сохранить изменения в записи «%1»?").arg(word);
    switch (prompts_.questionWithCancel(applicationTitle(), question)) {
    case Prompts::Reply::Yes:
        panelEdits_.store();
        return true;
    case Prompts::Reply::No:
        return true;
    case Prompts::Reply::Cancel:
        break;
    }
    return !returnToPanelRecord();
}

bool MainWindow::returnToPanelRecord()
{
    const QScopedValueRollback returning(returningToPanelRecord_, true);
    if (Table1.state() == lexicon::TableState::Insert) {
        Table1.cancel();
        return true;
    }
    return Table1.gotoBookmark(*panelEdits_.owner());
}

void MainWindow::panelTyped()
{
    panelEdits_.typed();
    updateUndoItems();
}

void MainWindow::panelChanged()
{
    // A record being inserted or edited through the navigator takes what the panel holds, so that
    // however it is posted it keeps what the user typed.
    if (Table1.isEditing() && !fillingPanel_)
        lexicon::copyByName(CurrentRecordTable, Table1);
    updateUndoItems();
}

void MainWindow::lexiconChanged()
{
    if (Table1.isEmpty() && !Table1.isEditing() && panelEdits_.owner())
        fillPanel(); // the panel's record is gone with the last one: its copy must not be saved back
    updateUndoItems();
}

void MainWindow::DBNavigator1Click(RecordNavigator::Button button)
{
    switch (button) {
    case RecordNavigator::Insert:
        Panel4->GraphemeEdit1->setFocus();
        break;
    case RecordNavigator::Post:
        panelEdits_.filled();
        showRecordCount();
        break;
    case RecordNavigator::Cancel:
        fillPanel();
        break;
    case RecordNavigator::Delete:
        showRecordCount();
        break;
    default:
        break;
    }
}

void MainWindow::GraphemeEdit1EditingDone()
{
    if (CurrentRecordTable.isEditing())
        CurrentRecordTable.post();
}

void MainWindow::AddSpeedButtonClick()
{
    lexicon::EditPanelSync::add(CurrentRecordTable, Table1);
    panelEdits_.filled();
    DBGrid1->setFocus();
    showRecordCount();
}

void MainWindow::SaveSpeedButtonClick()
{
    DBGrid1->setFocus();
    lexicon::EditPanelSync::save(CurrentRecordTable, Table1);
    panelEdits_.filled();
    DBGrid1->viewport()->update();
    showRecordCount();
}

void MainWindow::DataSetDeleteExecute()
{
    Table1.deleteCurrent();
    showRecordCount();
}

} // namespace lexorama::app
