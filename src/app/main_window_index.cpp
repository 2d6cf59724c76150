// The dictionary index commands of the main window.
#include "app/main_window.h"

namespace lexorama::app {

void MainWindow::IndexDicMenuItemClick() {}

} // namespace lexorama::app
