/*
 * Converts paths between Qt's text and the file system's bytes. A path without U+FFFD is just
 * encoded by Qt; one with it is rebuilt part by part between the slashes, and each part holding
 * U+FFFD is looked up by listing the folder resolved so far.
 */
#include "app/conversion/path_bytes.h"

#include <QFile>
#include <QStringList>
#include <filesystem>

namespace lexorama::app {

namespace {

std::string encoded(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

// The entry of folder that Qt shows as name; when none or several do, the name as Qt encodes it.
std::string entryShownAs(const std::string &folder, const QString &name)
{
    std::error_code error;
    std::string found;
    int matches = 0;
    // An empty prefix, as for the first part of a relative path, lists the current folder; a
    // folder that cannot be listed sets error and yields no entries, so the name falls back to
    // Qt's encoding.
    for (const auto &entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
        const std::string bytes = entry.path().filename().native();
        if (pathText(bytes) == name) {
            found = bytes;
            ++matches;
        }
    }
    // Two entries can decode alike, since each bad byte shows as U+FFFD; with two or more matches
    // the entry meant cannot be told.
    return matches == 1 ? found : encoded(name);
}

} // namespace

std::string pathBytes(const QString &path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return encoded(path);
    std::string resolved;
    // Empty parts are kept: for "/x" followed by U+FFFD the parts are "" and that name, so
    // resolved is "/" when the second part is looked up and the root folder is listed.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            resolved += '/';
        const QString &part = parts[i];
        resolved += part.contains(QChar::ReplacementCharacter) ? entryShownAs(resolved, part) : encoded(part);
    }
    return resolved;
}

QString pathText(std::string_view bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::vector<std::string> pathBytes(const QStringList &paths)
{
    std::vector<std::string> bytes;
    bytes.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString &path : paths)
        bytes.push_back(pathBytes(path));
    return bytes;
}

QStringList pathTexts(const std::vector<std::string> &paths)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(paths.size()));
    for (const std::string &path : paths)
        texts << pathText(path);
    return texts;
}

} // namespace lexorama::app
