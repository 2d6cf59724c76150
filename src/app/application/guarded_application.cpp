/*
 * Catches whatever event handlers throw at notify, the one place every event passes, and shows it
 * through the prompts given by setPrompts, or on the standard error when there are none.
 */
#include "app/application/guarded_application.h"

#include "app/application/error_text.h"
#include "app/prompts/prompts.h"

#include <QtGlobal>

namespace lexorama::app {

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

GuardedApplication *GuardedApplication::instance()
{
    return qobject_cast<GuardedApplication *>(QCoreApplication::instance());
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showError(errorText(std::current_exception()));
        // The event counts as not handled; control returns to the event loop, which goes on.
        return false;
    }
}

void GuardedApplication::showError(const QString &text)
{
    if (prompts_) {
        try {
            // Return only after the box was shown; if it throws, the text still reaches the
            // standard error below.
            prompts_->message(text);
            return;
        } catch (...) {
            // the box itself failed (memory still short): the text goes to the standard error
        }
    }
    // Passed as an argument to "%s" so that a '%' in the message is not read as a format.
    qCritical("%s", qUtf8Printable(text));
}

} // namespace lexorama::app
