#pragma once

#include <QString>
#include <exception>

namespace lexorama::app {

/// What the error box says of an exception no command caught: "ERROR: " and its message; an
/// exhausted memory gets a Russian text of its own.
QString errorText(const std::exception_ptr &error);

} // namespace lexorama::app
