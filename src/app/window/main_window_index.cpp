// The main window's dictionary index: building it from the active dictionaries, saving and
// loading "IndexPLS.ind", the start-up load, and the lookups of the reading commands.
#include "app/window/main_menu.h"
#include "app/window/main_window.h"

#include "app/conversion/path_bytes.h"
#include "app/prompts/prompts.h"
#include "common/busy_cursor.h"
#include "common/elapsed_text.h"
#include "index/index_builder.h"
#include "index/index_file.h"

#include <QAction>
#include <chrono>
#include <filesystem>

namespace lexorama::app {

namespace {

using Clock = std::chrono::steady_clock;

// Measures with steady_clock, so a change of the system clock during a save or load cannot skew
// the time shown, and passes the difference to elapsedText for its wording.
QString elapsedSince(Clock::time_point start)
{
    return QString::fromStdString(elapsedText(Clock::now() - start));
}

} // namespace

void MainWindow::wireIndex()
{
    // Each pair ties the menu action with that object name to the handler beside it.
    connectMenuCommands({
        {"IndexDicMenuItem", &MainWindow::IndexDicMenuItemClick},
        {"SaveIndexMenuItem", &MainWindow::SaveIndexMenuItemClick},
        {"LoadIndexMenuItem", &MainWindow::LoadIndexMenuItemClick},
    });
    // Only the flag is cleared: index_ stays open, and the next lookUpInDictionaries sees
    // indexBuilt_ false and builds the index again.
    tts_.setIndexInvalidator([this] { indexBuilt_ = false; }); // a new engine: the index is built anew
    // The reading commands reach the dictionaries only through this lambda, so a lookup can start
    // a full indexing run and its prompts.
    readingCommands_->setIndexLookup([this](std::string_view word) { return lookUpInDictionaries(word); });
}

std::string MainWindow::indexFilePath() const
{
    // The index file sits in the settings file's folder. For example, settings at /a/b/x.ini give
    // /a/b/ followed by kFileName.
    return (std::filesystem::path(settingsPath_).parent_path() / index::IndexFile::kFileName).string();
}

void MainWindow::IndexDicMenuItemClick()
{
    // With no active dictionaries, the choice dialog opens first. If the user leaves it without
    // choosing, the list is still empty and the check below reports it.
    if (List2.empty())
        IvonaOptionMenuItemClick();
    if (List2.empty()) {
        prompts_.message(QStringLiteral("Укажите в настройках программы активные словари для IVONA TTS."));
        return;
    }
    // Run in a lambda so the busy cursor ends before the result is handled. The folder recorded is
    // the one the active dictionaries were chosen from.
    index::IndexBuilder::Result built = [&] {
        const BusyCursor busy(feedback_);
        dictionariesFolder_ = pathBytes(SelectDicDirectoryDialogFileName);
        return index::IndexBuilder::build(List2, feedback_);
    }();
    if (built.cancelled) { // the index in memory stays as it was
        showStatus(QStringLiteral("Индексация прервана."));
        return;
    }
    // The status text is taken from built before its index is moved out, so this order must stay.
    const QString done = QString::fromStdString(index::IndexBuilder::finishedStatus(built));
    index_ = std::move(built.index);
    indexBuilt_ = true;
    showStatus(done);
}

void MainWindow::SaveIndexMenuItemClick()
{
    // Both checks are needed because the engine's invalidator can leave an open index that is no
    // longer counted as built.
    if (!indexBuilt_ || !index_.isOpen()) {
        prompts_.message(QStringLiteral("Проиндексируйте словари."));
        return;
    }
    const auto start = Clock::now();
    showStatus(QStringLiteral("Cохранение. Ждите...")); // the Latin C is the program's own
    // Lets the status text paint before the save blocks the event loop.
    feedback_.processEvents();
    std::string problem;
    {
        const BusyCursor busy(feedback_);
        problem = index::IndexFile::save(index_.table(), indexFilePath());
    }
    // A non-empty problem text means the save failed; the status is cleared so no waiting message
    // stays behind.
    if (!problem.empty()) {
        showStatus(QString());
        prompts_.failure(QString::fromStdString(problem));
        return;
    }
    showStatus(QStringLiteral("Индекс сохранен. Время обработки: ") + elapsedSince(start));
}

void MainWindow::LoadIndexMenuItemClick()
{
    LoadingIndexPLS(false);
}

// Returns true only when a table was loaded and opened. silent hides the status texts, but a load
// failure is still shown as a failure message.
bool MainWindow::LoadingIndexPLS(bool silent)
{
    const std::string path = indexFilePath();
    std::error_code error;
    // The error_code overload makes a filesystem error count as a missing file instead of
    // throwing.
    if (!std::filesystem::exists(path, error)) {
        if (!silent)
            prompts_.failure(QStringLiteral("Не найден файл IndexPLS.ind"));
        return false;
    }
    // The old index is dropped before loading, so a failed load leaves the window with no index
    // rather than a stale one.
    index_.close();
    indexBuilt_ = false;
    const auto start = Clock::now();
    if (!silent)
        showStatus(QStringLiteral("Загрузка. Ждите..."));
    feedback_.processEvents();
    const BusyCursor busy(feedback_);
    index::Dbf7Table::ReadResult loaded = index::IndexFile::load(path);
    if (!loaded.ok()) {
        if (!silent)
            showStatus(QString());
        // The window goes on without an index.
        prompts_.failure(QStringLiteral("Не удалось загрузить индекс словарей. ") + QString::fromStdString(loaded.error));
        return false;
    }
    index_.open(std::move(*loaded.table));
    indexBuilt_ = true;
    if (!silent)
        showStatus(QStringLiteral("Индекс загружен. Время загрузки: ") + elapsedSince(start) +
                   QStringLiteral(". Записей: %1").arg(index_.rowCount()));
    return true;
}

// Start-up uses a saved index silently if one exists. Otherwise it builds and saves one, and both
// steps may prompt; after a cancelled build, the save only reports that the dictionaries must be
// indexed.
void MainWindow::loadDictionariesAtStartUp()
{
    std::error_code error;
    if (std::filesystem::exists(indexFilePath(), error)) {
        LoadingIndexPLS(true);
        return;
    }
    IndexDicMenuItemClick();
    SaveIndexMenuItemClick();
}

void MainWindow::DBFMemoryErase()
{
    index_.close();
}

// Builds the index on first use. If that build is cancelled or finds nothing, phonemeOf answers
// from whatever index_ holds.
std::optional<std::string> MainWindow::lookUpInDictionaries(std::string_view word)
{
    if (List2.empty()) // no dictionaries to look in: the word is read as written
        return std::nullopt;
    if (!indexBuilt_)
        IndexDicMenuItemClick();
    return index_.phonemeOf(word); // a closed index holds no word: the word is read as written
}

} // namespace lexorama::app
