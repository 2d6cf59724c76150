// Word-form generator rules (Windows-1251). The first byte chooses: even, the rest is a user rules
// file applied to fixed words; odd, the rest is a word given to the built-in rules.
#include "wordforms/sclon_matcher.h"
#include "wordforms/sclon_rules.h"

#include <cstdint>
#include <string_view>

using namespace lexorama::wordforms;

namespace {

void applyAll(const SclonRules &rules, std::string_view word)
{
    try {
        rules.apply(word);
    } catch (const SclonPatternError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        const SclonRules rules = SclonRules::fromUserFile(rest);
        // кошка, делать, красный in Windows-1251
        for (std::string_view word : {"\xEA\xEE\xF8\xEA\xE0", "\xE4\xE5\xEB\xE0\xF2\xFC", "\xEA\xF0\xE0\xF1\xED\xFB\xE9"})
            applyAll(rules, word);
    } else {
        static const SclonRules builtIn = SclonRules::builtIn();
        applyAll(builtIn, rest);
    }
    return 0;
}
