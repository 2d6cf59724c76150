// The "Файл" menu: open, save, new lexicons, exit and the recent files.
#include "app/conversion/path_bytes.h"
#include "app/conversion/qt_text.h"
#include "app/widgets/close_up_combo_box.h"
#include "app/widgets/lexicon_grid.h"
#include "app/window/main_menu.h"
#include "app/window/main_window.h"
#include "common/busy_cursor.h"
#include "lexicon/history_break.h"
#include "lexicon/pls_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

namespace lexorama::app {

namespace {

// Dialog filters are written as pairs of a label and a pattern separated by "|".
const QString kPlsFilter = QStringLiteral("Файлы PLS|*.pls|Все файлы|*.*");
const QString kOpenFilter = QStringLiteral("Файлы PLS|*.pls|Файлы XML|*.xml|Все файлы|*.*");

} // namespace

void MainWindow::wireFileCommands()
{
    connectMenuCommands({
        {"NewFileOnDiskMenuItem", &MainWindow::NewFileOnDiskMenuItemClick},
        {"NewFileMenuItem", &MainWindow::NewFileMenuItemClick},
        {"OpenFileMenuItem", &MainWindow::OpenFileMenuItemClick},
        {"SaveFileWithBOMMenuItem", &MainWindow::SaveFileWithBOMMenuItemClick},
        {"SaveFileMenuItem", &MainWindow::SaveFileMenuItemClick},
        {"ExitMenuItem", &MainWindow::ExitMenuItemClick},
        {"SaveToLexiconFileMenuItem", &MainWindow::SaveToLexiconFileMenuItemClick},
        {"SaveAsMenuItem", &MainWindow::SaveAsMenuItemClick},
    });
    // The submenu of the recent-files action becomes RecentFilesMenu and gets an object name so it
    // can be found by name.
    RecentFilesMenu = menu_->enable(QStringLiteral("RecentFilesMenuItem"))->menu();
    RecentFilesMenu->setObjectName(QStringLiteral("RecentFilesMenu"));
    showRecentFiles();
}

QString MainWindow::newLexiconName()
{
    return QStringLiteral("Newfile.pls");
}

// A lexicon that has never been saved has no file, so it goes through the save dialog instead.
void MainWindow::SaveToLexiconFileMenuItemClick()
{
    if (lexiconPath_.empty()) {
        saveThroughDialog();
        return;
    }
    saveLexicon(lexiconPath_);
}

void MainWindow::SaveAsMenuItemClick()
{
    saveThroughDialog();
}

void MainWindow::openRecentFile(const std::string &path)
{
    std::error_code error;
    // The error_code overload reports failure without throwing; a path that is missing or not a
    // regular file is dropped from the list, and the menu is rebuilt before the message.
    if (!std::filesystem::is_regular_file(path, error)) {
        recentFiles_.remove(path);
        showRecentFiles();
        prompts_.failure(QStringLiteral("Файл ") + pathText(path)
                         + QStringLiteral(" не найден. Он убран из списка последних файлов."));
        return;
    }
    // The file is opened only after the unsaved changes have been saved or discarded.
    if (settleUnsavedChanges())
        openLexicon(pathText(path));
}

void MainWindow::rememberRecentFile(const std::string &path)
{
    recentFiles_.add(path);
    showRecentFiles();
}

void MainWindow::showRecentFiles()
{
    // The menu is rebuilt from scratch on every change to the list.
    RecentFilesMenu->clear();
    int number = 0;
    for (const std::string &path : recentFiles_.paths()) {
        ++number;
        QString caption = pathText(path);
        // A literal "&" has to be doubled, or the menu would take it as a keyboard accelerator
        // marker.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = RecentFilesMenu->addAction(
            (number < 10 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("1&0 ")) + caption);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(number));
        // The lambda holds its own copy of path, so the item opens that path even after the list
        // changes.
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    // The submenu is disabled when the list is empty.
    RecentFilesMenu->menuAction()->setEnabled(!recentFiles_.paths().empty());
}

void MainWindow::emptyLexiconTables()
{
    // All four tables and the phoneme edit are emptied, so no rows from the previous lexicon are
    // left in any view.
    SortToggleBox1->setChecked(false); // a new lexicon comes in the order of its file
    Table1.emptyTable();
    CurrentRecordTable.emptyTable();
    TempTable.emptyTable();
    DoubleTable.emptyTable();
    DoublePhonemeEdit->clear();
}

