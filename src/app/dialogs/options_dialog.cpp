/*
 * Builds the "Настройки" dialog with one page of four file boxes, each with a browse button, plus
 * the check box, and keeps their values in the settings file. Each showing takes a snapshot of the
 * boxes and the check box. "Сохранить" takes a new snapshot and accepts; "Отмена" writes the
 * snapshot back and rejects. Closing by the window frame goes to reject() directly, so nothing is
 * restored. RestoreProperties and StoreProperties read and write the same keys under one section,
 * so either can be called while the dialog is hidden.
 */
#include "app/dialogs/options_dialog.h"

#include "app/prompts/prompts.h"
#include "common/settings_file.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lexorama::app {

namespace {

// The settings section that every value of this dialog is kept under.
const char *const kWindow = "OptionsForm";
// The key of the check box, stored as the text "True" or "False".
const char *const kCheckBoxProperty = "UserOptionsCheckBox.Checked";

// One file box of the page; kFileBoxes indexes match fileBoxes_ indexes, and every loop over the
// boxes relies on that.
struct FileBox {
    const char *key; // the box's component name, which is also its user files key
    const char *label;
    const char *browseTitle;
};

// In the order the page shows them.
constexpr std::array<FileBox, 4> kFileBoxes = {{
    {"PhonemesFileName", "Фонетический словарь Vokabix", "Фонетический словарь"},
    {"PhonemesFixFileName", "Словарь замен для коррекции транскрипций Vokabix",
     "Словарь замен для коррекции транскрипций"},
    {"PhonemesAlphabetFileName", "Алфавит фонем", "Алфавит фонем"},
    {"Sclonjator_rexFileName", "Правила генератора словоформ", "Правила генератора словоформ"},
}};

// The boxes in the order the user files list takes them.
constexpr std::array<std::size_t, 4> kApplyOrder = {2, 0, 1, 3};

// The settings key of a box's file name, e.g. "PhonemesFileName" gives
// "PhonemesFileName.FileName".
std::string fileNameProperty(const FileBox &box)
{
    return std::string(box.key) + ".FileName";
}

} // namespace

OptionsDialog::OptionsDialog(Prompts &prompts, QWidget *parent)
    : QDialog(parent), prompts_(prompts)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(QStringLiteral("Настройки"));
    resize(432, 316);
    // Centres the dialog on the primary screen; without a screen it stays where Qt puts it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto *column = new QVBoxLayout(this);
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->addTab(buildFilesPage(), QStringLiteral("Файлы пользователя"));
    // Stretch factor 1 gives all extra height to the tabs, so the button bar keeps its size.
    column->addWidget(pages, 1);
    column->addWidget(buildButtonBar());
}

QWidget *OptionsDialog::buildFilesPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto *column = new QVBoxLayout(page);
    column->setSpacing(2);
    // Builds each box from kFileBoxes in page order; i is captured by value so each browse button
    // opens the picker for its own box.
    for (std::size_t i = 0; i < kFileBoxes.size(); ++i) {
        auto *label = new QLabel(QString::fromUtf8(kFileBoxes[i].label), page);
        auto *box = new QLineEdit(page);
        box->setObjectName(QString::fromLatin1(kFileBoxes[i].key));
        label->setBuddy(box);
        auto *browseButton = new QToolButton(page);
        browseButton->setObjectName(box->objectName() + QStringLiteral("Button"));
        browseButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        browseButton->setToolTip(QString::fromUtf8(kFileBoxes[i].browseTitle));
        connect(browseButton, &QToolButton::clicked, this, [this, i] { browse(i); });
        auto *row = new QHBoxLayout;
        row->addWidget(box, 1);
        row->addWidget(browseButton);
        // No gap above the first label, 4 pixels between later label and box pairs.
        column->addSpacing(i == 0 ? 0 : 4);
        column->addWidget(label);
        column->addLayout(row);
        fileBoxes_[i] = box;
    }
    // The tooltip goes on box 0, the rules file, the only box that gets one.
    fileBoxes_[0]->setToolTip(QStringLiteral("Своя таблица правил заменяет всю встроенную, с правилами и списком заимствований "
                                             "(твёрдый согласный перед е);\nсокращения и имена читаются по-прежнему."));
    UserOptionsCheckBox = new QCheckBox(QStringLiteral("Использовать настройки пользователя"), page);
    UserOptionsCheckBox->setObjectName(QStringLiteral("UserOptionsCheckBox"));
    column->addSpacing(8);
    column->addWidget(UserOptionsCheckBox);
    column->addStretch();
    return page;
}

