#pragma once

#include "check/severity.h"
#include "lexicon/record_change.h"

#include <cstddef>
#include <optional>
#include <string>

namespace lexorama::check {

/// A change that mends a finding: the bytes [offset, offset + length) of the field's value become
/// replacement. Safe fixes change spelling, not sound or meaning (an engine's spelling of the same
/// symbol, an invisible character, a letter of the other script), so they may be applied unseen.
struct Fix {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string replacement;
    bool safe = false;
    /// The bytes the fix replaces as the check saw them (set where the finding is recorded): a
    /// value changed since, by an edit or an undo, is not "fixed" at a place that moved.
    std::string replaced = {};
};

/// One fault the check found.
struct Finding {
    /// Short and stable: "ENG-NONE", "TXT-MIXED", ... (the README lists them).
    std::string code;
    Severity severity = Severity::Warning;
    /// The record's row in the order the table shows, from 1; 0 for the lexicon as a whole.
    std::size_t record = 0;
    /// The record itself, for as long as it exists (meaningless when record is 0).
    lexicon::Bookmark bookmark = 0;
    /// A lexicon::LexiconField; empty for the record or the lexicon as a whole.
    std::optional<std::size_t> field;
    /// Where in the field's value, in characters from 1; 0 for the whole value.
    std::size_t position = 0;
    /// In Russian, for the user.
    std::string message;
    std::optional<Fix> fix;
};

/// "grapheme", "grapheme2", ..., "alias" for a lexicon field; "" for none.
std::string_view fieldName(std::optional<std::size_t> field);

/// What a fix does, for a list: «ɐ» → «ʌ», «» → «Собака», «\u00A0» → « ».
std::string describeFix(const Fix &fix, std::string_view value);

} // namespace lexorama::check
