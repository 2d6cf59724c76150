#pragma once

#include <cstdint>

namespace lexorama {

/// How much backtracking one regular-expression search of a user rule (transcription or
/// word-form generator) may do before it is stopped and reported as running away: the PCRE2
/// match limit, and a tenth of it as the depth limit.
inline constexpr std::uint32_t kRuleMatchLimit = 1'000'000;
inline constexpr std::uint32_t kRuleDepthLimit = kRuleMatchLimit / 10;

} // namespace lexorama
