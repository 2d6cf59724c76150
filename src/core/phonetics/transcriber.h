#pragma once

#include "phonetics/rule_list.h"
#include "phonetics/rule_matcher.h"

#include <memory>
#include <string>
#include <string_view>

namespace lexorama::phonetics {

class HardConsonantList;

/// The transcription engine the main window owns: the working rule table and fix list
/// (WorkRules, WorkFixes), the alternate pair swapped in by "Набор фонем 2" (AltRules,
/// AltFixes), and the compiled matchers of all four. Starts with the built-in tables in both
/// slots and the toggle disabled. With the built-in rule table, the loanword decision list
/// (HardConsonantList) reads every word first; a user's rule table decides alone.
class Transcriber {
public:
    Transcriber();

    /// The conversion proper: every rule line in order, "#" removed, then every fix line.
    /// Throws RuleError for a broken or runaway user rule.
    std::string PhonemeStr(std::string_view text) const;
    /// For words typed or generated one at a time: abbreviations, capitals and names are read
    /// first (CapitalReading); then upper-case vowels А Е И О У Ы Э Ю Я stay, a hyphen becomes
    /// a blank, everything else is lowered; then PhonemeStr.
    std::string Phoneme(std::string_view word) const;
    /// For bulk renewal: as Phoneme, but "Ё" also stays upper case and the hyphen is kept.
    std::string CreateCurrentPhoneme(std::string_view word) const;
    /// Phoneme (bulk: CreateCurrentPhoneme) appended to out, for many words one after the
    /// other: the working text is kept from one word to the next, not allocated for each.
    void appendPhoneme(std::string_view word, bool bulk, std::string &out) const;

    /// LoadPhonemes: the built-in rule table and fix list become the working lists. The
    /// alternate set and the toggle are not touched.
    void loadBuiltIn();

    /// A user rule file was read (lines possibly empty): it becomes the working rule table.
    /// With no line at all the built-in tables come back in both slots and the toggle is
    /// disabled; otherwise the toggle is enabled and the alternate set kept.
    void applyUserRules(RuleList lines);
    /// The decision list read before the working rule table from now on (none: nullptr), for
    /// a table and a list made together, as the generators measure them.
    void useHardConsonants(std::shared_ptr<const HardConsonantList> list);
    /// A user fix file was read: it becomes the working fix list (nothing else changes).
    void applyUserFixes(RuleList lines);

    /// "Набор фонем 2" changed state: exchanges the working and the alternate set. The window
    /// then transcribes the current word again with Phoneme.
    void swapSets();
    /// Whether the toggle button may be used.
    bool toggleEnabled() const { return toggleEnabled_; }

    /// A transcriber with the same tables whose compiled rules are shared with this one (not
    /// compiled again), for use on another thread at the same time as this one.
    Transcriber workerCopy() const;

    const RuleList &workRules() const { return workRules_; }
    const RuleList &workFixes() const { return workFixes_; }
    const RuleList &altRules() const { return altRules_; }
    const RuleList &altFixes() const { return altFixes_; }

    /// The built-in lists in loaded form.
    static const RuleList &builtInRules();
    static const RuleList &builtInFixes();

private:
    void copyWorkToAlt();
    /// PhonemeStr on text in place.
    void convert(std::string &text) const;
    /// Phoneme or CreateCurrentPhoneme into work_.
    void transcribeWord(std::string_view word, bool bulk) const;

    RuleList workRules_, workFixes_, altRules_, altFixes_;
    RuleMatcher workRuleMatcher_, workFixMatcher_, altRuleMatcher_, altFixMatcher_;
    std::shared_ptr<const HardConsonantList> workHardConsonants_, altHardConsonants_;
    bool toggleEnabled_ = false;
    /// The text of the word being transcribed (a transcriber is used on one thread at a time).
    mutable std::string work_;
};

} // namespace lexorama::phonetics
