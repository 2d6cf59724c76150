// The main window's exports: the lexicon to LIST, DIC and TXT files, and the duplicates table
// to a delimited file, all through one save dialog.
#include "app/window/main_menu.h"
#include "app/window/main_window.h"
#include "app/conversion/path_bytes.h"
#include "app/prompts/prompts.h"
#include "common/busy_cursor.h"
#include "exchange/table_export.h"

#include <QAction>
#include <QFileInfo>

namespace lexorama::app {

using exchange::ExportFormat;

void MainWindow::wireExports()
{
    SaveDialog2.filter = QStringLiteral("Файлы txt|*.txt|Файлы csv|*.csv|Файлы list|*.lst|Файлы dic|*.dic|Все файлы|*.*");
    SaveDialog2.confirmOverwrite = true;
    connectMenuCommands({
        {"ListMenuItem", &MainWindow::ListMenuItemClick},
        {"ExportDicMenuItem", &MainWindow::ExportDicMenuItemClick},
        {"ExportCSVMenuItem", &MainWindow::ExportCSVMenuItemClick},
    });
}

void MainWindow::ListMenuItemClick()
{
    exportWithPreset(QStringLiteral("lst"), 3, ExportFormat::List);
}

void MainWindow::ExportDicMenuItemClick()
{
    exportWithPreset(QStringLiteral("dic"), 4, ExportFormat::Dic);
}

void MainWindow::ExportCSVMenuItemClick()
{
    exportTable(Table1, ExportFormat::Txt);
}

void MainWindow::ExportDoublesMenuItemClick()
{
    exportTable(DoubleTable, ExportFormat::Duplicates);
}

// The dialog proposes the lexicon's name with the export's extension and filter; afterwards it
// goes back to the first filter and its own default extension.
void MainWindow::exportWithPreset(const QString &extension, int filterIndex, ExportFormat format)
{
    const QString defaultSuffix = SaveDialog2.defaultSuffix;
    SaveDialog2.fileName = QFileInfo(SaveDialog1.fileName).completeBaseName() + QLatin1Char('.') + extension;
    SaveDialog2.filterIndex = filterIndex;
    SaveDialog2.defaultSuffix = extension;
    exportTable(Table1, format);
    SaveDialog2.defaultSuffix = defaultSuffix;
    SaveDialog2.filterIndex = 1;
}

void MainWindow::exportTable(const lexicon::RecordTable &table, ExportFormat format)
{
    if (&table == &Table1)
        storePendingEdits(); // what the grid and the panel show is what is written, as copy and move do
    if (SaveDialog2.directory.isEmpty())
        SaveDialog2.directory = SaveDialog1.directory; // the open lexicon's folder, not the program's
    const QString path = prompts_.saveFileName(SaveDialog2);
    if (path.isEmpty())
        return;
    SaveDialog2.directory = QFileInfo(path).absolutePath();
    SaveDialog2.fileName = QFileInfo(path).fileName();
    std::string error;
    {
        BusyCursor busy(feedback_);
        error = exchange::TableExport::writeFile(table, format, pathBytes(path));
    }
    prompts_.message(error.empty() ? QStringLiteral("Файл ") + path + QStringLiteral(" сохранен.")
                                   : QString::fromStdString(error));
}

} // namespace lexorama::app
