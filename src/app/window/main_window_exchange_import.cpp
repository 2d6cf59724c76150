// The main window's delimited-text import: "Импорт из файла TXT".
#include "app/window/main_menu.h"
#include "app/window/main_window.h"
#include "app/dialogs/text_import_dialog.h"
#include "lexicon/step_name.h"
#include "lexicon/undo_step.h"

#include <QAction>
#include <QFileInfo>

namespace lexorama::app {

// The import dialog is created once, with the window as its parent, and later imports reuse it; it
// also keeps importDirectory between them.
void MainWindow::wireExchangeImport()
{
    ImportForm = new TextImportDialog(prompts_, this);
    connect(menu_->enable(QStringLiteral("ImportTXTCSVMenuItem")), &QAction::triggered, this,
            &MainWindow::ImportTXTCSVMenuItemClick);
}

void MainWindow::ImportTXTCSVMenuItemClick()
{
    // The existing comment gives the reason; the command does nothing until that work ends.
    if (startingUp_)
        return; // the first activation's work is still running
    FileDialogSpec OpenDialogImport;
    OpenDialogImport.title = QStringLiteral("Импорт из txt-файла");
    OpenDialogImport.filter = QStringLiteral("Поддерживаемые файлы (txt, csv)|*txt; *.csv|Все файлы|*.*");
    // The last import's folder, else the lexicon's (the home folder before any).
    OpenDialogImport.directory =
        ImportForm->importDirectory.isEmpty() ? IvonaDicOpenDialog.directory : ImportForm->importDirectory;
    OpenDialogImport.mustExist = true;
    const QString path = prompts_.openFileName(OpenDialogImport);
    if (path.isEmpty())
        return;
    // The folder is remembered before loading, so a file that fails to load still sets where the
    // next import opens.
    ImportForm->importDirectory = QFileInfo(path).absolutePath();
    bool loaded = false;
    {
        // The file is loaded into Table1 with after-scroll handling paused; it is not loaded when
        // the read fails.
        const lexicon::AfterScrollPause paused(Table1);
        loaded = ImportForm->CSVDocImport(path, Table1);
    }
    if (!loaded)
        return;
    {
        // The undo step covers the whole dialog, and its name gets the number of imported records
        // once that count is known.
        lexicon::UndoStep step(history_, "импорт");
        prompts_.runDialog(*ImportForm);
        step.rename(lexicon::stepName("импорт", ImportForm->counts().imported));
    }
    showStatus(QString::fromStdString(exchange::importStatusText(ImportForm->counts())));
}

} // namespace lexorama::app
