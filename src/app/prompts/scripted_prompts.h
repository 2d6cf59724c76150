#pragma once

#include "app/prompts/prompts.h"

#include <QQueue>
#include <QStringList>
#include <functional>

namespace lexorama::app {

/// Prompts answered from a script, for tests: queue the answers before the action, then check
/// what was shown. A prompt with no queued answer is recorded in unexpected() and gets No/Cancel.
class ScriptedPrompts : public Prompts {
public:
    void answerQuestion(bool yes) { questions_.enqueue(yes); }
    void answerQuestionWithCancel(Reply reply) { replies_.enqueue(reply); }
    void answerInput(std::optional<QString> text)
    {
        inputs_.enqueue([text](const QString &, const QString &) { return text; });
    }
    /// The next input box is answered by a function of its prompt and its starting value.
    using InputAnswer = std::function<std::optional<QString>(const QString &prompt, const QString &value)>;
    void answerInputBy(InputAnswer answer) { inputs_.enqueue(std::move(answer)); }
    /// The next open or save dialog returns this path ("" = cancel).
    void answerFile(const QString &path) { files_.enqueue(path); }
    /// The progress call with this number (counted from 1 from now) reports a cancel.
    void cancelProgressAt(int call) { cancelAt_ = progressSteps_.size() + call; }
    /// The next dialog is shown and handed to this script, which works it as the user would
    /// (fills boxes, clicks buttons). A dialog the script leaves open is closed as by its
    /// window's close button; the answer is whether it ended with OK.
    void answerDialog(std::function<void(QDialog &)> script) { dialogScripts_.enqueue(std::move(script)); }

    /// Every message box shown, failures included.
    const QStringList &messages() const { return messages_; }
    /// The failures among them.
    const QStringList &failures() const { return failures_; }
    const QStringList &asked() const { return asked_; }
    const QStringList &unexpected() const { return unexpected_; }
    const QList<FileDialogSpec> &fileDialogs() const { return fileDialogs_; }
    /// The object names of the dialogs shown, in order.
    const QStringList &dialogs() const { return dialogs_; }
    bool busy() const { return busyDepth_ > 0; }
    /// Each progress call as "done/total what".
    const QStringList &progressSteps() const { return progressSteps_; }
    void clear();

    void message(const QString &text) override;
    void failure(const QString &text) override;
    bool question(const QString &caption, const QString &text) override;
    Reply questionWithCancel(const QString &caption, const QString &text) override;
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &value) override;
    QString openFileName(const FileDialogSpec &spec) override;
    QString saveFileName(const FileDialogSpec &spec) override;
    QString existingDirectory(const QString &title, const QString &directory) override;
    void setBusy(bool busy) override;
    bool progress(int done, int total, const QString &what) override;
    bool runDialog(QDialog &dialog) override;

private:
    QString nextFile(const FileDialogSpec &spec);

    QQueue<bool> questions_;
    QQueue<Reply> replies_;
    QQueue<InputAnswer> inputs_;
    QQueue<QString> files_;
    QStringList messages_;
    QStringList failures_;
    QStringList asked_;
    QStringList unexpected_;
    QList<FileDialogSpec> fileDialogs_;
    QQueue<std::function<void(QDialog &)>> dialogScripts_;
    QStringList dialogs_;
    int busyDepth_ = 0;
    QStringList progressSteps_;
    qsizetype cancelAt_ = -1;
};

} // namespace lexorama::app
