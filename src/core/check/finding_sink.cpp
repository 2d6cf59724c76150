#include "check/finding_sink.h"

#include "check/code_points.h"

#include <algorithm>

namespace lexorama::check {

void FindingSink::setRecord(std::size_t row, lexicon::Bookmark bookmark)
{
    record_ = row + 1;
    bookmark_ = bookmark;
}

void FindingSink::add(std::string_view code, Severity severity, std::size_t field, std::string_view value,
                      std::size_t offset, std::string message, std::optional<Fix> fix)
{
    const std::size_t position = offset == std::string_view::npos ? 0 : characterCount(value.substr(0, offset)) + 1;
    if (fix)
        fix->replaced = std::string(value.substr(std::min(fix->offset, value.size()), fix->length));
    findings_.push_back({std::string(code), severity, record_, bookmark_, field, position, std::move(message),
                         std::move(fix)});
}

void FindingSink::addForRecord(std::string_view code, Severity severity, std::string message)
{
    findings_.push_back({std::string(code), severity, record_, bookmark_, std::nullopt, 0, std::move(message), std::nullopt});
}

void FindingSink::addForLexicon(std::string_view code, Severity severity, std::string message)
{
    findings_.push_back({std::string(code), severity, 0, 0, std::nullopt, 0, std::move(message), std::nullopt});
}

} // namespace lexorama::check
