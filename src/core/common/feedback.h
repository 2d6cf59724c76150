#pragma once

#include <cstddef>
#include <string>

namespace lexorama {

/// How a long core job speaks to whoever runs it: the window shows message boxes, a status
/// text and a busy cursor; the command line prints to stderr. Core never shows anything itself.
class Feedback {
public:
    virtual ~Feedback() = default;

    /// A message the user must see (a message box in the window).
    virtual void message(const std::string &text) = 0;
    /// A job that could not be done, and why (a message box with the error icon in the window).
    virtual void failure(const std::string &text) { message(text); }
    /// Progress or result text (the status bar in the window).
    virtual void status(const std::string &) {}
    /// The hourglass cursor on (true) or off (false).
    virtual void busy(bool) {}
    /// Lets pending window events run between steps of a long job.
    virtual void processEvents() {}
    /// Step done of total of a long job that can be cancelled (a progress bar in the window);
    /// what names the step, such as the file being read. Returns false when the user cancels.
    /// A job calls it with done == total when it ends, so the bar goes away.
    virtual bool progress(std::size_t /*done*/, std::size_t /*total*/, const std::string & /*what*/) { return true; }
};

/// Feedback that drops everything; for jobs run where nobody listens.
class SilentFeedback : public Feedback {
public:
    void message(const std::string &) override {}
};

} // namespace lexorama
