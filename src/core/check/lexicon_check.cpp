/*
 * Runs every record-level check on each row of the table, then the checks that need the whole
 * lexicon, and collects all findings through one sink that is told the current row before that
 * row's checks. The optional parts of CheckOptions decide which checks exist: an engine adds the
 * engine-symbol and limit checks, and rules add the rules comparison. The findings are then
 * sorted, so the output order does not depend on which check ran first.
 */
#include "check/lexicon_check.h"

#include "check/engine_spelling.h"
#include "check/entry_check.h"
#include "check/finding_sink.h"
#include "check/limit_check.h"
#include "check/rules_check.h"
#include "check/stress_check.h"
#include "check/symbol_check.h"
#include "check/text_check.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <algorithm>
#include <optional>

namespace lexorama::check {

std::vector<Finding> LexiconCheck::run(const lexicon::RecordTable &table) const
{
    std::vector<Finding> findings;
    findings.reserve(table.recordCount());
    FindingSink sink(findings);
    // The engine spelling is declared before SymbolCheck and LimitCheck, which keep a pointer and
    // a reference to it, so it outlives both.
    std::optional<EngineSpelling> engine;
    if (options_.engine)
        engine.emplace(*options_.engine);
    const SymbolCheck symbols(engine ? &*engine : nullptr);
    const StressCheck stress(options_.dictionary);
    const TextCheck text(options_.engine && options_.engine->decomposed);
    const EntryCheck entries(options_.engine);
    std::optional<RulesCheck> rules;
    if (options_.rules)
        rules.emplace(*options_.rules, options_.dictionary);
    std::optional<LimitCheck> limits;
    if (engine)
        limits.emplace(*engine);

    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const lexicon::Record &record = table.recordAt(row);
        // This must come before any check of the row, since the sink tags each finding it gets
        // with the current record.
        sink.setRecord(row, table.bookmarkAt(row));
        entries.checkContent(record, sink);
        for (std::size_t field = lexicon::Grapheme; field <= lexicon::Grapheme3; ++field) {
            text.checkWords(field, record.text(field), sink);
            stress.checkGrapheme(field, record.text(field), sink);
        }
        const std::string_view phoneme = record.text(lexicon::PhonemeField);
        text.checkPhoneme(phoneme, sink);
        symbols.check(phoneme, sink);
        stress.checkPhoneme(phoneme, sink);
        text.checkWords(lexicon::Alias, record.text(lexicon::Alias), sink);
        if (rules)
            rules->check(record, sink);
        if (limits)
            limits->checkLengths(phoneme, record.text(lexicon::Alias), sink);
    }
    // Duplicates and lexicon-wide limits need every record, so they run after the loop.
    entries.checkDuplicates(table, sink);
    if (limits)
        limits->checkLexicon(table, sink);
    // A finding without a field sorts as field 0, and stable_sort keeps the order the checks added
    // findings in when record, field and position are equal.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) {
        const std::size_t aField = a.field.value_or(0), bField = b.field.value_or(0);
        return std::tie(a.record, aField, a.position) < std::tie(b.record, bField, b.position);
    });
    return findings;
}

bool hasErrors(const std::vector<Finding> &findings)
{
    return std::any_of(findings.begin(), findings.end(), [](const Finding &f) { return f.severity == Severity::Error; });
}

} // namespace lexorama::check
