#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace lexorama::app {

/// A timer that fires only while the application is idle: once its interval has passed it waits
/// until an event loop is about to wait for new events. A long command that lets pending events
/// run between its steps (processEvents without waiting) never makes it fire.
class IdleTimer : public QObject {
    Q_OBJECT

public:
    explicit IdleTimer(std::chrono::milliseconds interval, QObject *parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return interval_.isActive() || due_; }

signals:
    void timeout();

private:
    void eventLoopIdle();

    QTimer interval_;
    bool due_ = false;
};

} // namespace lexorama::app
