#pragma once

#include <QComboBox>

namespace lexorama::app {

/// A drop-down list that tells each time its list closes, also when it closes without a
/// choice (Esc, a click elsewhere) and when the keyboard picks an item of the closed box.
class CloseUpComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CloseUpComboBox(QWidget *parent);

    void showPopup() override;
    void hidePopup() override;

signals:
    /// Once per choice or closing of the list, with the item then shown.
    void closedUp(int item);

private:
    bool answered_ = true; // the list's closing has been told, by a choice or on its own
};

} // namespace lexorama::app
