#include "tools/tag_filter.h"

#include "lexicon/lexicon_layout.h"

#include <charconv>

namespace lexorama::tools {

namespace {

/// The record's tag as a number; nothing when it is null or empty.
std::optional<std::int32_t> tagOf(const lexicon::Record &record)
{
    const std::string_view text = record.text(lexicon::Tag);
    if (text.empty())
        return std::nullopt;
    std::int32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

} // namespace

lexicon::RecordTable::RecordFilter tagFilter(int code)
{
    switch (code) {
    case 0: return [](const lexicon::Record &r) { const auto t = tagOf(r); return !t || *t < 1; };
    case 1: return [](const lexicon::Record &r) { return tagOf(r) == 1; };
    case 2: return [](const lexicon::Record &r) { return tagOf(r) == 2; };
    case 3: return [](const lexicon::Record &r) { const auto t = tagOf(r); return t && *t > 0; };
    default: return [](const lexicon::Record &) { return true; };
    }
}

std::optional<int> filterCodeOfItem(int item)
{
    constexpr int codes[] = {0, 3, 1, 2}; // "Новые слова", "Повторные слова", "Фонемы различаются", "Полные дубликаты"
    if (item < 1 || item > 4)
        return std::nullopt;
    return codes[item - 1];
}

} // namespace lexorama::tools
