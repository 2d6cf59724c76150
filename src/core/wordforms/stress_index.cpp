#include "wordforms/stress_index.h"

#include "wordforms/cp1251.h"

#include <algorithm>

namespace lexorama::wordforms {

namespace {

using cp1251::kCapitalYo;
using cp1251::kYo;
constexpr unsigned char kYe = 0xE5;

// FNV-1a over the key bytes of a text.
std::uint64_t keyHash(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text)
        if (const unsigned char k = StressIndex::keyByte(static_cast<unsigned char>(c))) {
            hash ^= k;
            hash *= 1099511628211ull;
        }
    return hash;
}

bool sameKey(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    for (;;) {
        while (i < a.size() && StressIndex::keyByte(static_cast<unsigned char>(a[i])) == 0)
            ++i;
        while (j < b.size() && StressIndex::keyByte(static_cast<unsigned char>(b[j])) == 0)
            ++j;
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (StressIndex::keyByte(static_cast<unsigned char>(a[i])) != StressIndex::keyByte(static_cast<unsigned char>(b[j])))
            return false;
        ++i;
        ++j;
    }
}

// Calls visit for every non-empty piece between commas.
template <typename Visit>
void forEachForm(std::string_view forms, Visit visit)
{
    for (std::size_t start = 0; start <= forms.size();) {
        const std::size_t end = std::min(forms.find(',', start), forms.size());
        if (end > start)
            visit(forms.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

unsigned char StressIndex::keyByte(unsigned char byte)
{
    if (byte == '\'' || byte == '`')
        return 0;
    if (byte == kYo || byte == kCapitalYo)
        return kYe;
    if (byte >= 0xC0 && byte <= 0xDF)
        return static_cast<unsigned char>(byte + 0x20);
    if (byte >= 'A' && byte <= 'Z')
        return static_cast<unsigned char>(byte + ('a' - 'A'));
    return byte;
}

StressIndex::StressIndex(const SclonForms &forms, const std::atomic<bool> *stop)
    : forms_(&forms)
{
    std::size_t formCount = 0;
    for (std::size_t line = 0; line < forms.lineCount(); ++line)
        formCount += std::count(forms.forms(line).begin(), forms.forms(line).end(), ',') + 1;
    std::size_t size = 16;
    while (size < formCount)
        size *= 2;
    slots_.assign(size, 0);
    tags_.assign(size, 0);
    entries_.reserve(formCount);
    next_.reserve(formCount);
    for (std::size_t line = 0; line < forms.lineCount(); ++line) {
        if (stop && line % 1024 == 0 && stop->load(std::memory_order_relaxed)) {
            *this = StressIndex();
            return;
        }
        const std::string_view lineText = forms.line(line);
        forEachForm(forms.forms(line), [&](std::string_view form) { add(static_cast<std::uint32_t>(line), lineText, form); });
    }
    entries_.shrink_to_fit();
    next_.shrink_to_fit();
}

std::string_view StressIndex::text(const Entry &entry) const
{
    return forms_->line(entry.line).substr(entry.offset, entry.length);
}

StressIndex::Probe StressIndex::probeOf(std::string_view form) const
{
    const std::uint64_t hash = keyHash(form);
    return {static_cast<std::size_t>(hash & (slots_.size() - 1)), static_cast<std::uint8_t>(hash >> 56)};
}

void StressIndex::add(std::uint32_t line, std::string_view lineText, std::string_view form)
{
    const std::size_t offset = static_cast<std::size_t>(form.data() - lineText.data());
    if (offset > 0xFFFF || form.size() > 0xFFFF)
        return;
    const std::size_t mask = slots_.size() - 1;
    const Probe probe = probeOf(form);
    std::size_t slot = probe.slot;
    while (slots_[slot] != 0 && (tags_[slot] != probe.tag || !sameKey(text(entries_[slots_[slot] - 1]), form)))
        slot = (slot + 1) & mask;
    const auto added = static_cast<std::uint32_t>(entries_.size() + 1);
    if (slots_[slot] == 0) {
        slots_[slot] = added;
        tags_[slot] = probe.tag;
    } else {
        std::uint32_t last = slots_[slot];
        for (;;) {
            if (text(entries_[last - 1]) == form)
                return; // this spelling is indexed already
            if (next_[last - 1] == 0)
                break;
            last = next_[last - 1];
        }
        next_[last - 1] = added;
    }
    entries_.push_back({line, static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(form.size())});
    next_.push_back(0);
}

std::vector<std::string_view> StressIndex::spellings(std::string_view formCp1251) const
{
    std::vector<std::string_view> found;
    if (slots_.empty())
        return found;
    const std::size_t mask = slots_.size() - 1;
    const Probe probe = probeOf(formCp1251);
    for (std::size_t slot = probe.slot; slots_[slot] != 0; slot = (slot + 1) & mask) {
        if (tags_[slot] != probe.tag || !sameKey(text(entries_[slots_[slot] - 1]), formCp1251))
            continue;
        for (std::uint32_t entry = slots_[slot]; entry != 0; entry = next_[entry - 1])
            found.push_back(text(entries_[entry - 1]));
        break;
    }
    return found;
}

std::size_t StressIndex::bytesHeld() const
{
    return entries_.capacity() * sizeof(Entry) + next_.capacity() * sizeof(std::uint32_t)
        + slots_.capacity() * sizeof(std::uint32_t) + tags_.capacity();
}

} // namespace lexorama::wordforms
