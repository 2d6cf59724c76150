/*
 * Lays out a box like a task dialog: a warning icon with an enlarged bold instruction, an indented
 * column of radio buttons with one per lexicon field, then Yes and No. A button group makes the
 * choices exclusive, and radioButtons_ keeps them by position for chosenPosition and radioButton.
 * Yes is never disabled, so the dialog can be accepted with nothing chosen, which chosenPosition
 * reports as empty.
 */
#include "app/dialogs/column_choice_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace lexorama::app {

namespace {

// The captions name the lexicon's fields in table order; the first says "grapheme1" for grapheme.
constexpr std::array<const char *, ColumnChoiceDialog::kColumnCount> kCaptions = {
    "grapheme1", "grapheme2", "grapheme3", "phoneme", "alias", "grammar", "lexname", "comment", "tag",
};

} // namespace

ColumnChoiceDialog::ColumnChoiceDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TaskDialog1"));
    // The title is the application's display name rather than a text of its own.
    setWindowTitle(QApplication::applicationDisplayName());
    auto *column = new QVBoxLayout(this);
    column->addWidget(buildInstruction());
    column->addWidget(buildChoices());
    column->addWidget(buildButtons());
    // The dialog takes the size its contents ask for and cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *ColumnChoiceDialog::buildInstruction()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(row);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
    auto *instruction = new QLabel(QStringLiteral("Очистить указанный столбец"), row);
    instruction->setObjectName(QStringLiteral("MainInstruction"));
    QFont larger = instruction->font();
    // For a 9-point font this gives 11.25 points.
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    larger.setBold(true);
    instruction->setFont(larger);
    layout->addWidget(icon);
    layout->addWidget(instruction, 1);
    return row;
}

QWidget *ColumnChoiceDialog::buildChoices()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    // Indented under the instruction, as a task dialog sets its radio buttons.
    const int indent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    // Left margin of the icon's side plus the layout spacing; with a 32-pixel icon and spacing of
    // 6 the buttons start 38 pixels in.
    layout->setContentsMargins(indent + layout->spacing(), 0, 0, 0);
    auto *group = new QButtonGroup(box);
    for (std::size_t position = 0; position < kColumnCount; ++position) {
        auto *button = new QRadioButton(QString::fromLatin1(kCaptions[position]), box);
        button->setObjectName(QString::fromLatin1(kCaptions[position]) + QStringLiteral("RadioButton"));
        // Group ids equal positions; within one group at most one button can be checked.
        group->addButton(button, static_cast<int>(position));
        layout->addWidget(button);
        // Kept so that chosenPosition and radioButton need not search the group.
        radioButtons_[position] = button;
    }
    return box;
}

QWidget *ColumnChoiceDialog::buildButtons()
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    YesButton = buttons->button(QDialogButtonBox::Yes);
    NoButton = buttons->button(QDialogButtonBox::No);
    YesButton->setObjectName(QStringLiteral("YesButton"));
    NoButton->setObjectName(QStringLiteral("NoButton"));
    // Yes never becomes the default on focus and No is the default, so Enter answers No unless Yes
    // is clicked.
    YesButton->setAutoDefault(false);
    NoButton->setDefault(true);
    connect(YesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(NoButton, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

std::optional<std::size_t> ColumnChoiceDialog::chosenPosition() const
{
    // The first checked button wins; the exclusive group allows no more than one.
    for (std::size_t position = 0; position < kColumnCount; ++position)
        if (radioButtons_[position]->isChecked())
            return position;
    return std::nullopt;
}

} // namespace lexorama::app
