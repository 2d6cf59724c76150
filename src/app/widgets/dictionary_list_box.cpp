/*
 * Sets up a list whose items can be selected several at a time and dragged, and which accepts a
 * drag from any QListWidget that has a current item. Drag enter and move events go through
 * answerDrag, which asks dragSource about the source. dropEvent repeats that check and accepts the
 * drop as a copy, so the source keeps its items. It then hands the source and the drop point to
 * listeners of dropped rather than changing any list itself.
 */
#include "app/widgets/dictionary_list_box.h"

#include <QDragMoveEvent>
#include <QDropEvent>

namespace lexorama::app {

DictionaryListBox::DictionaryListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setDropIndicatorShown(true);
}

QStringList DictionaryListBox::texts() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << item(i)->text();
    return list;
}

void DictionaryListBox::setTexts(const QStringList &texts)
{
    // clear() deletes the old items before the new texts go in, so pointers to earlier items are
    // no longer valid.
    clear();
    addItems(texts);
}

QListWidget *DictionaryListBox::dragSource(QObject *source)
{
    auto *list = qobject_cast<QListWidget *>(source);
    // A list with no current item is refused, so a drag from it is ignored.
    return list && list->currentItem() ? list : nullptr;
}

void DictionaryListBox::dragEnterEvent(QDragEnterEvent *event)
{
    QListWidget::dragEnterEvent(event);
    answerDrag(event);
}

void DictionaryListBox::dragMoveEvent(QDragMoveEvent *event)
{
    QListWidget::dragMoveEvent(event); // the drop indicator and scrolling near the edges
    answerDrag(event);
}

void DictionaryListBox::answerDrag(QDragMoveEvent *event)
{
    if (dragSource(event->source())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DictionaryListBox::dropEvent(QDropEvent *event)
{
    QListWidget *source = dragSource(event->source());
    if (!source) {
        event->ignore();
        return;
    }
    // A copy, never a move: a move would have the dragged list delete its selected items.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The base dropEvent is not called, so the view's drag state is ended here and the viewport
    // repainted to remove the drop indicator.
    setState(NoState);
    viewport()->update();
    emit dropped(source, event->position().toPoint());
}

} // namespace lexorama::app
