// The loanword decision list. The first byte chooses: even, the rest is a list file (as
// `transcribe --hard-consonants` reads) applied to fixed words; odd, the rest is a text given
// to the built-in list.
#include "phonetics/hard_consonant_list.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace lexorama::phonetics;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        std::string error;
        if (const auto list = HardConsonantList::fromText(rest, error))
            for (std::string word : {"интернЕт", "тест", "компьЮтер", "<ин те р H", "е", "т"})
                list->apply(word);
    } else {
        std::string text(rest);
        HardConsonantList::builtIn()->apply(text);
    }
    return 0;
}
