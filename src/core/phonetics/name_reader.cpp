#include "phonetics/name_reader.h"

#include "common/resources.h"
#include "common/utf8.h"
#include "phonetics/russian_letters.h"

#include <algorithm>
#include <stdexcept>

namespace lexorama::phonetics {

namespace {

std::string_view builtInData(std::string_view name)
{
    const auto data = resources::find(name);
    if (!data)
        throw std::runtime_error("built-in data missing: " + std::string(name));
    return *data;
}

bool isStressed(const wordforms::StressAnswer &answer)
{
    return answer.kind == wordforms::StressKind::Sure || answer.kind == wordforms::StressKind::Homograph;
}

/// е after a paired consonant read as э: the consonant stays hard.
void hardenE(std::u32string &word)
{
    for (std::size_t i = 1; i < word.size(); ++i)
        if (russian::isPairedConsonant(word[i - 1]) && russian::lower(word[i]) == U'е')
            word[i] = word[i] == U'е' ? U'э' : U'Э';
}

} // namespace

NameReader::List::List(std::string_view zlib)
    : forms(wordforms::SclonForms::inflate(zlib)), index(forms), guide(index, nullptr)
{
}

NameReader::NameReader(std::string_view namesZlib, std::string_view foreignZlib)
    : names_(std::make_unique<List>(namesZlib)), foreign_(std::make_unique<List>(foreignZlib))
{
}

const NameReader &NameReader::builtIn()
{
    static const NameReader reader(builtInData("wordforms/names.zlib"), builtInData("wordforms/foreign_names.zlib"));
    return reader;
}

std::optional<std::u32string> NameReader::read(std::u32string_view word) const
{
    std::u32string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), russian::lower);
    const std::string key = utf8::encode(lower);
    const wordforms::StressAnswer foreign = foreign_->guide.stress(key);
    const bool isForeign = isStressed(foreign);
    const wordforms::StressAnswer answer = isForeign ? foreign : names_->guide.stress(key);
    if (!isStressed(answer))
        return std::nullopt;
    const bool typedStress = std::any_of(word.begin(), word.end(), [](char32_t c) {
        return russian::isUpper(c) && russian::isVowel(c);
    });
    std::u32string reading = typedStress ? std::u32string(word)
                             : answer.kind == wordforms::StressKind::Sure ? utf8::decode(answer.spellings.front())
                                                                          : lower;
    if (isForeign)
        hardenE(reading);
    return reading;
}

} // namespace lexorama::phonetics
