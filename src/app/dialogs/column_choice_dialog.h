#pragma once

#include <QDialog>
#include <array>
#include <cstddef>
#include <optional>

class QPushButton;
class QRadioButton;

namespace lexorama::app {

/// "Очистить указанный столбец": the nine columns of the lexicon as radio buttons, none chosen
/// at first, with Yes and No (the default); Escape is No. Position n stands for the lexicon's
/// n-th field, "grapheme1" being grapheme.
class ColumnChoiceDialog : public QDialog {
    Q_OBJECT

public:
    explicit ColumnChoiceDialog(QWidget *parent);

    static constexpr std::size_t kColumnCount = 9;

    /// The position of the chosen radio button; empty while none is chosen.
    std::optional<std::size_t> chosenPosition() const;
    QRadioButton *radioButton(std::size_t position) const { return radioButtons_.at(position); }

    QPushButton *YesButton = nullptr;
    QPushButton *NoButton = nullptr;

private:
    QWidget *buildInstruction();
    QWidget *buildChoices();
    QWidget *buildButtons();

    std::array<QRadioButton *, kColumnCount> radioButtons_{};
};

} // namespace lexorama::app
