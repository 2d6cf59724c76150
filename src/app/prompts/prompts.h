#pragma once

#include <QString>
#include <optional>

class QDialog;

namespace lexorama::app {

/// A file dialog as the program describes it; the filter is written "Описание|*.ext|Все файлы|*.*".
struct FileDialogSpec {
    QString title;
    QString filter;
    QString directory;
    QString fileName;
    bool confirmOverwrite = false;
    bool mustExist = false;
    /// The filter entry chosen when the dialog opens, counted from 1.
    int filterIndex = 1;
    /// Added to a file name typed without an extension (no dot); none when empty.
    QString defaultSuffix = {};
};

/// Everything a window asks of or tells the user goes through this interface, so that tests can
/// answer by script.
class Prompts {
public:
    /// The answer to a question that can also be called off.
    enum class Reply { Yes, No, Cancel };

    virtual ~Prompts() = default;

    /// A message box with an OK button; a text that begins "ERROR: " gets the error icon.
    virtual void message(const QString &text) = 0;
    /// A message box with the error icon: something could not be done.
    virtual void failure(const QString &text) = 0;
    /// A Yes/No question; true for Yes.
    virtual bool question(const QString &caption, const QString &text) = 0;
    /// A Yes/No/Cancel question; closing the box is Cancel.
    virtual Reply questionWithCancel(const QString &caption, const QString &text) = 0;
    /// An input box; empty when cancelled.
    virtual std::optional<QString> input(const QString &caption, const QString &prompt, const QString &value) = 0;
    /// Full path chosen, or empty when cancelled.
    virtual QString openFileName(const FileDialogSpec &spec) = 0;
    virtual QString saveFileName(const FileDialogSpec &spec) = 0;
    virtual QString existingDirectory(const QString &title, const QString &directory) = 0;
    /// The hourglass cursor on or off.
    virtual void setBusy(bool busy) = 0;
    /// A progress bar for step done of total of a long job, naming what is being done, with a
    /// button that cancels; false once the user has cancelled. done == total takes it away.
    virtual bool progress(int done, int total, const QString &what) = 0;
    /// Shows one of the program's own dialogs modally; true when it was closed with OK.
    virtual bool runDialog(QDialog &dialog) = 0;
};

} // namespace lexorama::app
