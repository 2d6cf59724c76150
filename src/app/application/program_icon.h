#pragma once

#include <QIcon>

namespace lexorama::app {

/// The program's icon in every size that is built in.
QIcon programIcon();

} // namespace lexorama::app
