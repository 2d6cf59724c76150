#pragma once

#include "check/severity.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lexorama::check {

/// How a symbol the engine does not read is written for it.
struct SymbolMapping {
    /// The engine's symbol; empty when the symbol is left out.
    std::string to;
    /// The same sound in the engine's spelling; else the nearest sound the engine has.
    bool exact = false;
};

/// What the check and the export know of one speech engine: the symbols it reads, how the
/// others are written for it, and its limits. Read from a table in resources/check/engines/.
struct EngineProfile {
    enum class Notation { Ipa, Espeak };
    enum class CaseSensitivity { Unknown, Yes, No };

    std::string name;
    std::string title;
    Notation notation = Notation::Ipa;
    std::vector<std::string> alphabets;
    std::vector<std::string> languages;
    CaseSensitivity caseSensitive = CaseSensitivity::Unknown;
    bool decomposed = false;
    std::string separator;
    std::optional<std::size_t> maxLexiconCharacters;
    std::optional<std::size_t> maxLexiconBytes;
    std::optional<std::size_t> maxPhonemeCharacters;
    std::optional<std::size_t> maxAliasCharacters;
    /// How sure the notes are that a symbol the engine does not read is lost.
    Severity unknownSymbol = Severity::Warning;
    std::string remark;
    std::unordered_set<std::string> accepted;
    std::unordered_map<std::string, SymbolMapping> mappings;
    /// The longest symbol of accepted and mappings, in bytes.
    std::size_t longestSymbol = 1;

    bool accepts(std::string_view symbol) const { return accepted.contains(std::string(symbol)); }
    const SymbolMapping *mapping(std::string_view symbol) const;

    /// The built-in table of an engine by its command-line name; empty for an unknown name.
    static std::optional<EngineProfile> named(std::string_view name);
    /// The names of every built-in table, in the order the help lists them.
    static std::vector<std::string> names();
    /// Reads a table; a line it does not understand is an error naming the line (std::runtime_error).
    static EngineProfile parse(std::string_view text);
};

} // namespace lexorama::check
