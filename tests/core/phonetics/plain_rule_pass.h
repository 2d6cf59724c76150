#pragma once

#include "phonetics/ascii_caseless.h"
#include "phonetics/rule_error.h"
#include "phonetics/rule_list.h"
#include "phonetics/rule_matcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <string>
#include <vector>

namespace lexorama::phonetics::test {

/// The rule pass done the plain way, as a reference for RuleMatcher: every entry line in
/// order, its pattern searched with PCRE2 (JIT-compiled, as the matcher's) from left to right, every match replaced by the
/// literal replacement, one character further after an empty match. No index, no batching,
/// no shortcut for literal patterns. Throws RuleError as the matcher does.
class PlainRulePass {
public:
    explicit PlainRulePass(const RuleList &list)
    {
        context_.reset(pcre2_match_context_create(nullptr));
        pcre2_set_match_limit(context_.get(), RuleMatcher::kMatchLimit);
        pcre2_set_depth_limit(context_.get(), kRuleDepthLimit);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto entry = list.entry(i);
            if (!entry)
                continue;
            const std::string pattern = asciiCaseless(entry->pattern);
            int error = 0;
            PCRE2_SIZE offset = 0;
            Rule rule{i + 1, std::string(entry->replacement), nullptr};
            rule.code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                          PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY, &error,
                                          &offset, nullptr));
            // The same engine as the matcher's: on text with stray bytes PCRE2's JIT and its
            // interpreter disagree at the text's edges ("^[[:alpha:]]?" on "\x80q": the JIT finds
            // an empty match at 0, the interpreter none).
            if (rule.code)
                pcre2_jit_compile(rule.code.get(), PCRE2_JIT_COMPLETE);
            rules_.push_back(std::move(rule));
        }
    }

    std::string apply(std::string text) const
    {
        const std::size_t limit = RuleMatcher::textLimit(text.size());
        for (const Rule &rule : rules_) {
            if (!rule.code)
                throw RuleError(rule.line, "pattern does not compile");
            text = replaceAll(rule, text);
            if (text.size() > limit)
                throw RuleError(rule.line, "text grew past the limit");
        }
        return text;
    }

private:
    struct CodeFree {
        void operator()(pcre2_code *c) const { pcre2_code_free(c); }
    };
    struct ContextFree {
        void operator()(pcre2_match_context *c) const { pcre2_match_context_free(c); }
    };
    struct Rule {
        std::size_t line;
        std::string replacement;
        std::unique_ptr<pcre2_code, CodeFree> code;
    };

    std::string replaceAll(const Rule &rule, const std::string &text) const
    {
        pcre2_match_data *data = pcre2_match_data_create_from_pattern(rule.code.get(), nullptr);
        std::string out;
        std::size_t copied = 0;
        for (std::size_t start = 0; start <= text.size();) {
            const int rc = pcre2_match(rule.code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                       start, 0, data, context_.get());
            if (rc == PCRE2_ERROR_NOMATCH)
                break;
            if (rc < 0) {
                pcre2_match_data_free(data);
                throw RuleError(rule.line, "match failed");
            }
            const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(data);
            out.append(text, copied, ovector[0] - copied);
            out += rule.replacement;
            copied = ovector[1];
            start = ovector[1];
            if (ovector[1] == ovector[0]) { // empty match: the next character is kept
                if (start == text.size())
                    break;
                ++start;
                while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
                    ++start;
                out.append(text, copied, start - copied);
                copied = start;
            }
        }
        pcre2_match_data_free(data);
        out.append(text, copied);
        return out;
    }

    std::vector<Rule> rules_;
    std::unique_ptr<pcre2_match_context, ContextFree> context_;
};

} // namespace lexorama::phonetics::test
