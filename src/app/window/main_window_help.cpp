// The main window's help command: the About box.
#include "app/dialogs/about_dialog.h"
#include "app/window/main_menu.h"
#include "app/window/main_window.h"

#include <QAction>

namespace lexorama::app {

void MainWindow::wireHelp()
{
    AboutForm = new AboutDialog(this);
    connectMenuCommands({{"AboutMenuItem", &MainWindow::AboutMenuItemClick}});
}

void MainWindow::AboutMenuItemClick()
{
    if (startingUp_)
        return; // the first activation's work is still running
    prompts_.runDialog(*AboutForm);
}

} // namespace lexorama::app
