/*
 * Core jobs report to the user through this adapter: messages, failures and the busy state go to
 * the prompts, status text goes to the supplied callback, and progress is scaled to fit in an int.
 */
#include "app/window/window_feedback.h"

#include "app/prompts/prompts.h"

#include <QCoreApplication>
#include <limits>

namespace lexorama::app {

WindowFeedback::WindowFeedback(Prompts &prompts, std::function<void(const QString &)> showStatus)
    : prompts_(prompts), showStatus_(std::move(showStatus))
{
}

void WindowFeedback::message(const std::string &text)
{
    prompts_.message(QString::fromStdString(text));
}

void WindowFeedback::failure(const std::string &text)
{
    prompts_.failure(QString::fromStdString(text));
}

void WindowFeedback::status(const std::string &text)
{
    showStatus_(QString::fromStdString(text));
}

void WindowFeedback::busy(bool on)
{
    prompts_.setBusy(on);
}

void WindowFeedback::processEvents()
{
    // Lets the event loop run pending events during long jobs, so the window can repaint and
    // respond.
    QCoreApplication::processEvents();
}

bool WindowFeedback::progress(std::size_t done, std::size_t total, const std::string &what)
{
    // The bar counts in steps an int holds, however large the job.
    const std::size_t scale = total / std::numeric_limits<int>::max() + 1;
    // Example: total 5,000,000,000 gives scale 5,000,000,000 / 2,147,483,647 + 1 = 3, so done
    // 3,000,000,000 shows as 1,000,000,000 of 1,666,666,666. Any total that fits in an int gives
    // scale 1.
    return prompts_.progress(static_cast<int>(done / scale), static_cast<int>(total / scale),
                             QString::fromStdString(what));
}

} // namespace lexorama::app
