#include "check/engine_profile.h"

#include "common/resources.h"

#include <sstream>
#include <stdexcept>

namespace lexorama::check {

namespace {

std::vector<std::string> wordsOf(std::string_view line);

// Calls visit with the words of every line that is not blank or a comment.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit)
{
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::vector<std::string> words = wordsOf(line);
        if (!words.empty() && !words[0].starts_with('#'))
            visit(words, line, lineNumber + 1);
    }
}

std::vector<std::string> wordsOf(std::string_view line)
{
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word == "space" ? " " : word);
    return words;
}

std::size_t number(const std::string &word)
{
    std::size_t used = 0;
    const unsigned long value = std::stoul(word, &used);
    if (used != word.size())
        throw std::invalid_argument(word);
    return value;
}

void addSymbol(EngineProfile &profile, const std::string &symbol)
{
    profile.longestSymbol = std::max(profile.longestSymbol, symbol.size());
}

void readLine(EngineProfile &profile, const std::vector<std::string> &words, std::string_view line)
{
    const std::string &key = words[0];
    const auto rest = [&] { return std::vector<std::string>(words.begin() + 1, words.end()); };
    const auto value = [&]() -> const std::string & {
        if (words.size() != 2)
            throw std::invalid_argument("one value expected");
        return words[1];
    };
    if (key == "engine")
        profile.name = value();
    else if (key == "title" || key == "remark")
        (key == "title" ? profile.title : profile.remark) = std::string(line.substr(line.find(key) + key.size() + 1));
    else if (key == "notation")
        profile.notation = value() == "espeak" ? EngineProfile::Notation::Espeak : EngineProfile::Notation::Ipa;
    else if (key == "alphabets")
        profile.alphabets = rest();
    else if (key == "languages")
        profile.languages = rest();
    else if (key == "case-sensitive")
        profile.caseSensitive = value() == "yes"  ? EngineProfile::CaseSensitivity::Yes
                                : value() == "no" ? EngineProfile::CaseSensitivity::No
                                                  : EngineProfile::CaseSensitivity::Unknown;
    else if (key == "normalization")
        profile.decomposed = value() == "nfd";
    else if (key == "separator")
        profile.separator = value();
    else if (key == "max-lexicon-characters")
        profile.maxLexiconCharacters = number(value());
    else if (key == "max-lexicon-bytes")
        profile.maxLexiconBytes = number(value());
    else if (key == "max-phoneme-characters")
        profile.maxPhonemeCharacters = number(value());
    else if (key == "max-alias-characters")
        profile.maxAliasCharacters = number(value());
    else if (key == "unknown-symbol")
        profile.unknownSymbol = value() == "error" ? Severity::Error : Severity::Warning;
    else if (key == "accept")
        for (const std::string &symbol : rest()) {
            profile.accepted.insert(symbol);
            addSymbol(profile, symbol);
        }
    else if (key == "map" && words.size() == 4 && (words[3] == "exact" || words[3] == "near")) {
        profile.mappings[words[1]] = {words[2] == "-" ? std::string() : words[2], words[3] == "exact"};
        addSymbol(profile, words[1]);
    } else
        throw std::invalid_argument("unknown key");
}

} // namespace

const SymbolMapping *EngineProfile::mapping(std::string_view symbol) const
{
    const auto it = mappings.find(std::string(symbol));
    return it == mappings.end() ? nullptr : &it->second;
}

EngineProfile EngineProfile::parse(std::string_view text)
{
    EngineProfile profile;
    forEachLine(text, [&](const std::vector<std::string> &words, std::string_view line, std::size_t lineNumber) {
        try {
            readLine(profile, words, line);
        } catch (const std::exception &) {
            throw std::runtime_error("строка " + std::to_string(lineNumber) + " таблицы движка не понята: "
                                     + std::string(line));
        }
    });
    return profile;
}

std::optional<EngineProfile> EngineProfile::named(std::string_view name)
{
    for (const std::string &known : names())
        if (known == name)
            return parse(resources::find("check/engines/" + known + ".txt").value_or(""));
    return std::nullopt;
}

std::vector<std::string> EngineProfile::names()
{
    std::vector<std::string> list;
    forEachLine(resources::find("check/engines.txt").value_or(""),
                [&](const std::vector<std::string> &words, std::string_view, std::size_t) { list.push_back(words[0]); });
    return list;
}

} // namespace lexorama::check
