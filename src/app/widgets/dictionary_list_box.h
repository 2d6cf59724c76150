#pragma once

#include <QListWidget>

namespace lexorama::app {

/// A list of dictionary paths with several selected items, dragged by mouse to another such
/// list or within itself. The list takes a drop from any list that has a current item and
/// leaves what the drop does to its owner: it never moves or copies items itself, and the list
/// the drag came from keeps its items.
class DictionaryListBox : public QListWidget {
    Q_OBJECT

public:
    explicit DictionaryListBox(QWidget *parent);

    /// The items' texts in order.
    QStringList texts() const;
    void setTexts(const QStringList &texts);
    /// The list the drag comes from, when a drop from it is accepted (a list with a current item).
    static QListWidget *dragSource(QObject *source);

signals:
    /// A drop from source at position (in the viewport's coordinates).
    void dropped(QListWidget *source, const QPoint &position);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void answerDrag(QDragMoveEvent *event);
};

} // namespace lexorama::app
