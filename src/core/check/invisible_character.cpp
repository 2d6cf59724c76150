#include "check/invisible_character.h"

#include <array>
#include <utility>

namespace lexorama::check {

std::optional<InvisibleCharacter> invisibleCharacter(char32_t c)
{
    static constexpr std::array<std::pair<char32_t, InvisibleCharacter>, 9> table = {{
        {U'\u00A0', {"неразрывный пробел", " "}},
        {U'\u202F', {"узкий неразрывный пробел", " "}},
        {U'\u2007', {"цифровой пробел", " "}},
        {U'\u00AD', {"мягкий перенос", ""}},
        {U'\u200B', {"пробел нулевой ширины", ""}},
        {U'\u200C', {"разъединитель нулевой ширины", ""}},
        {U'\u200D', {"соединитель нулевой ширины", ""}},
        {U'\u2060', {"неразрывный знак нулевой ширины", ""}},
        {U'\uFEFF', {"метка порядка байтов", ""}},
    }};
    if (c < 0xA0)
        return std::nullopt;
    for (const auto &[code, character] : table)
        if (code == c)
            return character;
    return std::nullopt;
}

} // namespace lexorama::check
