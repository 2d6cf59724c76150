/*
 * Converts between the PLS alphabet values and the lower-case names a file's alphabet attribute
 * uses; a name is looked up by lowering it and comparing it with each value's name.
 */
#include "exchange/pls_alphabet.h"

#include "common/text_case.h"

#include <string>

namespace lexorama::exchange {

std::string_view plsAlphabetName(PlsAlphabet alphabet)
{
    return alphabet == PlsAlphabet::XSampa ? "x-sampa" : "ipa";
}

std::optional<PlsAlphabet> plsAlphabetNamed(std::string_view name)
{
    const std::string lower = toLower(name);
    for (const PlsAlphabet alphabet : {PlsAlphabet::Ipa, PlsAlphabet::XSampa})
        if (lower == plsAlphabetName(alphabet))
            return alphabet;
    return std::nullopt;
}

} // namespace lexorama::exchange
