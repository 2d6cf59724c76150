#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexorama::lexicon {

/// An undo step's name that counts records: "удаление записи", "удаление 21 записи",
/// "удаление 120 записей" (action: a noun in the nominative).
std::string stepName(std::string_view action, std::size_t records);

} // namespace lexorama::lexicon
