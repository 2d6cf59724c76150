// The main window's work on the table: the incremental search, sorting by a column title, the
// marks and the commands on them, column widths, the page switch and the editing switch.
#include "app/widgets/edit_panel.h"
#include "app/widgets/lexicon_grid.h"
#include "app/widgets/lexicon_table_model.h"
#include "app/window/main_window.h"
#include "lexicon/lexicon_layout.h"
#include "tools/record_marks.h"
#include "tools/word_search.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

namespace lexorama::app {

void MainWindow::wireTable()
{
    // The check box is found by object name among the window's descendants; the search handler
    // reads it on every change of the text.
    SearchOptionCheckBox = findChild<QCheckBox *>(QStringLiteral("SearchOptionCheckBox"));
    connect(FindLabeledEdit, &QLineEdit::textChanged, this, &MainWindow::FindLabeledEditChange);
    connect(FindLabeledEdit, &QLineEdit::editingFinished, this, &MainWindow::FindLabeledEditEditingDone);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &MainWindow::DBGrid1TitleClick);
    connect(SortToggleBox1, &QPushButton::toggled, this, &MainWindow::SortToggleBox1Change);
    connect(DBGrid1, &LexiconGrid::wheelStepped, this, [this](bool down, Qt::KeyboardModifiers modifiers) {
        // Without Ctrl held the wheel step does nothing here.
        if (!(modifiers & Qt::ControlModifier))
            return;
        if (down)
            DBGrid1MouseWheelDown();
        else
            DBGrid1MouseWheelUp();
    });
    // toggled also fires when the box is set from code, so the model's editability always follows
    // the box. clicked fires only on a user click, so focus and repaint happen only then.
    connect(Panel4->EditingCheckBox, &QCheckBox::toggled, this, &MainWindow::EditingCheckBoxChange);
    connect(Panel4->EditingCheckBox, &QCheckBox::clicked, this, &MainWindow::EditingCheckBoxClick);
}

void MainWindow::FindLabeledEditChange()
{
    {
        // Inside this block the table's after-scroll handling is paused while findWord moves the
        // cursor; the pause ends before the panel is filled.
        lexicon::AfterScrollPause pause(Table1);
        // Searches the Grapheme field for the whole current text; the check box supplies the
        // search option.
        tools::findWord(Table1, lexicon::Grapheme, FindLabeledEdit->text().toStdString(),
                        SearchOptionCheckBox->isChecked());
    }
    // The panel shows the hit at once; values typed into it are asked about once the search is done.
    if (!panelEdits_.pending())
        fillPanel();
}

// Once typing in the search box is finished, the full after-scroll work that the pause held back
// during the search is run.
void MainWindow::FindLabeledEditEditingDone()
{
    Table1AfterScroll();
}