void MainWindow::showLexiconPage()
{
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl1Change();
}

void MainWindow::OpenFileMenuItemClick()
{
    if (!settleUnsavedChanges())
        return;
    const QString path = prompts_.openFileName({QStringLiteral("Открыть словарь PLS"), kOpenFilter,
                                                IvonaDicOpenDialog.directory, IvonaDicOpenDialog.fileName, false, true});
    if (!path.isEmpty())
        openLexicon(path);
}

// The file is read under a busy cursor. A failed read changes nothing, as the existing comment
// says; a successful one gets the X-SAMPA offer before it is shown, then goes into the recent list
// and discards the recovery data.
void MainWindow::openLexicon(const QString &path)
{
    const std::string bytes = pathBytes(path);
    lexicon::PlsReader::Result read = [&] {
        const BusyCursor busy(feedback_);
        return lexicon::PlsReader::readFile(bytes);
    }();
    if (!read.ok()) {
        prompts_.failure(qtText(read.error)); // the open lexicon stays, with its name and places
        return;
    }
    offerIpaConversion(read);
    showLexicon(path, bytes, std::move(read));
    rememberRecentFile(bytes);
    discardRecovery();
}

// A lexicon read from path (bytes: its path bytes; both empty for a lexicon never saved) replaces
// the open one.
void MainWindow::showLexicon(const QString &filePath, const std::string &bytes, lexicon::PlsReader::Result &&read)
{
    // A lexicon with no path is shown under the new-lexicon name.
    const QString path = filePath.isEmpty() ? newLexiconName() : filePath;
    const QFileInfo file(path);
    // Both the open and the save dialogs now point at this file's folder and name.
    IvonaDicOpenDialog = {file.absolutePath(), file.fileName()};
    SaveDialog1 = {file.absolutePath(), file.fileName()};
    PageControl1->setTabText(0, file.fileName());
    lexiconPath_ = bytes;
    showFileCaption(path);
    emptyLexiconTables();

    {
        const BusyCursor busy(feedback_);
        showStatus(QStringLiteral("Обработка файла ") + path);
        feedback_.processEvents();
        showLexiconPage();
        {
            // The load runs with after-scroll handling paused and a HistoryBreak on history_; both
            // end before Table1.first(), so the after-scroll handling runs once, on the first
            // record.
            lexicon::AfterScrollPause pause(Table1);
            const lexicon::HistoryBreak loading(history_);
            Table1.clearFilter();
            // Index 0 is the selector item that applies no filter.
            WordsComboBoxEx1->setCurrentIndex(0);
            lexicon::appendPls(Table1, std::move(read), feedback_);
        }
        Table1.first();
    }
    // The state after loading counts as the saved state.
    savedStateId_ = history_.stateId();
    updateCaption();
    showRecordCount();
    DBGrid1->autoSizeColumns();
}

Prompts::Reply MainWindow::askSaveChanges()
{
    return prompts_.questionWithCancel(applicationTitle(),
                                       QStringLiteral("Сохранить изменения в ") + lexiconFileName() + QLatin1Char('?'));
}

// Before the open lexicon is given up: true when the work may go on.
bool MainWindow::settleUnsavedChanges()
{
    if (!unsavedChanges())
        return true;
    // Yes returns the save's result, so a failed or cancelled save stops the caller; No carries on
    // without saving; Cancel returns false.
    switch (askSaveChanges()) {
    case Prompts::Reply::Yes:
        return lexiconPath_.empty() ? saveThroughDialog() : saveLexicon(lexiconPath_);
    case Prompts::Reply::No:
        return true;
    case Prompts::Reply::Cancel:
        break;
    }
    return false;
}

QString MainWindow::lexiconFileName() const
{
    return lexiconPath_.empty() ? newLexiconName() : QFileInfo(pathText(lexiconPath_)).fileName();
}

// Typed values and a record the navigator is inserting or editing go into the lexicon first.
void MainWindow::storePendingEdits()
{
    // Panel values are stored first; a record the navigator is still inserting or editing is then
    // posted, and the panel is told it has been filled.
    panelEdits_.store();
    if (Table1.isEditing()) {
        Table1.post();
        panelEdits_.filled();
    }
}

