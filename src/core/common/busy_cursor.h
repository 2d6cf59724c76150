#pragma once

#include "common/feedback.h"

namespace lexorama {

/// Shows the busy cursor for the life of the guard, so that a job ending by an error does not
/// leave it on.
class BusyCursor {
public:
    explicit BusyCursor(Feedback &feedback) : feedback_(feedback) { feedback_.busy(true); }
    ~BusyCursor() { feedback_.busy(false); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    Feedback &feedback_;
};

} // namespace lexorama
