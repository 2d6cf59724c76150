// The main window's transfers between PLS files: copying or moving lexicon records into another
// PLS file and importing one into the lexicon.
#include "app/widgets/lexicon_table_model.h"
#include "app/window/main_menu.h"
#include "app/window/main_window.h"
#include "app/conversion/path_bytes.h"
#include "app/conversion/qt_text.h"
#include "app/prompts/prompts.h"
#include "exchange/pls_transfer.h"
#include "lexicon/undo_step.h"

#include <QAction>
#include <QFileInfo>
#include <cstdint>

namespace lexorama::app {

namespace {

using exchange::PlsTransfer;
using exchange::TransferResult;
using exchange::TransferScope;

} // namespace

void MainWindow::wireExchangeTransfer()
{
    connectMenuCommands({
        {"ImportPLSMenuItem", &MainWindow::ImportPLSMenuItemClick},
        {"CopyToPLSMenuItem", &MainWindow::CopyToPLSMenuItemClick},
        {"MoveToPLSMenuItem", &MainWindow::MoveToPLSMenuItemClick},
    });
}

// CopyToPLSDialog: existing files are merged into, so choosing one asks nothing. Until a target
// has been chosen it opens in the folder of the open lexicon.
QString MainWindow::chooseTransferTarget(const QString &title)
{
    showLexiconPage();
    const QString directory =
        CopyToPLSDialog.directory.isEmpty() ? IvonaDicOpenDialog.directory : CopyToPLSDialog.directory;
    const QString path = prompts_.saveFileName({title, QStringLiteral("Файлы PLS|*.pls|Все файлы|*.*"), directory,
                                                CopyToPLSDialog.fileName, false, false});
    if (!path.isEmpty())
        CopyToPLSDialog = {QFileInfo(path).absolutePath(), QFileInfo(path).fileName()};
    return path;
}

// With nothing marked, the command takes every record shown once the user agrees.
std::optional<TransferScope> MainWindow::transferScope(const QString &question)
{
    storePendingEdits(); // what the panel and the grid show is what goes over
    if (!Table1.marks().empty())
        return TransferScope::Marked;
    showStatus(QStringLiteral("Найдено записей: ") + QString::number(Table1.storedCount()));
    feedback_.processEvents();
    if (!prompts_.question(QString(), question))
        return std::nullopt;
    return TransferScope::AllShown;
}

void MainWindow::CopyToPLSMenuItemClick()
{
    const QString path = chooseTransferTarget(QStringLiteral("Копирование записей в файл"));
    if (path.isEmpty())
        return;
    const std::optional<TransferScope> scope = transferScope(QStringLiteral("Копировать все записи?"));
    if (!scope)
        return;
    const TransferResult result = PlsTransfer::copyTo(Table1, TempTable, pathBytes(path), *scope, feedback_, lexiconPath_);
    if (!result.ok())
        feedback_.failure(result.error);
}

void MainWindow::MoveToPLSMenuItemClick()
{
    const QString path = chooseTransferTarget(QStringLiteral("Перемещение записей в файл"));
    if (path.isEmpty())
        return;
    const std::optional<TransferScope> scope = transferScope(QStringLiteral("Переместить все записи?"));
    if (!scope) {
        showStatus(QString());
        return;
    }
    const std::uint64_t before = history_.stateId();
    TransferResult result;
    {
        const lexicon::UndoStep step(history_, "перемещение записей в файл " + QFileInfo(path).fileName().toStdString());
        result = PlsTransfer::moveTo(Table1, TempTable, pathBytes(path), *scope, feedback_, lexiconPath_);
    }
    DataSource1->marksChanged();
    if (!result.ok()) {
        showStatus(QString());
        feedback_.failure(result.error);
        return;
    }
    movesOnDisk_.push_back({before, history_.stateId(), std::move(result.change)});
}

// Undoing a move takes the records out of the target again, redoing it writes them there again:
// only when the target still holds what the move (or its undo) left there, else nothing is
// stepped and the user is told why. False when the step must not be taken.
bool MainWindow::stepMoveOnDisk(bool back)
{
    const std::uint64_t state = history_.stateId();
    for (const MoveOnDisk &move : movesOnDisk_) {
        if ((back ? move.after : move.before) != state)
            continue;
        const std::string problem = back ? PlsTransfer::takeBack(move.change) : PlsTransfer::putAgain(move.change);
        if (problem.empty())
            return true;
        prompts_.failure(qtText(problem));
        return false;
    }
    return true;
}

// A move the history can no longer undo or redo (its steps dropped, or a new change made after
// its undo) lets go of the target's bytes it kept.
void MainWindow::forgetUnreachableMoves()
{
    std::erase_if(movesOnDisk_, [this](const MoveOnDisk &move) {
        return !history_.canReach(move.before) || !history_.canReach(move.after);
    });
}

void MainWindow::ImportPLSMenuItemClick()
{
    const QString path = prompts_.openFileName({QStringLiteral("Открыть словарь PLS"),
                                                QStringLiteral("Файлы PLS|*.pls|Файлы XML|*.xml|Все файлы|*.*"),
                                                IvonaDicOpenDialog.directory, IvonaDicOpenDialog.fileName, false, true});
    if (path.isEmpty())
        return;
    const lexicon::UndoStep step(history_, "импорт из файла " + QFileInfo(path).fileName().toStdString());
    lexicon::PlsReader::Result read = PlsTransfer::readForImport(pathBytes(path), feedback_);
    if (read.ok())
        offerIpaConversion(read);
    PlsTransfer::importRead(Table1, std::move(read), feedback_);
}

} // namespace lexorama::app
