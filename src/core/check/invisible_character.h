#pragma once

#include <optional>
#include <string_view>

namespace lexorama::check {

/// A character that shows nothing (or only a blank) yet stops an engine from matching the word.
struct InvisibleCharacter {
    /// "неразрывный пробел", "мягкий перенос", ...
    std::string_view name;
    /// What stands in its place once mended: a blank or nothing.
    std::string_view replacement;
};

/// The no-break spaces, the soft hyphen, the zero-width characters and the byte-order mark;
/// empty for any other character.
std::optional<InvisibleCharacter> invisibleCharacter(char32_t c);

} // namespace lexorama::check
