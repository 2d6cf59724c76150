/*
 * Holds the word-form dictionary and the generator rules behind the declension lookups. The
 * constructor starts two asynchronous tasks. The first inflates the zlib bytes into a Dictionary:
 * its forms, a LocateList over them, and a problem text when the dictionary is missing or damaged.
 * The second builds the StressIndex, reading the dictionary through dictionary() and so waiting on
 * the first task; every accessor that reads the dictionary waits the same way. Sclonenie and
 * formsForTyped turn a stress-marked Windows-1251 dictionary line into UTF-8 forms and otherwise
 * fall back to Spisok, which applies the rules. All of these results pass through the shared
 * list_.
 */
#include "wordforms/word_forms_module.h"

#include "common/resources.h"
#include "common/text_case.h"
#include "wordforms/cp1251.h"
#include "wordforms/stress_marks.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace lexorama::wordforms {

// Always produced, even on failure: problem is empty only after a successful inflation, and forms
// stays default-built otherwise.
struct WordFormsModule::Dictionary {
    SclonForms forms;
    LocateList locate;
    std::string problem;
};

namespace {

// Appended to both problem texts, whether the resource is missing or damaged.
const std::string kFallbackNote = ": формы слов строятся только по правилам генератора.";

// Calls visit for every piece of text between separators (empty pieces included) until it
// returns true; returns whether it did.
template <typename Visit>
bool anyPiece(std::string_view text, char separator, Visit visit)
{
    // Example: "a,,b" with ',' visits "a", "", "b"; a text without the separator is visited whole,
    // and an empty text gives one empty piece.
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (visit(text.substr(start, end - start)))
            return true;
        if (end == text.size())
            return false;
        start = end + 1;
    }
}

} // namespace

WordFormsModule::WordFormsModule()
    : WordFormsModule(resources::find(kDictionaryResource))
{
}

// dictionary_ is declared before stressIndex_ and so is initialised first; the index task reads it
// through dictionary() and blocks until loading ends. The captured string_view must stay valid
// until load returns.
WordFormsModule::WordFormsModule(std::optional<std::string_view> compressedDictionary)
    : dictionary_(std::async(std::launch::async, [compressedDictionary] { return load(compressedDictionary); }))
    , stressIndex_(std::async(std::launch::async,
                              [this] { return std::make_shared<const StressIndex>(dictionary(), &stopping_); }))
    , rules_(SclonRules::builtIn())
{
}

std::shared_ptr<const WordFormsModule::Dictionary>
WordFormsModule::load(std::optional<std::string_view> compressedDictionary)
{
    auto dictionary = std::make_shared<Dictionary>();
    const std::string name(kDictionaryResource);
    if (!compressedDictionary) {
        dictionary->problem = "Словарь словоформ " + name + " отсутствует в программе" + kFallbackNote;
        return dictionary;
    }
    try {
        dictionary->forms = SclonForms::inflate(*compressedDictionary);
    } catch (const std::exception &e) {
        dictionary->problem = "Словарь словоформ " + name + " поврежден (" + e.what() + ")" + kFallbackNote;
    }
    // Built even for an empty dictionary, so lookups through locateList work in every case.
    dictionary->locate = LocateList(dictionary->forms);
    return dictionary;
}

WordFormsModule::~WordFormsModule()
{
    // Members are destroyed after this body in reverse order, and releasing the last reference to
    // a std::async result waits for its task, so the destructor waits for the index build, which
    // is told by stopping_ to give up.
    stopping_ = true;
}

bool WordFormsModule::dictionaryReady() const
{
    // A zero timeout polls the state without blocking.
    return dictionary_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const WordFormsModule::Dictionary &WordFormsModule::loaded() const
{
    // get() blocks until load has returned; the shared_ptr it yields keeps the Dictionary alive
    // for as long as the module.
    return *dictionary_.get();
}

bool WordFormsModule::stressGuideReady() const
{
    return stressIndex_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const StressIndex &WordFormsModule::stressIndex() const
{
    return *stressIndex_.get();
}

const SclonForms &WordFormsModule::dictionary() const
{
    return loaded().forms;
}

const LocateList &WordFormsModule::locateList() const
{
    return loaded().locate;
}

const std::string &WordFormsModule::dictionaryProblem() const
{
    return loaded().problem;
}

std::string WordFormsModule::takeDictionaryProblem()
{
    // Once per module object: every later call gives empty text, even while the problem remains.
    if (problemTaken_)
        return {};
    problemTaken_ = true;
    return dictionaryProblem();
}

std::vector<std::string> WordFormsModule::Sclonenie(std::string_view lemma)
{
    // Without a dictionary line for the lemma, the generator rules produce the forms.
    const auto line = dictionary().findUtf8(lemma);
    return line ? formsOfLine(*line) : Spisok(lemma);
}

std::vector<std::string> WordFormsModule::formsOfLine(std::size_t line)
{
    // markStress turns the line's stress marks into upper-case vowels before conversion to UTF-8,
    // and empty pieces between commas are dropped.
    return listFromPieces(cp1251::toUtf8(markStress(dictionary().forms(line))), ',', true);
}

std::vector<std::string> WordFormsModule::Spisok(std::string_view word)
{
    // The rules work in Windows-1251. With no match the result is an empty string, which yields
    // one empty item because empty pieces are kept here. Underscores are removed and the forms are
    // separated by spaces.
    std::string result = rules_.apply(cp1251::fromUtf8(word)).value_or(std::string());
    std::erase(result, '_');
    return listFromPieces(cp1251::toUtf8(result), ' ', false);
}

std::vector<std::string> WordFormsModule::listFromPieces(std::string_view text, char separator, bool skipEmpty)
{
    // list_ is shared by every lookup, so it is cleared first; the lambda returns false so that
    // anyPiece visits every piece.
    list_.clear();
    anyPiece(text, separator, [&](std::string_view piece) {
        if (!(skipEmpty && piece.empty()))
            list_.add(piece);
        return false;
    });
    return list_.items();
}

void WordFormsModule::LoadSclon()
{
    rules_ = SclonRules::builtIn();
}

bool WordFormsModule::applyUserRules(const std::string &path, Feedback &feedback)
{
    // Clearing before reading is what leaves no rule in force when the file cannot be read.
    rules_ = SclonRules();
    list_.clear();
    std::ifstream in(path, std::ios::binary);
    // Opening a directory as a stream can succeed on some systems, hence the separate check.
    if (!in || std::filesystem::is_directory(path)) {
        feedback.failure("Unable to open file \"" + path + "\"");
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        feedback.failure("Unable to read file \"" + path + "\"");
        return false;
    }
    rules_ = SclonRules::fromUserFile(bytes);
    return true;
}

std::vector<std::string> WordFormsModule::formsForTyped(std::string_view typed)
{
    const std::string lowered = cp1251::fromUtf8(toLower(typed));
    // The line found by the longest known beginning is used only when one of its forms, stress
    // marks removed, equals the lowered text exactly. A word that merely shares a lemma's
    // beginning falls through to Spisok of the original, not the lowered, text.
    if (const auto line = locateList().longestKnownBeginning(lowered)) {
        const std::string forms = stripStressMarks(dictionary().forms(*line));
        if (anyPiece(forms, ',', [&lowered](std::string_view form) { return form == lowered; }))
            return formsOfLine(*line);
    }
    return Spisok(typed);
}

} // namespace lexorama::wordforms
