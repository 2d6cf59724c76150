#pragma once

#include "common/feedback.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lexorama::test {

/// Feedback that records status texts and the busy cursor, and runs a pending "user action" at
/// the next point where window events may run, as a click arriving during a long job would.
class EventFeedback : public Feedback {
public:
    void message(const std::string &text) override { messages.push_back(text); }
    void status(const std::string &text) override { statuses.push_back(text); }
    void busy(bool on) override { busyDepth += on ? 1 : -1; }
    void processEvents() override
    {
        ++events;
        if (auto action = std::exchange(pending, nullptr))
            action();
    }

    std::vector<std::string> messages;
    std::vector<std::string> statuses;
    int busyDepth = 0;
    int events = 0;
    std::function<void()> pending;
};

} // namespace lexorama::test
