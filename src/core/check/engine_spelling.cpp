#include "check/engine_spelling.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace lexorama::check {

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes of the character at offset and of the combining marks that follow it.
std::size_t characterWithMarks(std::string_view text, std::size_t offset)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(text.data());
    const auto size = static_cast<std::int32_t>(text.size());
    auto i = static_cast<std::int32_t>(offset);
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(bytes, i, size, c);
    while (i < size) {
        std::int32_t next = i;
        U8_NEXT_OR_FFFD(bytes, next, size, c);
        if (u_getCombiningClass(c) == 0 && u_charType(c) != U_NON_SPACING_MARK)
            break;
        i = next;
    }
    return static_cast<std::size_t>(i) - offset;
}

// Codes that mark the stress of what follows take no separator after them.
bool isStressCode(std::string_view code) { return code == "'" || code == ","; }

} // namespace

SymbolUse EngineSpelling::symbolAt(std::string_view ipa, std::size_t offset) const
{
    const std::size_t most = std::min(profile_.longestSymbol, ipa.size() - offset);
    for (std::size_t length = most; length > 0; --length) {
        if (offset + length < ipa.size() && isContinuation(ipa[offset + length]))
            continue;
        const std::string_view symbol = ipa.substr(offset, length);
        if (profile_.accepts(symbol))
            return {offset, length, nullptr, true};
        if (const SymbolMapping *mapping = profile_.mapping(symbol))
            return {offset, length, mapping, true};
    }
    return {offset, characterWithMarks(ipa, offset), nullptr, false};
}

std::vector<SymbolUse> EngineSpelling::read(std::string_view ipa) const
{
    std::vector<SymbolUse> symbols;
    for (std::size_t offset = 0; offset < ipa.size(); offset += symbols.back().length)
        symbols.push_back(symbolAt(ipa, offset));
    return symbols;
}

EngineText EngineSpelling::spell(std::string_view ipa) const
{
    EngineText out;
    std::string_view previous; // the last code written in this word
    for (const SymbolUse &symbol : read(ipa)) {
        const std::string_view code = symbol.mapping ? std::string_view(symbol.mapping->to)
                                                     : ipa.substr(symbol.offset, symbol.length);
        if (symbol.mapping || !symbol.known)
            out.changed.push_back(symbol);
        if (code.empty())
            continue;
        if (code == " ") {
            out.text += ' ';
            previous = {};
            continue;
        }
        if (!previous.empty() && !isStressCode(previous))
            out.text += profile_.separator;
        out.text += code;
        previous = code;
    }
    return out;
}

} // namespace lexorama::check
