#include "app/window/pending_splitter_sizes.h"

#include <QEvent>
#include <QSplitter>

namespace lexorama::app {

PendingSplitterSizes::PendingSplitterSizes(QSplitter *splitter, QList<int> sizes)
    : QObject(splitter), splitter_(splitter), sizes_(std::move(sizes))
{
    splitter_->installEventFilter(this);
}

bool PendingSplitterSizes::eventFilter(QObject *watched, QEvent *event)
{
    // Shown, the splitter still waits for its layout to give it its width: the sizes follow that.
    if (watched == splitter_ && event->type() == QEvent::Show) {
        splitter_->removeEventFilter(this);
        QMetaObject::invokeMethod(this, [this] {
            splitter_->setSizes(sizes_);
            deleteLater();
        }, Qt::QueuedConnection);
    }
    return false;
}

} // namespace lexorama::app
