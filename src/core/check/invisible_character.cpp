#include "check/invisible_character.h"

namespace lexorama::check {

std::optional<InvisibleCharacter> invisibleCharacter(char32_t c)
{
    switch (c) {
    case U'\u00A0':
    case U'\u202F':
    case U'\u2007':
        return InvisibleCharacter{"неразрывный пробел", " "};
    case U'\u00AD':
        return InvisibleCharacter{"мягкий перенос", ""};
    case U'\u200B':
        return InvisibleCharacter{"пробел нулевой ширины", ""};
    case U'\u200C':
        return InvisibleCharacter{"разъединитель нулевой ширины", ""};
    case U'\u200D':
        return InvisibleCharacter{"соединитель нулевой ширины", ""};
    case U'\u2060':
        return InvisibleCharacter{"неразрывный знак нулевой ширины", ""};
    case U'\uFEFF':
        return InvisibleCharacter{"метка порядка байтов", ""};
    default:
        return std::nullopt;
    }
}

} // namespace lexorama::check
