/*
 * Turns a severity into the name scripts read and the title the window shows.
 */
#include "check/severity.h"

#include <array>

namespace lexorama::check {

namespace {

struct SeverityNames {
    std::string_view name;
    std::string_view title;
};

// Indexed by the enum value, so the rows must stay in the order Error, Warning, Note.
constexpr std::array<SeverityNames, 3> kNames = {{
    {"error", "ошибка"},
    {"warning", "предупреждение"},
    {"note", "замечание"},
}};

} // namespace

std::string_view severityName(Severity severity) { return kNames[static_cast<std::size_t>(severity)].name; }

std::string_view severityTitle(Severity severity) { return kNames[static_cast<std::size_t>(severity)].title; }

} // namespace lexorama::check
