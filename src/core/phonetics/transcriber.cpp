#include "phonetics/transcriber.h"

#include "common/resources.h"
#include "common/utf8.h"
#include "phonetics/capital_reading.h"
#include "phonetics/hard_consonant_list.h"

#include <unicode/uchar.h>

#include <stdexcept>
#include <utility>

namespace lexorama::phonetics {

namespace {

RuleList loadResource(std::string_view name)
{
    const auto text = resources::find(name);
    if (!text)
        throw std::runtime_error("built-in data missing: " + std::string(name));
    RuleList list = RuleList::fromText(*text);
    list.toLoadedForm();
    return list;
}

/// How a word is prepared for conversion.
struct Preparation {
    bool keepYo;        // "Ё" stays upper case as a stressed vowel
    bool hyphenToBlank; // "-" becomes " "
};

bool isKeptUpperVowel(char32_t c, bool keepYo)
{
    switch (c) {
    case U'А': case U'Е': case U'И': case U'О': case U'У':
    case U'Ы': case U'Э': case U'Ю': case U'Я':
        return true;
    case U'Ё':
        return keepYo;
    default:
        return false;
    }
}

char32_t lower(char32_t c)
{
    if (c < 0x80)
        return (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0x430 && c <= 0x45F) // already lower case
        return c;
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

/// Whether two bytes are a lower-case Cyrillic letter U+0430..U+045F.
bool isLowerCyrillic(unsigned char b0, unsigned char b1)
{
    return (b0 == 0xD0 && b1 >= 0xB0 && b1 <= 0xBF) || (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x9F);
}

/// The word prepared for conversion, into out (emptied first).
void prepare(std::string_view word, Preparation how, std::string &out)
{
    out.clear();
    for (std::size_t i = 0; i < word.size();) {
        const auto b0 = static_cast<unsigned char>(word[i]);
        std::size_t run = i; // lower-case Cyrillic letters stay as they are: copied as one run
        while (run + 1 < word.size() &&
               isLowerCyrillic(static_cast<unsigned char>(word[run]), static_cast<unsigned char>(word[run + 1])))
            run += 2;
        if (run > i) {
            out.append(word.data() + i, run - i);
            i = run;
            continue;
        }
        const std::size_t n = b0 < 0x80 ? 1 : b0 < 0xC2 ? 0 : b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : b0 < 0xF5 ? 4 : 0;
        bool whole = n != 0 && i + n <= word.size();
        for (std::size_t k = 1; whole && k < n; ++k)
            whole = (static_cast<unsigned char>(word[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            out += word[i++]; // a stray byte passes through
            continue;
        }
        if (n == 1) { // ASCII: no call into the Unicode tables
            out += b0 == '-' && how.hyphenToBlank ? ' ' : static_cast<char>(lower(b0));
            ++i;
            continue;
        }
        char32_t c = b0 & (0xFF >> (n + 1));
        for (std::size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(word[i + k]) & 0x3F);
        i += n;
        const char32_t result = isKeptUpperVowel(c, how.keepYo) ? c : lower(c);
        if (result >= 0x80 && result < 0x800) { // two bytes, as every Cyrillic letter
            out += static_cast<char>(0xC0 | (result >> 6));
            out += static_cast<char>(0x80 | (result & 0x3F));
        } else {
            utf8::append(out, result);
        }
    }
}

/// Removes the "#" around the fragments the rules wrote, without a branch per byte (a text
/// holds a dozen of them at unforeseeable places).
void dropFragmentMarks(std::string &text)
{
    char *kept = text.data();
    for (const char c : text) {
        *kept = c;
        kept += c != '#';
    }
    text.resize(static_cast<std::size_t>(kept - text.data()));
}

/// The loanword decision list (when there is one) over a text but for the words marked as
/// names, whose marks go.
void applyOutsideNames(const HardConsonantList *list, std::string &text)
{
    constexpr std::string_view start = CapitalReading::kNameStart, end = CapitalReading::kNameEnd;
    std::size_t at = text.find(start);
    if (at == std::string::npos) {
        if (list)
            list->apply(text);
        return;
    }
    std::string out, piece(text, 0, at);
    while (true) {
        if (list)
            list->apply(piece);
        out += piece;
        if (at == text.size())
            break;
        const std::size_t nameEnd = std::min(text.find(end, at), text.size());
        out.append(text, at + start.size(), nameEnd - at - start.size());
        const std::size_t next = std::min(nameEnd + end.size(), text.size());
        at = std::min(text.find(start, next), text.size());
        piece.assign(text, next, at - next);
    }
    text = std::move(out);
}

/// A built-in list compiled once per process and kept to its end: every transcriber shares
/// it (with scratch space of its own), and the process ends without unmapping its JIT code
/// one mapping at a time.
const RuleMatcher &compiledForever(const RuleList &list)
{
    return *new RuleMatcher(list);
}

} // namespace

const RuleList &Transcriber::builtInRules()
{
    static const RuleList list = loadResource("phonetics/rules.txt");
    return list;
}

const RuleList &Transcriber::builtInFixes()
{
    static const RuleList list = loadResource("phonetics/fixes.txt");
    return list;
}

Transcriber::Transcriber()
{
    loadBuiltIn();
    copyWorkToAlt();
}

void Transcriber::loadBuiltIn()
{
    static const RuleMatcher &builtInRuleMatcher = compiledForever(builtInRules());
    static const RuleMatcher &builtInFixMatcher = compiledForever(builtInFixes());
    workRules_ = builtInRules();
    workFixes_ = builtInFixes();
    workHardConsonants_ = HardConsonantList::builtIn();
    workRuleMatcher_ = builtInRuleMatcher.workerCopy();
    workFixMatcher_ = builtInFixMatcher.workerCopy();
}

void Transcriber::copyWorkToAlt()
{
    altRules_ = workRules_;
    altFixes_ = workFixes_;
    altHardConsonants_ = workHardConsonants_;
    altRuleMatcher_ = workRuleMatcher_; // the same lists: share their compiled form
    altFixMatcher_ = workFixMatcher_;
}

void Transcriber::applyUserRules(RuleList lines)
{
    lines.toLoadedForm();
    if (lines.empty()) {
        toggleEnabled_ = false;
        loadBuiltIn();
        copyWorkToAlt();
        return;
    }
    workRules_ = std::move(lines);
    workRuleMatcher_ = RuleMatcher(workRules_);
    workHardConsonants_ = nullptr;
    toggleEnabled_ = true;
}

void Transcriber::useHardConsonants(std::shared_ptr<const HardConsonantList> list)
{
    workHardConsonants_ = std::move(list);
}

void Transcriber::applyUserFixes(RuleList lines)
{
    lines.toLoadedForm();
    workFixes_ = std::move(lines);
    workFixMatcher_ = RuleMatcher(workFixes_);
}

void Transcriber::swapSets()
{
    std::swap(workRules_, altRules_);
    std::swap(workFixes_, altFixes_);
    std::swap(workRuleMatcher_, altRuleMatcher_);
    std::swap(workFixMatcher_, altFixMatcher_);
    std::swap(workHardConsonants_, altHardConsonants_);
}

Transcriber Transcriber::workerCopy() const
{
    Transcriber copy(*this);
    copy.workRuleMatcher_ = workRuleMatcher_.workerCopy();
    copy.workFixMatcher_ = workFixMatcher_.workerCopy();
    copy.altRuleMatcher_ = altRuleMatcher_.workerCopy();
    copy.altFixMatcher_ = altFixMatcher_.workerCopy();
    return copy;
}

std::string Transcriber::PhonemeStr(std::string_view text) const
{
    std::string s(text);
    convert(s);
    return s;
}

void Transcriber::convert(std::string &text) const
{
    applyOutsideNames(workHardConsonants_.get(), text);
    // Checked once for both lists: rules that keep valid UTF-8 valid hand it on to the fixes.
    using Input = RuleMatcher::Input;
    const bool valid = utf8::findInvalid(text) == std::string::npos;
    workRuleMatcher_.apply(text, valid ? Input::ValidUtf8 : Input::Unchecked);
    dropFragmentMarks(text);
    workFixMatcher_.apply(text, valid && workRuleMatcher_.keepsUtf8() ? Input::ValidUtf8 : Input::Unchecked);
}

void Transcriber::transcribeWord(std::string_view word, bool bulk) const
{
    const auto respelled = CapitalReading::builtIn().respell(word);
    prepare(respelled ? *respelled : word, {.keepYo = bulk, .hyphenToBlank = !bulk}, work_);
    convert(work_);
}

std::string Transcriber::Phoneme(std::string_view word) const
{
    transcribeWord(word, false);
    return work_;
}

std::string Transcriber::CreateCurrentPhoneme(std::string_view word) const
{
    transcribeWord(word, true);
    return work_;
}

void Transcriber::appendPhoneme(std::string_view word, bool bulk, std::string &out) const
{
    transcribeWord(word, bulk);
    out += work_;
}

} // namespace lexorama::phonetics
