#pragma once

// The program's waits (DelayedCall) on a clock of the test's own. Made, it
// takes over every wait started from then on; gone, it hands what is still
// pending back to QTimer with the time each had left.
//
// Automatic (the default): the next wait elapses once the client has gone
// quiet (every request answered and its callback run), as it would with a
// service that answers at once, and the clock jumps to it: a logout's 2 s
// grace for its off-line report takes no 2 s. Manual: nothing elapses but
// through advance() and runNext(), for checks of what happens before a wait
// is over and after.

#include "api/Zentroapi.h"
#include "common/DelayedCall.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <algorithm>

namespace testkit {

class TestClock
{
public:
    enum Mode { Automatic, Manual };

    explicit TestClock(Mode mode = Automatic) : mode_(mode)
    {
        if (current())
            qFatal("TestClock: one test clock at a time");
        current() = this;
        DelayedCall::SetStarter(
            [this](int ms, QObject* context, const DelayedCall::Work& work) { add(ms, context, work); });
        driver_.setInterval(1);
        QObject::connect(&driver_, &QTimer::timeout, &driver_, [this] { drive(); });
    }

    ~TestClock()
    {
        DelayedCall::SetStarter({});
        current() = nullptr;
        for (const Wait& w : qAsConst(waits_)) {
            if (w.alive())
                QTimer::singleShot(int(qMax<qint64>(0, w.due - now_)), w.context.data(), w.work);
        }
    }

    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void setMode(Mode mode)
    {
        mode_ = mode;
        quietPasses_ = 0;
        if (mode_ == Automatic && !waits_.isEmpty())
            driver_.start();
        else
            driver_.stop();
    }
    Mode mode() const { return mode_; }
    // A test clock in manual mode runs the delays only when the test moves it.
    static bool DrivenByHand() { return current() && current()->mode_ == Manual; }

    // Milliseconds since the clock was made.
    qint64 now() const { return now_; }
    int pending() const { return waits_.size(); }
    // The length each pending wait was started with, the one due first first.
    // With a context, only its waits: a test of one object's timing is not
    // thrown by another's that a loaded machine happens to leave pending.
    QVector<int> pendingDelays(const QObject* context = nullptr) const
    {
        QVector<Wait> sorted = waits_;
        std::sort(sorted.begin(), sorted.end(), earlier);
        QVector<int> out;
        for (const Wait& w : qAsConst(sorted)) {
            if (!context || w.context == context)
                out << w.ms;
        }
        return out;
    }

    // The clock moves on to the wait due first and runs it; false when none is pending.
    bool runNext()
    {
        if (waits_.isEmpty())
            return false;
        const auto first = std::min_element(waits_.begin(), waits_.end(), earlier);
        const Wait w = *first;
        waits_.erase(first);
        now_ = qMax(now_, w.due);
        if (w.alive())
            w.work();
        return true;
    }

    // The clock moves on by ms, running every wait that falls due on the way, in order.
    void advance(qint64 ms)
    {
        const qint64 target = now_ + ms;
        while (!waits_.isEmpty()) {
            const auto first = std::min_element(waits_.begin(), waits_.end(), earlier);
            if (first->due > target)
                break;
            runNext();
        }
        now_ = target;
    }

private:
    struct Wait
    {
        qint64 due = 0;
        quint64 order = 0;
        int ms = 0;
        bool hasContext = false;
        QPointer<QObject> context;
        DelayedCall::Work work;

        // A wait whose context is gone is dropped, as QTimer drops it.
        bool alive() const { return !hasContext || context; }
    };

    static bool earlier(const Wait& a, const Wait& b)
    {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    }

    static TestClock*& current()
    {
        static TestClock* clock = nullptr;
        return clock;
    }

    void add(int ms, QObject* context, const DelayedCall::Work& work)
    {
        // Only the test's thread is driven; a wait of another thread keeps real time.
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            QTimer::singleShot(ms, context, work);
            return;
        }
        waits_.append({ now_ + qMax(0, ms), nextOrder_++, ms, context != nullptr, context, work });
        if (mode_ == Automatic)
            driver_.start();
    }

    // Automatic mode: a few passes of the event loop without a request in
    // flight (a callback's queued work may send the next), then the next wait.
    void drive()
    {
        constexpr int kQuietPasses = 3;
        if (waits_.isEmpty()) {
            driver_.stop();
            return;
        }
        if (Zentroapi::RequestsInFlight() > 0) {
            quietPasses_ = 0;
            return;
        }
        if (++quietPasses_ < kQuietPasses)
            return;
        quietPasses_ = 0;
        runNext();
    }

    Mode mode_;
    qint64 now_ = 0;
    quint64 nextOrder_ = 0;
    int quietPasses_ = 0;
    QVector<Wait> waits_;
    QTimer driver_;
};

} // namespace testkit
