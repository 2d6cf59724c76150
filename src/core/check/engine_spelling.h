#pragma once

#include "check/engine_profile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::check {

/// One symbol of a transcription as an engine sees it.
struct SymbolUse {
    std::size_t offset = 0; ///< bytes into the transcription
    std::size_t length = 0;
    /// How the engine writes it; null when it reads the symbol as it stands, or has no symbol
    /// for it (then known is false).
    const SymbolMapping *mapping = nullptr;
    bool known = true;
};

/// A transcription written for an engine, and each symbol that had to change or could not.
struct EngineText {
    std::string text;
    /// Symbols written otherwise, and symbols without an equivalent (kept as they stood).
    std::vector<SymbolUse> changed;
};

/// Reads IPA transcriptions symbol by symbol as an engine's table has them (the longest symbol
/// of the table first, so that "ɡʲ" is one symbol and "ɡ" another) and writes them for it.
class EngineSpelling {
public:
    explicit EngineSpelling(const EngineProfile &profile) : profile_(profile) {}

    /// Every symbol of the transcription, in order.
    std::vector<SymbolUse> read(std::string_view ipa) const;
    /// The transcription in the engine's notation: mapped symbols replaced, symbols without an
    /// equivalent kept, the table's separator between the codes of one word.
    EngineText spell(std::string_view ipa) const;

    const EngineProfile &profile() const { return profile_; }

private:
    SymbolUse symbolAt(std::string_view ipa, std::size_t offset) const;

    const EngineProfile &profile_;
};

} // namespace lexorama::check
