// The main window's undo and redo of the lexicon's changes: "Правка" → "Отменить"/"Повторить"
// (also on the lexicon grid's pop-up menu), named after the step they would take.
#include "app/widgets/lexicon_grid.h"
#include "app/window/main_menu.h"
#include "app/window/main_window.h"
#include "app/conversion/qt_text.h"

#include <QAction>
#include <QKeySequence>
#include <QTimer>

namespace lexorama::app {

void MainWindow::wireUndo()
{
    connectMenuCommands({
        {"UndoMenuItem", &MainWindow::UndoMenuItemClick},
        {"RedoMenuItem", &MainWindow::RedoMenuItemClick},
    });
    QAction *redo = menu_->action(QStringLiteral("RedoMenuItem"));
    redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    auto *separator = new QAction(DBGrid1);
    separator->setSeparator(true);
    DBGrid1->addAction(separator);
    DBGrid1->addAction(menu_->action(QStringLiteral("UndoMenuItem")));
    DBGrid1->addAction(redo);
    history_.setChangeHandler([this] {
        forgetUnreachableMoves();
        updateUndoItems();
        // After the command that made the change, which may itself check again.
        QTimer::singleShot(0, this, &MainWindow::refreshCheckIfStale);
    });
    updateUndoItems();
}

void MainWindow::UndoMenuItemClick()
{
    stepThroughHistory(true);
}

void MainWindow::RedoMenuItemClick()
{
    stepThroughHistory(false);
}

void MainWindow::stepThroughHistory(bool back)
{
    if (Table1.isEditing()) {
        // A record the navigator is inserting or editing is no change yet: undo gives it up.
        Table1.cancel();
        fillPanel();
        if (back)
            return;
    }
    panelEdits_.store(); // typed values become a step of their own, which undo takes back
    if ((back ? history_.canUndo() : history_.canRedo()) && !stepMoveOnDisk(back))
        return;
    if (back)
        history_.undo();
    else
        history_.redo();
    fillPanel();
    showRecordCount();
}

// What the user is typing counts as the newest change: undo takes it back, and nothing is redone
// over it.
void MainWindow::updateUndoItems()
{
    const auto show = [this](const char *name, const QString &caption, bool can, const std::string &step) {
        QAction *item = menu_->action(QString::fromLatin1(name));
        item->setEnabled(can);
        item->setText(can ? caption + QStringLiteral(": ") + qtText(step) : caption);
    };
    const bool typing = Table1.isEditing() || panelEdits_.pending();
    const std::string typed = Table1.state() == lexicon::TableState::Insert ? "добавление записи" : "изменение записи";
    show("UndoMenuItem", QStringLiteral("Отменить"), typing || history_.canUndo(), typing ? typed : history_.undoName());
    show("RedoMenuItem", QStringLiteral("Повторить"), !typing && history_.canRedo(), history_.redoName());
    updateCaption();
}

} // namespace lexorama::app
