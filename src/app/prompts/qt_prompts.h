#pragma once

#include "app/prompts/prompts.h"

#include <QPointer>
#include <QProgressDialog>

class QWidget;

namespace lexorama::app {

/// Prompts shown with Qt's message boxes, input dialog and file dialogs.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget *parent);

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

    /// "Файлы PLS|*.pls|Все файлы|*.*" as Qt writes it: "Файлы PLS (*.pls);;Все файлы (*.*)".
    static QString qtFilter(const QString &filter);
    /// The narrowest a dialog may be so that the window manager shows its whole caption.
    static int captionWidth(const QString &caption);

private:
    QWidget *parent_;
    QPointer<QProgressDialog> progress_;
    int busyDepth_ = 0;
};

} // namespace lexorama::app
