#pragma once

#include <string_view>

namespace lexorama::check {

/// How bad a finding is, from the worst.
enum class Severity {
    Error,   ///< the engine will misread the entry or reject the lexicon
    Warning, ///< probably wrong
    Note,    ///< worth a look
};

/// "error", "warning", "note": the word the command line and scripts read.
std::string_view severityName(Severity severity);
/// "ошибка", "предупреждение", "замечание": the word the window shows.
std::string_view severityTitle(Severity severity);

} // namespace lexorama::check
