#include "check/finding.h"

#include "check/code_points.h"

#include <array>

namespace lexorama::check {

std::string_view fieldName(std::optional<std::size_t> field)
{
    static constexpr std::array<std::string_view, 8> names = {"grapheme", "grapheme2", "grapheme3", "phoneme",
                                                              "alias",    "grammar",   "lexname",   "comment"};
    return field && *field < names.size() ? names[*field] : std::string_view();
}

std::string describeFix(const Fix &fix, std::string_view value)
{
    const std::string_view before = fix.offset + fix.length <= value.size() ? value.substr(fix.offset, fix.length)
                                                                          : std::string_view();
    return "«" + visibleText(before) + "» → «" + visibleText(fix.replacement) + "»";
}

} // namespace lexorama::check
