#include "check/severity.h"

namespace lexorama::check {

std::string_view severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        break;
    }
    return "note";
}

std::string_view severityTitle(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return "ошибка";
    case Severity::Warning:
        return "предупреждение";
    case Severity::Note:
        break;
    }
    return "замечание";
}

} // namespace lexorama::check
