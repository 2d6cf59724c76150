#include "app/prompts/qt_prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>

namespace lexorama::app {

QtPrompts::QtPrompts(QWidget *parent)
    : parent_(parent)
{
}

namespace {

/// While a box asks or tells something during a long job, the job's progress bar stands aside,
/// so that its cancel button does not take the keys meant for the box.
class ProgressAside {
public:
    explicit ProgressAside(QProgressDialog *progress) : progress_(progress)
    {
        if (progress_ && progress_->isVisible())
            progress_->hide();
        else
            progress_ = nullptr;
    }
    ~ProgressAside()
    {
        if (progress_)
            progress_->show();
    }
    ProgressAside(const ProgressAside &) = delete;
    ProgressAside &operator=(const ProgressAside &) = delete;

private:
    QPointer<QProgressDialog> progress_;
};

} // namespace

void QtPrompts::message(const QString &text)
{
    const ProgressAside aside(progress_);
    // The program's error texts begin so: they get the error icon, the rest the information one.
    if (text.startsWith(QStringLiteral("ERROR: ")))
        QMessageBox::critical(parent_, QApplication::applicationDisplayName(), text);
    else
        QMessageBox::information(parent_, QApplication::applicationDisplayName(), text);
}

void QtPrompts::failure(const QString &text)
{
    const ProgressAside aside(progress_);
    QMessageBox::critical(parent_, QApplication::applicationDisplayName(), text);
}

namespace {

/// A question box wide enough for its caption: a box sized to a short text cut its title.
QMessageBox::StandardButton ask(QWidget *parent, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Question, caption, text, buttons, parent);
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(QtPrompts::captionWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

bool QtPrompts::question(const QString &caption, const QString &text)
{
    const ProgressAside aside(progress_);
    return ask(parent_, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Prompts::Reply QtPrompts::questionWithCancel(const QString &caption, const QString &text)
{
    const ProgressAside aside(progress_);
    switch (ask(parent_, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Reply::Yes;
    case QMessageBox::No:
        return Reply::No;
    default:
        return Reply::Cancel;
    }
}

int QtPrompts::captionWidth(const QString &caption)
{
    // Title bars draw the caption in a bold face beside their buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int titleButton = 2 * metrics.height(); // the icon, minimise, maximise and close
    return metrics.horizontalAdvance(caption) + 4 * titleButton;
}

std::optional<QString> QtPrompts::input(const QString &caption, const QString &prompt, const QString &value)
{
    // Not QInputDialog: its layout holds it at the width of its label, which cut short captions off.
    QDialog dialog(parent_);
    dialog.setWindowTitle(caption);
    auto *label = new QLabel(prompt, &dialog);
    auto *box = new QLineEdit(value, &dialog);
    label->setBuddy(box);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *column = new QVBoxLayout(&dialog);
    column->addWidget(label);
    column->addWidget(box);
    column->addWidget(buttons);
    dialog.setMinimumWidth(captionWidth(caption));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return box->text();
}

QString QtPrompts::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns)
            p = p.trimmed();
        entries << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

namespace {

QString startPath(const FileDialogSpec &spec)
{
    if (spec.fileName.isEmpty())
        return spec.directory;
    return QDir(spec.directory).filePath(spec.fileName);
}

} // namespace

QString QtPrompts::openFileName(const FileDialogSpec &spec)
{
    return QFileDialog::getOpenFileName(parent_, spec.title, startPath(spec), qtFilter(spec.filter));
}

QString QtPrompts::saveFileName(const FileDialogSpec &spec)
{
    QFileDialog dialog(parent_, spec.title, spec.directory, qtFilter(spec.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !spec.confirmOverwrite);
    dialog.setDefaultSuffix(spec.defaultSuffix);
    const QStringList filters = dialog.nameFilters();
    if (spec.filterIndex >= 1 && spec.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[spec.filterIndex - 1]);
    if (!spec.fileName.isEmpty())
        dialog.selectFile(startPath(spec));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtPrompts::existingDirectory(const QString &title, const QString &directory)
{
    return QFileDialog::getExistingDirectory(parent_, title, directory);
}

void QtPrompts::setBusy(bool busy)
{
    if (busy) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

bool QtPrompts::progress(int done, int total, const QString &what)
{
    if (done >= total) {
        delete progress_;
        return true;
    }
    if (!progress_) {
        progress_ = new QProgressDialog(parent_);
        progress_->setWindowModality(Qt::WindowModal);
        auto *cancel = new QPushButton(QStringLiteral("Отмена"), progress_);
        cancel->setAutoDefault(false); // Enter meant for a message box must not cancel the job
        progress_->setCancelButton(cancel);
        progress_->setWindowTitle(QApplication::applicationDisplayName());
        progress_->setMinimumDuration(0); // shown before any box it must stand aside for
        progress_->setAutoReset(false);
        progress_->setAutoClose(false);
    }
    progress_->setMaximum(total);
    progress_->setLabelText(what);
    progress_->setValue(done); // lets events run while the dialog is modal
    QCoreApplication::processEvents();
    return !progress_->wasCanceled();
}

bool QtPrompts::runDialog(QDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

} // namespace lexorama::app
