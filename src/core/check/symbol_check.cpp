/*
 * Checks each symbol of a transcription against the program's alphabet and, when an engine is
 * chosen, against what that engine reads. A character outside the alphabet gives a look-alike
 * warning with a fix, or, without an engine, an unknown-symbol warning. With an engine, the
 * engine's reading decides, and unknown symbols, exact spellings and nearest sounds each get their
 * own finding. Engine messages are built once for each symbol and cached.
 */
#include "check/symbol_check.h"

#include "check/code_points.h"
#include "check/engine_spelling.h"
#include "check/finding_sink.h"
#include "check/invisible_character.h"
#include "check/program_alphabet.h"
#include "lexicon/lexicon_layout.h"

namespace lexorama::check {

namespace {

std::string quoted(std::string_view symbol) { return "«" + visibleText(symbol) + "»"; }

bool isLookAlikeOrInvisible(std::string_view symbol)
{
    // Such symbols already get a finding of their own, so the engine check adds no second one.
    const std::vector<CodePoint> points = codePoints(symbol);
    return points.size() == 1
        && (invisibleCharacter(points[0].value) || ProgramAlphabet::builtIn().lookAlikeOf(points[0].value));
}

} // namespace

void SymbolCheck::check(std::string_view phoneme, FindingSink &sink) const
{
    checkProgramAlphabet(phoneme, sink);
    if (engine_)
        checkEngine(phoneme, sink);
}

// A symbol the chosen engine reads as it stands is right for it, whatever the program's alphabet says.
bool SymbolCheck::engineReadsAt(std::string_view phoneme, std::size_t offset) const
{
    // Only an IPA-notation engine can vouch for a symbol here; the phoneme is read again for each
    // code point asked about.
    if (!engine_ || engine_->profile().notation != EngineProfile::Notation::Ipa)
        return false;
    for (const SymbolUse &symbol : engine_->read(phoneme))
        if (offset >= symbol.offset && offset < symbol.offset + symbol.length)
            return symbol.known && !symbol.mapping;
    return false;
}

void SymbolCheck::checkProgramAlphabet(std::string_view phoneme, FindingSink &sink) const
{
    const ProgramAlphabet &alphabet = ProgramAlphabet::builtIn();
    forEachCodePoint(phoneme, [&](const CodePoint &c) {
        if (alphabet.contains(c.value) || invisibleCharacter(c.value) || engineReadsAt(phoneme, c.offset))
            return;
        const std::string_view symbol = phoneme.substr(c.offset, c.length);
        if (const std::optional<std::string_view> meant = alphabet.lookAlikeOf(c.value))
            sink.add("SYM-LOOKALIKE", Severity::Warning, lexicon::PhonemeField, phoneme, c.offset,
                     quoted(symbol) + " (" + codePointName(c.value) + ") только похож на знак " + quoted(*meant) + " ("
                         + codePointName(codePoints(*meant)[0].value) + ")",
                     Fix{c.offset, c.length, std::string(*meant), true});
        else if (!engine_)
            sink.add("SYM-UNKNOWN", Severity::Warning, lexicon::PhonemeField, phoneme, c.offset,
                     "знака " + quoted(symbol) + " (" + codePointName(c.value) + ") нет в алфавите фонем программы");
    });
}

void SymbolCheck::checkEngine(std::string_view phoneme, FindingSink &sink) const
{
    const EngineProfile &profile = engine_->profile();
    const bool ownNotation = profile.notation == EngineProfile::Notation::Ipa;
    for (const SymbolUse &use : engine_->read(phoneme)) {
        const std::string_view symbol = phoneme.substr(use.offset, use.length);
        if (!use.known) {
            if (!isLookAlikeOrInvisible(symbol))
                sink.add("ENG-NONE", profile.unknownSymbol, lexicon::PhonemeField, phoneme, use.offset,
                         profile.title + " не знает знака " + quoted(symbol) + ", и замены ему нет");
            continue;
        }
        // No mapping means the engine reads the symbol as written; an exact mapping is reported
        // only for an IPA-notation engine, and fixes are offered only there.
        if (!use.mapping || (use.mapping->exact && !ownNotation))
            continue;
        std::optional<Fix> fix;
        if (ownNotation)
            fix = Fix{use.offset, use.length, use.mapping->to, use.mapping->exact};
        sink.add(use.mapping->exact ? "ENG-MAP" : "ENG-NEAR", use.mapping->exact ? Severity::Note : Severity::Warning,
                 lexicon::PhonemeField, phoneme, use.offset, engineMessage(symbol, use.mapping->exact), std::move(fix));
    }
}

const std::string &SymbolCheck::engineMessage(std::string_view symbol, bool exact) const
{
    // Keyed by symbol alone, and an empty message means it has not been built yet; the returned
    // reference stays valid because unordered_map does not move elements on rehash.
    std::string &message = engineMessages_[std::string(symbol)];
    if (message.empty()) {
        const EngineProfile &profile = engine_->profile();
        const SymbolMapping &mapping = *profile.mapping(symbol);
        // An empty target means the engine drops the symbol.
        const std::string written = mapping.to.empty() ? "ничего (знак опускается)" : quoted(mapping.to);
        message = exact ? profile.title + " пишет " + quoted(symbol) + " как " + written
                        : "у " + profile.title + " нет звука " + quoted(symbol) + "; ближайший: " + written;
    }
    return message;
}

} // namespace lexorama::check
