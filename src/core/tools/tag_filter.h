#pragma once

#include "lexicon/record_table.h"

#include <optional>

namespace lexorama::tools {

/// The lexicon views by verification mark (the filter code of the "Фильтр" selector):
/// 0 new words (tag empty or below 1), 1 transcriptions differ (tag 1), 2 full duplicates
/// (tag 2), 3 repeated words (tag above 0); any other code shows every record.
lexicon::RecordTable::RecordFilter tagFilter(int code);

/// The filter code of a "Фильтр" item: "Новые слова" 0, "Повторные слова" 3, "Фонемы
/// различаются" 1, "Полные дубликаты" 2; "Все слова" (item 0) gives nothing (the code stays).
std::optional<int> filterCodeOfItem(int item);

} // namespace lexorama::tools
