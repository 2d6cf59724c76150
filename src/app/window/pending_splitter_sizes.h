#pragma once

#include <QList>
#include <QObject>

class QSplitter;

namespace lexorama::app {

/// Gives a splitter the sizes kept from an earlier run when it is first shown: a splitter on a
/// page not shown yet has no width of its own to share out, and would scale them down to nothing.
class PendingSplitterSizes : public QObject {
    Q_OBJECT

public:
    /// Watches splitter (its child from now on) and goes once the sizes are given.
    PendingSplitterSizes(QSplitter *splitter, QList<int> sizes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSplitter *splitter_;
    QList<int> sizes_;
};

} // namespace lexorama::app
