#pragma once

#include <optional>
#include <string_view>

namespace lexorama::exchange {

/// The alphabets a standard PLS file names for its transcriptions.
enum class PlsAlphabet { Ipa, XSampa };

/// The name the file's alphabet attribute gives: "ipa" or "x-sampa".
std::string_view plsAlphabetName(PlsAlphabet alphabet);
/// The alphabet of a name as plsAlphabetName gives it, without regard to ASCII case; empty for
/// any other name.
std::optional<PlsAlphabet> plsAlphabetNamed(std::string_view name);

} // namespace lexorama::exchange