void MainWindow::DBGrid1TitleClick(int column)
{
    // Clears the previous column's mark before sorting by the clicked one.
    ClearTitleGridColor();
    Table1.sortByTitle(DataSource1->fieldOfColumn(column));
    // Checking the toggle calls SortToggleBox1Change(true), which returns at once, so the sort
    // just made is kept.
    SortToggleBox1->setChecked(true);
    DataSource1->setSortedColumn(column);
    QHeaderView *titles = DBGrid1->horizontalHeader();
    // The arrow's direction is read back from the table after sortByTitle, not decided here.
    titles->setSortIndicator(column, Table1.sortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
    titles->setSortIndicatorShown(true);
}

void MainWindow::SortToggleBox1Change(bool down)
{
    if (down)
        return; // sorting starts from a title click only
    // Unchecking the toggle drops the table's sort and removes the title mark.
    Table1.clearSort();
    ClearTitleGridColor();
}

void MainWindow::ClearTitleGridColor()
{
    // -1 tells the model that no column is sorted.
    DataSource1->setSortedColumn(-1);
    DBGrid1->horizontalHeader()->setSortIndicatorShown(false);
}

void MainWindow::ColumnsButtonClick()
{
    AutoSizeColumms(DoubleDBGrid);
    AutoSizeColumms(DBGrid1);
    AutoSizeColumms(DBGrid3);
}

void MainWindow::AutoSizeColumms(LexiconGrid *grid)
{
    // Every grid is sized through this one call, with the same argument.
    grid->autoSizeColumns(false);
}

void MainWindow::deleteMarks(lexicon::RecordTable &table, LexiconTableModel *model, bool marked)
{
    // Example: with 3 of 10 records marked, marked = true counts 3 and marked = false counts the 7
    // unmarked ones.
    const std::size_t count = marked ? table.marks().size() : tools::RecordMarks::unselectedCount(table);
    // When nothing would be deleted, the method returns without asking. The user is asked only
    // when something would be deleted, with the count in the question, for example "(7)".
    if (count == 0
        || !prompts_.question(applicationTitle(), (marked ? QStringLiteral("Удалить помеченные записи (%1)?")
                                                          : QStringLiteral("Удалить непомеченные записи (%1)?"))
                                                      .arg(count)))
        return;
    const std::size_t deleted = marked ? tools::RecordMarks::deleteSelected(table)
                                       : tools::RecordMarks::deleteUnselected(table);
    // The model is told that the marks changed so the grid repaints; the status then shows how
    // many records were deleted and how many remain.
    model->marksChanged();
    showStatus(QStringLiteral("Удалено записей - %1. Всего - %2").arg(deleted).arg(table.recordCount()));
}

void MainWindow::clearMarks(lexicon::RecordTable &table, LexiconTableModel *model)
{
    // Marks live in the table; the model only redraws them when told.
    table.clearMarks();
    model->marksChanged();
}

void MainWindow::DeleteSelectedRecordsGrid1MenuItemClick()
{
    deleteMarks(Table1, DataSource1, true);
}

void MainWindow::DeleteUnSelectedRecordsGrid1MenuItemClick()
{
    deleteMarks(Table1, DataSource1, false);
}

void MainWindow::SelectAllFromDBGrid1MenuItemClick()
{
    // selectAll changes the table only, so the model is told afterwards.
    tools::RecordMarks::selectAll(Table1);
    DataSource1->marksChanged();
}

void MainWindow::ClearSelectionGrid1MenuItemClick()
{
    clearMarks(Table1, DataSource1);
}

void MainWindow::DeleteSelectedRecordsDoubleGridMenuItemClick()
{
    deleteMarks(DoubleTable, DataSourceDouble, true);
}

void MainWindow::DeleteUnSelectedRecordsDoubleGridMenuItemClick()
{
    deleteMarks(DoubleTable, DataSourceDouble, false);
}

void MainWindow::ClearSelectionDoubleGridMenuItemClick()
{
    clearMarks(DoubleTable, DataSourceDouble);
}

// With Ctrl held the wheel marks on the way down and unmarks on the way up; the grid then
// moves on by the step.
void MainWindow::DBGrid1MouseWheelDown()
{
    // With no current record, bookmark is empty and nothing is marked.
    if (const auto b = Table1.bookmark()) {
        Table1.setMarked(*b, true);
        DataSource1->marksChanged();
    }
}

void MainWindow::DBGrid1MouseWheelUp()
{
    if (const auto b = Table1.bookmark()) {
        Table1.setMarked(*b, false);
        DataSource1->marksChanged();
    }
}

void MainWindow::EditingCheckBoxChange(bool checked)
{
    DataSource1->setEditable(checked);
}

void MainWindow::EditingCheckBoxClick()
{
    // Focus goes to DBGrid1 only when its page is shown; the repaint happens in every case.
    if (PageControl1->currentWidget() == TabSheet1)
        DBGrid1->setFocus();
    DBGrid1->viewport()->update();
}

void MainWindow::PageControl1Change()
{
    // The second navigator works on DoubleTable while the duplicates page is shown and on Table2
    // otherwise; ToolBar2 is shown and enabled only on that page.
    const bool duplicates = PageControl1->currentWidget() == TabSheet2;
    DBNavigator2->setTable(duplicates ? &DoubleTable : &Table2);
    ToolBar2->setVisible(duplicates);
    ToolBar2->setEnabled(duplicates);
    // After the switch, the check is refreshed if it is out of date.
    refreshCheckIfStale();
}

} // namespace lexorama::app
