#pragma once

#include <QApplication>

namespace lexorama::app {

class Prompts;

/// The program's application object and the one barrier for exceptions: whatever a window's
/// event handler throws (a file-system error, memory running out on a huge file, a speech
/// engine that cannot be made) is shown in the error box, errorText(), and the event loop goes
/// on, so the window and its lexicon stay. The program and the window tests both run on it.
class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    GuardedApplication(int &argc, char **argv);

    /// The running application, or nullptr when it is not a GuardedApplication.
    static GuardedApplication *instance();
    /// Where the error box is shown; without prompts the text goes to the standard error.
    void setPrompts(Prompts *prompts) { prompts_ = prompts; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void showError(const QString &text);

    Prompts *prompts_ = nullptr;
};

} // namespace lexorama::app
