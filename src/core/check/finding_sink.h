#pragma once

#include "check/finding.h"

#include <string>
#include <string_view>
#include <vector>

namespace lexorama::check {

/// Where the checks put their findings: it knows the record being checked and turns byte
/// offsets into the character positions a finding gives.
class FindingSink {
public:
    explicit FindingSink(std::vector<Finding> &findings) : findings_(findings) {}

    /// The record the next findings are about: its row from 0 and its bookmark.
    void setRecord(std::size_t row, lexicon::Bookmark bookmark);

    /// A finding about a value of the current record; offset in bytes into value, npos for the
    /// whole value.
    void add(std::string_view code, Severity severity, std::size_t field, std::string_view value, std::size_t offset,
             std::string message, std::optional<Fix> fix = std::nullopt);
    /// A finding about the current record as a whole.
    void addForRecord(std::string_view code, Severity severity, std::string message);
    /// A finding about the lexicon as a whole.
    void addForLexicon(std::string_view code, Severity severity, std::string message);

private:
    std::vector<Finding> &findings_;
    std::size_t record_ = 0;
    lexicon::Bookmark bookmark_ = 0;
};

} // namespace lexorama::check
