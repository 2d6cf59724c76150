// The usual keys of the File menu, the recent files and the window's memory of its place.
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/path_bytes.h"
#include "app/pending_splitter_sizes.h"
#include "common/window_placement.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <cstdlib>
#include <filesystem>

namespace lexorama::app {

namespace {

// Settings section under which every key of this file is read and written; restoreWindowMemory and
// storeWindowMemory must use the same one.
const char *const kWindow = "TForm1";
// Dynamic property set on a splitter once the user drags it; storeWindowMemory writes sizes only
// for splitters that carry it.
const char *const kMoved = "movedByUser";

ScreenRect screenRect(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The key comes from the splitter's object name, so a splitter named "MainSplitter" is stored
// under "MainSplitter.Sizes"; two splitters with one name would share a key.
std::string splitterProperty(const QSplitter *splitter)
{
    return splitter->objectName().toStdString() + ".Sizes";
}

} // namespace

void MainWindow::wireFileCommands()
{
    connectMenuCommands({
        {"SaveToLexiconFileMenuItem", &MainWindow::SaveToLexiconFileMenuItemClick},
        {"SaveAsMenuItem", &MainWindow::SaveAsMenuItemClick},
    });
    // RecentFilesMenu must be set before showRecentFiles, which clears and fills it.
    RecentFilesMenu = menu_->enable(QStringLiteral("RecentFilesMenuItem"))->menu();
    RecentFilesMenu->setObjectName(QStringLiteral("RecentFilesMenu"));
    showRecentFiles();
    // A splitter's sizes are kept once the user has moved it: one never shown has no sizes worth
    // keeping, and one restored but not moved keeps what the settings hold.
    for (QSplitter *splitter : findChildren<QSplitter *>())
        connect(splitter, &QSplitter::splitterMoved, splitter, [splitter] { splitter->setProperty(kMoved, true); });
}

void MainWindow::SaveToLexiconFileMenuItemClick()
{
    // A lexicon without a path yet is saved through the file dialog, which asks for one; the
    // status line reports only a successful write.
    if (lexiconPath_.empty()) {
        saveThroughDialog();
        return;
    }
    if (writeLexicon(lexiconPath_))
        showStatus(QStringLiteral("Файл ") + pathText(lexiconPath_) + QStringLiteral(" сохранен."));
}

void MainWindow::SaveAsMenuItemClick()
{
    saveThroughDialog();
}

void MainWindow::openRecentFile(const std::string &path)
{
    std::error_code error;
    // The error_code form does not throw: a missing, unreadable or non-regular path is dropped
    // from the list, and the menu is rebuilt before the message.
    if (!std::filesystem::is_regular_file(path, error)) {
        recentFiles_.remove(path);
        showRecentFiles();
        prompts_.message(QStringLiteral("Файл ") + pathText(path)
                         + QStringLiteral(" не найден. Он убран из списка последних файлов."));
        return;
    }
    // If the user declines to settle unsaved changes, the current lexicon stays open.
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
    // The menu is rebuilt from scratch each time, so numbering always follows the list's current
    // order.
    RecentFilesMenu->clear();
    int number = 0;
    for (const std::string &path : recentFiles_.paths()) {
        ++number;
        QString caption = pathText(path);
        // Doubling "&" keeps a name like "A&B" from becoming a keyboard accelerator.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = RecentFilesMenu->addAction(
            (number < 10 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("1&0 ")) + caption);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(number));
        // The path is captured by value, so the item opens the right file after the list changes.
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    RecentFilesMenu->menuAction()->setEnabled(!recentFiles_.paths().empty());
}

void MainWindow::restoreWindowMemory()
{
    recentFiles_ = RecentFiles(settings_.list(kWindow, "RecentFiles.Strings").value_or(std::vector<std::string>{}));
    showRecentFiles();
    // Missing or unparsable bounds leave the default geometry; placeWindow chooses the rectangle
    // from the saved one and the screens' available areas, with the saved rectangle as fallback
    // when there is no primary screen.
    if (const auto saved = parseRect(settings_.value(kWindow, "Bounds").value_or(""))) {
        std::vector<ScreenRect> screens;
        for (const QScreen *screen : QGuiApplication::screens())
            screens.push_back(screenRect(screen->availableGeometry()));
        const QScreen *primary = QGuiApplication::primaryScreen();
        const ScreenRect place = placeWindow(*saved, screens, primary ? screenRect(primary->availableGeometry()) : *saved);
        resize(place.width, place.height);
        move(place.x, place.y);
    }
    // Only the exact text "True" maximizes; a missing value compares unequal.
    if (settings_.value(kWindow, "Maximized") == "True")
        setWindowState(windowState() | Qt::WindowMaximized);
    for (QSplitter *splitter : findChildren<QSplitter *>()) {
        QList<int> sizes;
        for (const std::string &size : settings_.list(kWindow, splitterProperty(splitter)).value_or(std::vector<std::string>{}))
            sizes.append(std::atoi(size.c_str()));
        // Sizes are applied only when their count matches the splitter's widgets, so a stale entry
        // is ignored.
        if (sizes.size() == splitter->count())
            new PendingSplitterSizes(splitter, sizes);
    }
}

void MainWindow::storeWindowMemory()
{
    settings_.setList(kWindow, "RecentFiles.Strings", recentFiles_.paths());
    // A maximized window keeps the place it had before, where it goes back when made smaller.
    const bool maximized = isMaximized();
    // A window maximized on its first run still gets Bounds from normalGeometry, so that restoring
    // it later has a place.
    if (!maximized)
        settings_.setValue(kWindow, "Bounds", rectText({x(), y(), width(), height()}));
    else if (!settings_.value(kWindow, "Bounds"))
        settings_.setValue(kWindow, "Bounds", rectText(screenRect(normalGeometry())));
    settings_.setValue(kWindow, "Maximized", maximized ? "True" : "False");
    for (const QSplitter *splitter : findChildren<QSplitter *>()) {
        // Splitters never moved leave their stored sizes untouched.
        if (!splitter->property(kMoved).toBool())
            continue;
        std::vector<std::string> sizes;
        for (const int size : splitter->sizes())
            sizes.push_back(std::to_string(size));
        settings_.setList(kWindow, splitterProperty(splitter), sizes);
    }
}

} // namespace lexorama::app
