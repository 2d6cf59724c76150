#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace lexorama::check {

class EngineSpelling;
class FindingSink;

/// The symbols of a transcription: characters outside the program's alphabet, look-alikes of
/// its symbols, and, for a chosen engine, every symbol the engine does not read, with the
/// engine's spelling or its nearest sound where its table gives one.
class SymbolCheck {
public:
    /// engine: null for the program's alphabet alone.
    explicit SymbolCheck(const EngineSpelling *engine) : engine_(engine) {}

    void check(std::string_view phoneme, FindingSink &sink) const;

private:
    void checkProgramAlphabet(std::string_view phoneme, FindingSink &sink) const;
    void checkEngine(std::string_view phoneme, FindingSink &sink) const;
    bool engineReadsAt(std::string_view phoneme, std::size_t offset) const;
    /// The message of an engine finding on a symbol, made once a symbol.
    const std::string &engineMessage(std::string_view symbol, bool exact) const;

    const EngineSpelling *engine_;
    mutable std::unordered_map<std::string, std::string> engineMessages_;
};

} // namespace lexorama::check
