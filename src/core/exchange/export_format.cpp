/*
 * Maps a path's last extension, lowered, to the lexicon export it names; no file name ever yields
 * Duplicates.
 */
#include "exchange/export_format.h"

#include "common/text_case.h"

#include <filesystem>
#include <string>

namespace lexorama::exchange {

std::optional<ExportFormat> exportFormatOfFileName(std::string_view path)
{
    // "Words.LST" gives ".lst" and List; a name without an extension gives "" and so no format.
    const std::string extension = toLower(std::filesystem::path(path).extension().string());
    if (extension == ".lst")
        return ExportFormat::List;
    if (extension == ".dic")
        return ExportFormat::Dic;
    if (extension == ".txt")
        return ExportFormat::Txt;
    return std::nullopt;
}

} // namespace lexorama::exchange
