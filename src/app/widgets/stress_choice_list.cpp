/*
 * Runs a pop-up list of spellings placed under a line edit. The box's owner drives it through
 * moveCurrent and pickCurrent, and a mouse click emits picked directly.
 */
#include "app/widgets/stress_choice_list.h"

#include <QLineEdit>
#include <algorithm>

namespace lexorama::app {

StressChoiceList::StressChoiceList(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("StressChoiceList"));
    // NoFocus keeps the keyboard in the word box while the list is shown.
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QStringLiteral("Выберите ударение"));
    hide();
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { emit picked(item->text()); });
}

void StressChoiceList::offer(QLineEdit *box, const QStringList &spellings)
{
    clear();
    addItems(spellings);
    setCurrentRow(0);
    // The box's bottom-left corner is mapped into the list's parent's coordinates, so the box must
    // lie inside that parent.
    const QPoint below = box->mapTo(parentWidget(), QPoint(0, box->height()));
    const int rows = static_cast<int>(spellings.size());
    // The height fits every row exactly. For example, 3 rows of 20 px with a 1 px frame gives 60 +
    // 2 = 62.
    setGeometry(below.x(), below.y(), box->width() / 2, sizeHintForRow(0) * rows + 2 * frameWidth());
    show();
    raise();
}

void StressChoiceList::moveCurrent(int delta)
{
    // At row 0 a delta of -1 stays at 0, and past the last row the list stays on the last row.
    setCurrentRow(std::clamp(currentRow() + delta, 0, count() - 1));
}

void StressChoiceList::pickCurrent()
{
    if (QListWidgetItem *item = currentItem())
        emit picked(item->text());
}

} // namespace lexorama::app
