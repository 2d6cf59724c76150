// Crash safety: a lexicon with unsaved changes is copied to a recovery file beside the settings
// every half minute; the next start after a crash offers to bring the changes back.
#include "app/window/main_window.h"
#include "app/conversion/path_bytes.h"
#include "app/conversion/qt_text.h"

#include <QTimer>
#include <filesystem>
#include <limits>

namespace lexorama::app {

namespace {

constexpr std::chrono::seconds kRecoveryInterval{30};

// The settings file's name with the extension ".recovery", in its folder.
std::string recoveryPathBeside(const std::string &settingsPath)
{
    return std::filesystem::path(settingsPath).replace_extension(".recovery").string();
}

} // namespace

void MainWindow::wireRecovery()
{
    recovery_ = lexicon::RecoveryFile(recoveryPathBeside(settingsPath_));
    recoveryTimer_ = new QTimer(this);
    connect(recoveryTimer_, &QTimer::timeout, this, &MainWindow::saveRecovery);
    setRecoveryInterval(kRecoveryInterval);
}

void MainWindow::setRecoveryInterval(std::chrono::milliseconds interval)
{
    recoveryTimer_->start(interval);
}

void MainWindow::saveRecovery()
{
    if (!unsavedChanges()) {
        discardRecovery();
        return;
    }
    // A bulk command that lets events run holds the table half done; the next turn copies it.
    if (Table1.controlsDisabled() || recoveredChangeCount_ == Table1.changeCount())
        return;
    if (const std::string error = recovery_.save(Table1, lexiconPath_); !error.empty()) {
        showStatus(qtText(error));
        return;
    }
    recoveredChangeCount_ = Table1.changeCount();
}

void MainWindow::discardRecovery()
{
    recovery_.remove();
    recoveredChangeCount_.reset();
}

void MainWindow::offerRecovery()
{
    if (!recovery_.exists())
        return;
    lexicon::RecoveryFile::Contents contents = recovery_.load();
    if (!contents.lexicon.ok()) {
        prompts_.failure(qtText(contents.lexicon.error)); // the file stays for the user to look at
        return;
    }
    const QString path = pathText(contents.lexiconPath);
    const QString where = path.isEmpty() ? QStringLiteral("новом словаре") : QStringLiteral("словаре ") + path;
    if (!prompts_.question(applicationTitle(), QStringLiteral("Программа была завершена аварийно. В ") + where
                               + QStringLiteral(" остались несохраненные изменения. Восстановить их?"))) {
        discardRecovery();
        return;
    }
    showLexicon(path, contents.lexiconPath, std::move(contents.lexicon));
    // The records are not what the lexicon's file holds, whatever is done to them later.
    savedStateId_ = std::numeric_limits<std::uint64_t>::max();
    recoveredChangeCount_ = Table1.changeCount();
    updateCaption();
}

} // namespace lexorama::app
