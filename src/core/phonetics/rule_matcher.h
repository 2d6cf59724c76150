#pragma once

#include "common/rule_match_limit.h"
#include "phonetics/rule_list.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lexorama::phonetics {

/// The compiled form of one rule list: every entry's pattern compiled once (PCRE2, UTF, JIT),
/// applied in list order by apply(). Matching follows the transcription semantics: Cyrillic
/// letters case-sensitive, ASCII letters without regard to case, "^" and "$" only at the ends
/// of the whole text, replacements inserted literally, matches found left to right without
/// overlapping (one character further after an empty match). A rule whose required literal
/// text does not occur in the current text is skipped without running the matcher.
/// Copies share the compiled rules and their scratch space: use them on one thread, and give
/// every other thread a workerCopy().
class RuleMatcher {
public:
    /// Match limit per search; a pattern that needs more is reported as running away.
    static constexpr std::uint32_t kMatchLimit = kRuleMatchLimit;
    /// How long the working text may grow while the rules rewrite a text of inputSize bytes:
    /// 64 times the input or 64 KiB, whichever is more. A rule that makes it longer (an empty
    /// pattern matches at every position and multiplies the text) is reported as running away.
    static std::size_t textLimit(std::size_t inputSize);

    RuleMatcher();
    explicit RuleMatcher(const RuleList &rules);
    ~RuleMatcher();
    RuleMatcher(const RuleMatcher &);
    RuleMatcher &operator=(const RuleMatcher &);
    RuleMatcher(RuleMatcher &&) noexcept;
    RuleMatcher &operator=(RuleMatcher &&) noexcept;

    /// What the caller knows of the text it passes to apply().
    enum class Input { Unchecked, ValidUtf8 };

    /// Rewrites text with every rule in order. Throws RuleError when a rule whose pattern did
    /// not compile is reached, when a search hits the match limit, or when a rule makes the
    /// text longer than textLimit. An input known to be ValidUtf8 is not checked again.
    void apply(std::string &text, Input input = Input::Unchecked) const;

    /// Whether applying the rules to valid UTF-8 always leaves valid UTF-8: every replacement
    /// is, and no pattern can match part of a character.
    bool keepsUtf8() const;

    std::size_t ruleCount() const;

    /// A matcher with the same compiled rules (shared, not compiled again) and scratch space
    /// of its own, for use on another thread at the same time as this one.
    RuleMatcher workerCopy() const;

private:
    struct Table;
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace lexorama::phonetics
