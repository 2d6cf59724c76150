#include "app/widgets/close_up_combo_box.h"

#include <QTimer>

namespace lexorama::app {

CloseUpComboBox::CloseUpComboBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int item) {
        answered_ = true;
        emit closedUp(item);
    });
}

void CloseUpComboBox::showPopup()
{
    answered_ = false;
    QComboBox::showPopup();
}

void CloseUpComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // A choice is announced after the list hides; whether one came is known once it has.
    QTimer::singleShot(0, this, [this] {
        if (answered_)
            return;
        answered_ = true;
        emit closedUp(currentIndex());
    });
}

} // namespace lexorama::app