QWidget *OptionsDialog::buildButtonBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ButtonPanel"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // "Сохранить" is the default button, so Enter in a box confirms the dialog.
    OkButton = new QPushButton(QStringLiteral("Сохранить"), bar);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), bar);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(OkButton, &QPushButton::clicked, this, &OptionsDialog::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &OptionsDialog::CancelButtonClick);
    row->addStretch();
    row->addWidget(OkButton);
    row->addWidget(CancelButton);
    return bar;
}

// Opens the picker in the folder of the current name, or in the home folder when the box is empty,
// and offers the current file name. An empty answer leaves the box unchanged; a chosen path is
// shown with native separators.
void OptionsDialog::browse(std::size_t file)
{
    const QString name = fileBoxes_[file]->text();
    const QFileInfo current(name);
    const QString folder = name.isEmpty() ? QDir::homePath() : current.path();
    const QString chosen = prompts_.openFileName(
        {QString::fromUtf8(kFileBoxes[file].browseTitle), QString(), folder, current.fileName(), false, true});
    if (!chosen.isEmpty())
        fileBoxes_[file]->setText(QDir::toNativeSeparators(chosen));
}

// Walks kApplyOrder (2, 0, 1, 3), so the pairs come out as alphabet, rules, fixes, generator
// rules, each keyed by its box's key.
std::vector<std::pair<std::string, QString>> OptionsDialog::userFiles() const
{
    std::vector<std::pair<std::string, QString>> files;
    for (const std::size_t i : kApplyOrder)
        files.emplace_back(kFileBoxes[i].key, fileBoxes_[i]->text());
    return files;
}

bool OptionsDialog::useUserFiles() const
{
    return UserOptionsCheckBox->isChecked();
}

// The snapshot is taken on every showing, after the base class handles the event.
void OptionsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void OptionsDialog::FormShow()
{
    takeSnapshot();
}

// The snapshot comes first so that a later "Отмена" brings back exactly these confirmed values.
void OptionsDialog::OkButtonClick()
{
    takeSnapshot();
    accept();
}

// Restores all four boxes and the check box from the last snapshot before rejecting.
void OptionsDialog::CancelButtonClick()
{
    for (std::size_t i = 0; i < kFileCount; ++i)
        fileBoxes_[i]->setText(snapshot_.fileNames[i]);
    UserOptionsCheckBox->setChecked(snapshot_.useUserFiles);
    reject();
}

void OptionsDialog::takeSnapshot()
{
    for (std::size_t i = 0; i < kFileCount; ++i)
        snapshot_.fileNames[i] = fileBoxes_[i]->text();
    snapshot_.useUserFiles = UserOptionsCheckBox->isChecked();
}

// A missing file key gives an empty box. The check box is checked only when the stored text is
// exactly "True"; a missing key counts as "False". The snapshot is not touched here; the next
// showing takes a new one.
void OptionsDialog::RestoreProperties(const SettingsFile &settings)
{
    for (std::size_t i = 0; i < kFileCount; ++i)
        fileBoxes_[i]->setText(
            QString::fromStdString(settings.value(kWindow, fileNameProperty(kFileBoxes[i])).value_or("")));
    UserOptionsCheckBox->setChecked(settings.value(kWindow, kCheckBoxProperty).value_or("False") == "True");
}

// Writes what the boxes and the check box show at the time of the call.
void OptionsDialog::StoreProperties(SettingsFile &settings) const
{
    for (std::size_t i = 0; i < kFileCount; ++i)
        settings.setValue(kWindow, fileNameProperty(kFileBoxes[i]), fileBoxes_[i]->text().toStdString());
    settings.setValue(kWindow, kCheckBoxProperty, UserOptionsCheckBox->isChecked() ? "True" : "False");
}

} // namespace lexorama::app
