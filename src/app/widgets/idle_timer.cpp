#include "app/widgets/idle_timer.h"

#include <QAbstractEventDispatcher>

namespace lexorama::app {

IdleTimer::IdleTimer(std::chrono::milliseconds interval, QObject *parent)
    : QObject(parent)
{
    interval_.setSingleShot(true);
    interval_.setInterval(interval);
    connect(&interval_, &QTimer::timeout, this, [this] { due_ = true; });
    // Emitted only by an event loop that waits for events, never by processEvents() that returns
    // when nothing is pending.
    connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock, this,
            &IdleTimer::eventLoopIdle);
}

void IdleTimer::start()
{
    due_ = false;
    interval_.start();
}

void IdleTimer::stop()
{
    due_ = false;
    interval_.stop();
}

void IdleTimer::eventLoopIdle()
{
    if (!due_)
        return;
    due_ = false;
    emit timeout();
}

} // namespace lexorama::app
