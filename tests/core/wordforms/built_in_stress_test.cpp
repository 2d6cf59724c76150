#include "wordforms/stress_guide.h"
#include "wordforms/word_forms_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexorama::wordforms {
namespace {

std::string joined(const std::vector<std::string> &spellings)
{
    std::string out;
    for (const std::string &s : spellings)
        out += (out.empty() ? "" : "|") + s;
    return out;
}

// Words the built-in dictionary once stressed otherwise than the norm, or answered twice:
// a word spelt with е beside the same word with ё (шофер, вертолетчик) must give only the ё,
// while real е/ё pairs of different words or forms stay homographs (all in dictionary order).
TEST(BuiltInStress, AnswersTheWordsByTheNorm)
{
    WordFormsModule module;
    ASSERT_FALSE(module.dictionary().empty()) << module.dictionaryProblem();
    const StressGuide guide = module.stressGuide();
    const struct {
        const char *word;
        const char *spellings;
    } cases[] = {
        {"шофер", "шофЁр"},
        {"шоферы", "шофЁры"},
        {"вертолетчик", "вертолЁтчик"},
        {"хорошо", "хорошО"},
        {"кетчуп", "кЕтчуп"},
        {"кетчупом", "кЕтчупом"},
        {"компьютерный", "компьЮтерный"},
        {"тире", "тирЕ"},
        {"пребыл", "пребЫл"},
        {"все", "всЁ|всЕ"},
        {"осел", "осЁл|осЕл"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(joined(guide.stress(c.word).spellings), c.spellings) << c.word;
}

} // namespace
} // namespace lexorama::wordforms
