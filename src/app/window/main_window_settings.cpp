// The window's stored settings: its switches, lists and dialog places, the recent files and its
// place on the screen, read when it is made and written when it closes.
#include "app/dialogs/options_dialog.h"
#include "app/conversion/qt_text.h"
#include "app/widgets/edit_panel.h"
#include "app/window/main_menu.h"
#include "app/window/main_window.h"
#include "app/window/pending_splitter_sizes.h"
#include "common/window_placement.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <cstdlib>

namespace lexorama::app {

namespace {

// kWindow is the settings section for every value of this window. kMoved is the dynamic property
// that marks a splitter the user has dragged.
const char *const kWindow = "TForm1";
const char *const kMoved = "movedByUser";

ScreenRect screenRect(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

std::string splitterProperty(const QSplitter *splitter)
{
    // Two splitters with the same object name would share one settings key.
    return splitter->objectName().toStdString() + ".Sizes";
}

} // namespace

// The property is set on the splitter itself and read back by storeWindowMemory. Splitters made
// after this call get no connection.
void MainWindow::wireWindowMemory()
{
    // A splitter's sizes are kept once the user has moved it: one never shown has no sizes worth
    // keeping, and one restored but not moved keeps what the settings hold.
    for (QSplitter *splitter : findChildren<QSplitter *>())
        connect(splitter, &QSplitter::splitterMoved, splitter, [splitter] { splitter->setProperty(kMoved, true); });
}

void MainWindow::RestoreProperties()
{
    // A load problem only shows in the status; every value below then falls back to its default.
    if (const std::string problem = settings_.load(settingsPath_); !problem.empty())
        showStatus(QString::fromStdString(problem));
    const auto flag = [this](const char *property) {
        // Only the exact text "True" turns a switch on; a missing value reads as off.
        return settings_.value(kWindow, property).value_or("False") == "True";
    };
    menu_->action(QStringLiteral("AutoloadDicMenuItem"))->setChecked(flag("AutoloadDicMenuItem.Checked"));
    Panel4->EditingCheckBox->setChecked(flag("EditingCheckBox.Checked"));
    List2 = settings_.list(kWindow, "List2.Strings").value_or(std::vector<std::string>{});
    UserFiles = settings_.list(kWindow, "UserFiles.Strings").value_or(std::vector<std::string>{});
    SelectDicDirectoryDialogFileName = qtText(settings_.value(kWindow, "SelectDicDirectoryDialog.FileName").value_or(""));
    // A stored value that is not a number gives 0 through toInt.
    ComboBox1ItemIndex = QString::fromStdString(settings_.value(kWindow, "ComboBox1.ItemIndex").value_or("0")).toInt();
    checkEngine_ = qtText(settings_.value(kWindow, "CheckEngine").value_or(""));
    // The options dialog reads its own values from the same loaded settings.
    OptionsForm->RestoreProperties(settings_);
    restoreWindowMemory();
}

void MainWindow::StoreProperties()
{
    const auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
    settings_.setValue(kWindow, "AutoloadDicMenuItem.Checked",
                       flag(menu_->action(QStringLiteral("AutoloadDicMenuItem"))->isChecked()));
    settings_.setValue(kWindow, "EditingCheckBox.Checked", flag(Panel4->EditingCheckBox->isChecked()));
    settings_.setValue(kWindow, "ComboBox1.ItemIndex", std::to_string(Panel4->ComboBox1->currentIndex()));
    settings_.setList(kWindow, "List2.Strings", List2);
    settings_.setList(kWindow, "UserFiles.Strings", UserFiles);
    settings_.setValue(kWindow, "SelectDicDirectoryDialog.FileName", SelectDicDirectoryDialogFileName.toStdString());
    settings_.setValue(kWindow, "CheckEngine", checkEngine_.toStdString());
    OptionsForm->StoreProperties(settings_);
    storeWindowMemory();
    // The values are written into settings_ first and saved in one step; a save problem is shown
    // as a failure.
    if (const std::string problem = settings_.save(settingsPath_); !problem.empty())
        prompts_.failure(QString::fromStdString(problem));
}

void MainWindow::restoreWindowMemory()
{
    recentFiles_ = RecentFiles(settings_.list(kWindow, "RecentFiles.Strings").value_or(std::vector<std::string>{}));
    showRecentFiles();
    // placeWindow fits the saved rectangle to the screens now present. If there is no primary
    // screen, the saved rectangle is its fallback.
    if (const auto saved = parseRect(settings_.value(kWindow, "Bounds").value_or(""))) {
        std::vector<ScreenRect> screens;
        for (const QScreen *screen : QGuiApplication::screens())
            screens.push_back(screenRect(screen->availableGeometry()));
        const QScreen *primary = QGuiApplication::primaryScreen();
        const ScreenRect place = placeWindow(*saved, screens, primary ? screenRect(primary->availableGeometry()) : *saved);
        resize(place.width, place.height);
        move(place.x, place.y);
    }
    // A missing value compares unequal to "True", so the window is then not maximized.
    if (settings_.value(kWindow, "Maximized") == "True")
        setWindowState(windowState() | Qt::WindowMaximized);
    // Saved sizes are applied only when their number matches the splitter's panes: three sizes for
    // a two-pane splitter are ignored. A non-numeric size reads as 0 through atoi.
    for (QSplitter *splitter : findChildren<QSplitter *>()) {
        QList<int> sizes;
        for (const std::string &size : settings_.list(kWindow, splitterProperty(splitter)).value_or(std::vector<std::string>{}))
            sizes.append(std::atoi(size.c_str()));
        if (sizes.size() == splitter->count())
            new PendingSplitterSizes(splitter, sizes);
    }
}

void MainWindow::storeWindowMemory()
{
    settings_.setList(kWindow, "RecentFiles.Strings", recentFiles_.paths());
    // A maximized window keeps the place it had before, where it goes back when made smaller.
    const bool maximized = isMaximized();
    // There are three cases. A normal window stores its current geometry. A maximized window with
    // no stored bounds stores its normal geometry. A maximized window with stored bounds keeps
    // them unchanged.
    if (!maximized)
        settings_.setValue(kWindow, "Bounds", rectText({x(), y(), width(), height()}));
    else if (!settings_.value(kWindow, "Bounds"))
        settings_.setValue(kWindow, "Bounds", rectText(screenRect(normalGeometry())));
    settings_.setValue(kWindow, "Maximized", maximized ? "True" : "False");
    for (const QSplitter *splitter : findChildren<QSplitter *>()) {
        // Splitters never dragged keep whatever the settings already hold for them.
        if (!splitter->property(kMoved).toBool())
            continue;
        std::vector<std::string> sizes;
        for (const int size : splitter->sizes())
            sizes.push_back(std::to_string(size));
        settings_.setList(kWindow, splitterProperty(splitter), sizes);
    }
}

} // namespace lexorama::app