void MainWindow::SaveFileWithBOMMenuItemClick()
{
    // writeLexicon has already made the chosen path the lexicon's path, so the message names the
    // new file.
    if (saveThroughDialog())
        prompts_.message(QStringLiteral("Файл ") + pathText(lexiconPath_) + QStringLiteral(" сохранен."));
}

bool MainWindow::saveThroughDialog()
{
    const QString path = prompts_.saveFileName({QString(), kPlsFilter, SaveDialog1.directory, SaveDialog1.fileName, true, false});
    if (path.isEmpty())
        return false;
    // The chosen folder and name are remembered even when the save that follows fails.
    SaveDialog1 = {QFileInfo(path).absolutePath(), QFileInfo(path).fileName()};
    return saveLexicon(pathBytes(path));
}

bool MainWindow::saveLexicon(const std::string &path)
{
    if (!writeLexicon(path)) {
        showStatus(QStringLiteral("Файл ") + pathText(path) + QStringLiteral(" не сохранен."));
        return false;
    }
    showStatus(QStringLiteral("Файл ") + pathText(path) + QStringLiteral(" сохранен."));
    return true;
}

// Saves the lexicon to path, which becomes its file.
bool MainWindow::writeLexicon(const std::string &path)
{
    // Only a successful write changes the lexicon's path, its saved state, its caption, its tab,
    // the recent list and the recovery data.
    storePendingEdits();
    bool saved = false;
    {
        lexicon::AfterScrollPause pause(Table1);
        saved = lexicon::SaveWholeFilePLS(Table1, path, false, feedback_);
    }
    if (!saved)
        return false;
    lexiconPath_ = path;
    savedStateId_ = history_.stateId();
    showFileCaption(pathText(path));
    PageControl1->setTabText(0, QFileInfo(pathText(path)).fileName());
    rememberRecentFile(path);
    discardRecovery();
    return true;
}

// Writes with SaveFilePLS and the flag true. Unlike saveThroughDialog, it leaves lexiconPath_, the
// saved state and the recent list as they were.
void MainWindow::SaveFileMenuItemClick()
{
    const QString path = prompts_.saveFileName({QString(), kPlsFilter, SaveDialog1.directory, SaveDialog1.fileName, true, false});
    if (path.isEmpty())
        return;
    storePendingEdits();
    if (lexicon::SaveFilePLS(Table1, pathBytes(path), true, feedback_))
        prompts_.message(QStringLiteral("Файл ") + path + QStringLiteral(" сохранен."));
}

// Starts an empty lexicon in memory with no file; the first save goes through the dialog because
// lexiconPath_ is empty.
void MainWindow::NewFileMenuItemClick()
{
    if (!settleUnsavedChanges())
        return;
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl1->setTabText(0, newLexiconName());
    IvonaDicOpenDialog.fileName = newLexiconName();
    SaveDialog1.fileName = newLexiconName();
    emptyLexiconTables();
    lexiconPath_.clear();
    savedStateId_ = history_.stateId();
    discardRecovery();
    showFileCaption(newLexiconName());
    showStatus(QString());
    Table1.clearFilter();
    WordsComboBoxEx1->setCurrentIndex(0);
    showLexiconPage();
    FindLabeledEdit->clear();
}

void MainWindow::NewFileOnDiskMenuItemClick()
{
    QString chosen = prompts_.saveFileName({QStringLiteral("Создать новый файл"), kPlsFilter,
                                            SaveDialog1.directory, QString(), false, false});
    if (chosen.isEmpty())
        return;
    // A name with no extension gets one, so "words" becomes "words.pls".
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".pls");
    const std::string path = pathBytes(chosen);
    std::error_code error;
    // The error_code overload does not throw. Only a name that does not exist yet is created, and
    // the new file is not opened.
    if (std::filesystem::exists(path, error)) {
        prompts_.failure(QStringLiteral("Файл с таким именем уже существует"));
        return;
    }
    lexicon::CreateNewPLS(path, feedback_);
}

void MainWindow::ExitMenuItemClick()
{
    close();
}

} // namespace lexorama::app
