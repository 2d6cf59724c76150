// The main window's settings commands: the user's rule files, the active dictionaries chosen
// from the dictionaries folder, and the active dictionaries loaded from a list file.
#include "app/dialogs/dictionary_list_dialog.h"
#include "app/widgets/edit_panel.h"
#include "app/window/main_menu.h"
#include "app/window/main_window.h"
#include "app/dialogs/options_dialog.h"
#include "app/conversion/path_bytes.h"
#include "app/prompts/prompts.h"
#include "common/user_files.h"
#include "index/dictionary_list_file.h"
#include "phonetics/alphabet_table.h"
#include "phonetics/phonetics_user_files.h"
#include "wordforms/word_forms_module.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

namespace lexorama::app {

namespace {

// The PLS files of a folder (not of its subfolders) by name.
QStringList plsFilesOf(const QString &folder)
{
    QStringList paths;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.pls")}, QDir::Files,
                                                           QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files)
        paths << file.absoluteFilePath();
    return paths;
}

} // namespace

void MainWindow::wireOptions()
{
    OptionsForm = new OptionsDialog(prompts_, this);
    DualListDialog1 = new DictionaryListDialog(prompts_, this);
    connectMenuCommands({
        {"UserOptionsMenuItem", &MainWindow::UserOptionsMenuItemClick},
        {"LoadListPLSMenuItem", &MainWindow::LoadListPLSMenuItemClick},
        {"IvonaOptionMenuItem", &MainWindow::IvonaOptionMenuItemClick},
    });
}

void MainWindow::UserOptionsMenuItemClick()
{
    if (!prompts_.runDialog(*OptionsForm))
        return;
    const bool use = OptionsForm->useUserFiles();
    for (const auto &[key, fileName] : OptionsForm->userFiles())
        setUserFile(UserFiles, key, use ? pathBytes(fileName) : std::string());
    if (use)
        LoadUserOptions();
    else
        restoreBuiltInRules();
}

// The built-in transcription rules, fix list, phoneme alphabet and word-form generator rules.
void MainWindow::restoreBuiltInRules()
{
    phonetics::resetPhoneticsUserFiles(transcriber_, alphabet_);
    wordForms_.LoadSclon();
    phonetics::fillAlphabetTable(alphabet_, Table2);
    Panel4->PhonemesToggleBox->setEnabled(transcriber_.toggleEnabled());
}

// Where files about the dictionaries are looked for first: their folder, else the home folder.
QString MainWindow::dictionaryFilesFolder() const
{
    return SelectDicDirectoryDialogFileName.isEmpty() ? QDir::homePath() : SelectDicDirectoryDialogFileName;
}

void MainWindow::LoadListPLSMenuItemClick()
{
    const QString path = prompts_.openFileName({QStringLiteral("Загрузить список PLS-словарей"),
                                                QStringLiteral("Список словарей PLS|*.lst;*.cfg|Все файлы|*.*"),
                                                dictionaryFilesFolder(), QString(), false, true});
    if (path.isEmpty())
        return;
    index::DictionaryListFile::ReadResult read = index::DictionaryListFile::read(pathBytes(path));
    if (!read.ok()) {
        prompts_.failure(pathText(read.error));
        return;
    }
    List2 = std::move(read.paths);
    indexBuilt_ = false; // nothing uses the index of the old list
    IndexDicMenuItemClick();
}

void MainWindow::IvonaOptionMenuItemClick()
{
    DualListDialog1->setActive(pathTexts(List2));
    const QString remembered = SelectDicDirectoryDialogFileName;
    const QString folder = prompts_.existingDirectory(QStringLiteral("Словари IVONA TTS: ") + remembered, remembered);
    if (folder.isEmpty())
        return;
    SelectDicDirectoryDialogFileName = folder;
    DualListDialog1->setAvailable(plsFilesOf(folder));
    if (prompts_.runDialog(*DualListDialog1)) {
        List2 = pathBytes(DualListDialog1->active());
        return;
    }
    DualListDialog1->setActive(pathTexts(List2));
    SelectDicDirectoryDialogFileName = remembered;
}

} // namespace lexorama::app
