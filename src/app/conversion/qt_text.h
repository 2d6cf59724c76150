#pragma once

#include <QString>
#include <string_view>

namespace lexorama::app {

/// Text of the core (UTF-8) as Qt holds it.
inline QString qtText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace lexorama::app
