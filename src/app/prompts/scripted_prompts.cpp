/*
 * Answers each prompt from queues the test fills beforehand, in the order the prompts come, and
 * records every call for later checks. A prompt whose queue is empty is noted in unexpected_ and
 * gets the negative answer: false, Cancel, no text or an empty path. clear resets the records and
 * the cancel point but keeps queued answers and the busy depth.
 */
#include "app/prompts/scripted_prompts.h"

#include <QDialog>

namespace lexorama::app {

void ScriptedPrompts::clear()
{
    messages_.clear();
    failures_.clear();
    asked_.clear();
    unexpected_.clear();
    fileDialogs_.clear();
    progressSteps_.clear();
    cancelAt_ = -1;
    dialogs_.clear();
}

void ScriptedPrompts::message(const QString &text)
{
    messages_ << text;
}

void ScriptedPrompts::failure(const QString &text)
{
    // A failure goes into both lists, since messages() counts every box shown.
    messages_ << text;
    failures_ << text;
}

bool ScriptedPrompts::question(const QString &caption, const QString &text)
{
    asked_ << caption + QStringLiteral(": ") + text;
    if (questions_.isEmpty()) {
        unexpected_ << QStringLiteral("question: ") + text;
        return false;
    }
    return questions_.dequeue();
}

Prompts::Reply ScriptedPrompts::questionWithCancel(const QString &caption, const QString &text)
{
    asked_ << caption + QStringLiteral(": ") + text;
    if (replies_.isEmpty()) {
        unexpected_ << QStringLiteral("question with cancel: ") + text;
        return Reply::Cancel;
    }
    return replies_.dequeue();
}

std::optional<QString> ScriptedPrompts::input(const QString &caption, const QString &prompt, const QString &value)
{
    asked_ << caption + QStringLiteral(": ") + prompt;
    if (inputs_.isEmpty()) {
        unexpected_ << QStringLiteral("input: ") + prompt;
        return std::nullopt;
    }
    // The queued function receives the prompt and starting value; those queued by answerInput
    // ignore both.
    return inputs_.dequeue()(prompt, value);
}

// Open, save and directory requests share one queue, so answers are taken in call order whatever
// the dialog kind.
QString ScriptedPrompts::nextFile(const FileDialogSpec &spec)
{
    fileDialogs_ << spec;
    if (files_.isEmpty()) {
        unexpected_ << QStringLiteral("file dialog: ") + spec.title;
        return {};
    }
    return files_.dequeue();
}

QString ScriptedPrompts::openFileName(const FileDialogSpec &spec)
{
    return nextFile(spec);
}

QString ScriptedPrompts::saveFileName(const FileDialogSpec &spec)
{
    return nextFile(spec);
}

QString ScriptedPrompts::existingDirectory(const QString &title, const QString &directory)
{
    // A directory request is recorded as a spec holding only its title and directory.
    return nextFile(FileDialogSpec{title, {}, directory, {}, false, false});
}

void ScriptedPrompts::setBusy(bool busy)
{
    // An off without a matching on leaves the depth at 0 rather than going negative.
    busyDepth_ += busy ? 1 : (busyDepth_ > 0 ? -1 : 0);
}

bool ScriptedPrompts::progress(int done, int total, const QString &what)
{
    progressSteps_.append(QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(what));
    // cancelAt_ counts calls from the start of progressSteps_: with two steps recorded,
    // cancelProgressAt(3) sets 5, so the fifth call alone returns false; -1 never matches.
    return progressSteps_.size() != cancelAt_;
}

bool ScriptedPrompts::runDialog(QDialog &dialog)
{
    dialogs_ << dialog.objectName();
    if (dialogScripts_.isEmpty()) {
        unexpected_ << QStringLiteral("dialog: ") + dialog.windowTitle();
        return false;
    }
    // Rejected is set first so that a dialog closed without accepting reads as not OK; it is shown
    // so the script works visible widgets.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    dialogScripts_.dequeue()(dialog);
    if (dialog.isVisible())
        dialog.close();
    return dialog.result() == QDialog::Accepted;
}

} // namespace lexorama::app
