/*
 * Builds, once, the set of code points the program's own transcriptions use, taken from the
 * built-in alphabet and the rule and fix replacements. It also builds a map from single look-alike
 * code points to the symbol each imitates, read from a resource table.
 */
#include "check/program_alphabet.h"

#include "check/code_points.h"
#include "check/symbol_pairs.h"
#include "phonetics/phoneme_alphabet.h"
#include "phonetics/transcriber.h"

namespace lexorama::check {

ProgramAlphabet::ProgramAlphabet()
{
    characters_.insert(U' ');
    const phonetics::PhonemeAlphabet builtInAlphabet;
    for (const phonetics::PhonemeAlphabet::Row &row : builtInAlphabet.rows())
        addCharacters(row.symbol);
    for (const phonetics::RuleList *list : {&phonetics::Transcriber::builtInRules(), &phonetics::Transcriber::builtInFixes()})
        for (std::size_t i = 0; i < list->size(); ++i)
            if (const std::optional<phonetics::RuleEntry> entry = list->entry(i))
                addCharacters(entry->replacement);
    // '#' is removed after the rule replacements are added, so it stays out even where a rule
    // writes it.
    characters_.erase(U'#');
    for (const auto &[lookAlike, meant] : symbolPairs("check/lookalikes.txt")) {
        const std::vector<CodePoint> points = codePoints(lookAlike);
        // Only single code points that are not already in the alphabet are kept, so a real symbol
        // is never taken for a look-alike; if a look-alike is listed twice, emplace keeps the
        // first line.
        if (points.size() == 1 && !characters_.contains(points[0].value))
            lookAlikes_.emplace(points[0].value, meant);
    }
}

void ProgramAlphabet::addCharacters(std::string_view text)
{
    for (const CodePoint &c : codePoints(text))
        characters_.insert(c.value);
}

const ProgramAlphabet &ProgramAlphabet::builtIn()
{
    // Built on the first call; the views that lookAlikeOf returns point into this object, which
    // lives until the program ends.
    static const ProgramAlphabet alphabet;
    return alphabet;
}

std::optional<std::string_view> ProgramAlphabet::lookAlikeOf(char32_t c) const
{
    const auto it = lookAlikes_.find(c);
    return it == lookAlikes_.end() ? std::nullopt : std::optional<std::string_view>(it->second);
}

} // namespace lexorama::check
