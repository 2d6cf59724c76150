// Timing work in a window: processor and wall time, and the paint events that show it is done.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <ctime>
#include <functional>

namespace lexorama::bench {

// Counts the paint events of a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Processor and wall time since it was made, in milliseconds.
class Stopwatch {
public:
    Stopwatch() { wall_.start(); }
    double cpu() const { return processorMs() - cpuStart_; }
    double wall() const { return wall_.nsecsElapsed() / 1e6; }

private:
    static double processorMs()
    {
        timespec t {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    }
    double cpuStart_ = processorMs();
    QElapsedTimer wall_;
};

struct Times {
    double cpu = 1e9;
    double wall = 1e9;
    void keepBest(const Stopwatch &watch)
    {
        cpu = std::min(cpu, watch.cpu());
        wall = std::min(wall, watch.wall());
    }
};

inline Times best(int runs, const std::function<void()> &prepare, const std::function<void()> &job)
{
    Times times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const Stopwatch watch;
        job();
        times.keepBest(watch);
    }
    return times;
}

} // namespace lexorama::bench
