#pragma once

#include "common/feedback.h"

#include <string>
#include <vector>

namespace lexorama::test {

/// Feedback that keeps the messages and status texts it was given.
class RecordingFeedback : public Feedback {
public:
    void message(const std::string &text) override { messages.push_back(text); }
    void status(const std::string &text) override { statuses.push_back(text); }
    std::vector<std::string> messages;
    std::vector<std::string> statuses;
};

} // namespace lexorama::test
