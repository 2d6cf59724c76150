#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::app {

/// The bytes of a file path as the file system takes them, for a path Qt gave as text (a file
/// dialog, the command line). Qt shows each byte of a name that is not UTF-8 as U+FFFD; such a
/// folder or file is found again by listing the folder it stands in.
std::string pathBytes(const QString &path);

/// A path of the file system as text for captions, messages and dialogs.
QString pathText(std::string_view bytes);

/// pathBytes and pathText of each path of a list.
std::vector<std::string> pathBytes(const QStringList &paths);
QStringList pathTexts(const std::vector<std::string> &paths);

} // namespace lexorama::app
