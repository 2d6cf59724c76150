// Transcription rules. The first byte chooses: even, the rest is a user rule table applied to a
// fixed word; odd, the rest is a word transcribed with the built-in tables.
#include "phonetics/rule_error.h"
#include "phonetics/rule_list.h"
#include "phonetics/rule_matcher.h"
#include "phonetics/transcriber.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace lexorama::phonetics;

namespace {

void applyUserTable(std::string_view text)
{
    RuleList rules = RuleList::fromText(text);
    rules.toLoadedForm();
    const RuleMatcher matcher(rules);
    for (std::string word : {"собАка", "мЁд-кот # `x` Word", ""}) {
        try {
            matcher.apply(word);
        } catch (const RuleError &) {
        }
    }
}

void transcribe(std::string_view word)
{
    static const Transcriber transcriber;
    transcriber.Phoneme(word);
    transcriber.CreateCurrentPhoneme(word);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        applyUserTable(rest);
    else
        transcribe(rest);
    return 0;
}
