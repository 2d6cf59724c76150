#pragma once

#include <optional>
#include <string_view>

namespace lexorama::exchange {

/// The side files a table can be exported to.
enum class ExportFormat {
    /// BOM, then "word=transcription" CR LF per record.
    List,
    /// BOM, then "word=<phoneme ph="transcription"/>" CR LF per record.
    Dic,
    /// BOM, a header line of the field names, then every field per record, joined by ";", quoted
    /// where a cell needs it.
    Txt,
    /// No BOM, no header: every field per record, joined by ";", quoted where a cell needs it.
    Duplicates,
};

/// The lexicon export a file name's extension asks for: .lst, .dic or .txt, without regard to
/// case; empty for any other name.
std::optional<ExportFormat> exportFormatOfFileName(std::string_view path);

} // namespace lexorama::exchange
