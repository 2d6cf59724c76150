#include "check/finding_fixes.h"

#include "lexicon/record.h"
#include "lexicon/record_table.h"

#include <algorithm>
#include <map>

namespace lexorama::check {

std::vector<const Finding *> FindingFixes::applyToRecord(lexicon::Record &record,
                                                        const std::vector<const Finding *> &findings)
{
    std::vector<const Finding *> fixes;
    for (const Finding *f : findings)
        if (f->fix && f->field && *f->field < record.fieldCount())
            fixes.push_back(f);
    std::stable_sort(fixes.begin(), fixes.end(), [](const Finding *a, const Finding *b) {
        return std::tie(*a->field, a->fix->offset) > std::tie(*b->field, b->fix->offset);
    });
    std::vector<const Finding *> applied;
    std::size_t field = record.fieldCount();
    std::string value;
    std::size_t limit = 0; // the bytes from here on belong to fixes already applied
    for (const Finding *f : fixes) {
        if (*f->field != field) {
            field = *f->field;
            value = std::string(record.text(field));
            limit = value.size();
        }
        const Fix &fix = *f->fix;
        if (fix.offset + fix.length > limit || value.compare(fix.offset, fix.length, fix.replaced) != 0)
            continue; // overlaps a fix applied, or the value is no longer what the check saw
        value.replace(fix.offset, fix.length, fix.replacement);
        limit = fix.offset;
        record.setValue(field, value);
        applied.push_back(f);
    }
    return applied;
}

std::vector<const Finding *> FindingFixes::apply(lexicon::RecordTable &table, const std::vector<Finding> &findings,
                                                const Pick &pick)
{
    std::map<lexicon::Bookmark, std::vector<const Finding *>> byRecord;
    for (const Finding &f : findings)
        if (f.fix && f.record > 0 && pick(f))
            byRecord[f.bookmark].push_back(&f);
    std::vector<const Finding *> applied;
    for (const auto &[bookmark, picked] : byRecord) {
        const std::optional<std::size_t> row = table.rowOf(bookmark);
        if (!row)
            continue;
        lexicon::Record record = table.recordAt(*row);
        const std::vector<const Finding *> done = applyToRecord(record, picked);
        if (!done.empty()) {
            table.replaceRecord(bookmark, std::move(record));
            applied.insert(applied.end(), done.begin(), done.end());
        }
    }
    return applied;
}

FindingFixes::Pick FindingFixes::only(const Finding &finding)
{
    return [&finding](const Finding &f) { return &f == &finding; };
}

FindingFixes::Pick FindingFixes::ofCode(std::string code)
{
    return [code = std::move(code)](const Finding &f) { return f.code == code; };
}

FindingFixes::Pick FindingFixes::safe()
{
    return [](const Finding &f) { return f.fix && f.fix->safe; };
}

} // namespace lexorama::check
