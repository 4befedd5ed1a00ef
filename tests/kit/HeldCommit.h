#pragma once

// A download's commit (its file synced, then put in the target's place)
// held on the thread it runs on, for a check of what happens meanwhile:
// made, it holds every commit that begins until release() or its end; a
// commit on the caller's own thread is seen but never held, as it would
// wait for itself.

#include "api/DownloadFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>

namespace testkit {

class HeldCommit
{
public:
    HeldCommit() : here_(QThread::currentThread())
    {
        DownloadFile::SetCommitObserver([this](const QString&) {
            committedOn_ = QThread::currentThread();
            entered_.release();
            if (QThread::currentThread() != here_)
                goOn_.tryAcquire(1, 30000);
        });
    }

    ~HeldCommit()
    {
        release();
        DownloadFile::SetCommitObserver(nullptr);
    }

    HeldCommit(const HeldCommit&) = delete;
    HeldCommit& operator=(const HeldCommit&) = delete;

    // A commit has begun (the event loop turning meanwhile).
    bool waitEntered(int timeoutMs = 30000)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (entered_.available() == 0) {
            if (elapsed.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        return true;
    }

    QThread* committedOn() const { return committedOn_.load(); }

    void release() { goOn_.release(100); }

    // Released, and every commit has run its course on its thread; what it
    // tells this thread is not delivered yet.
    bool releaseAndFinish(int timeoutMs = 30000)
    {
        release();
        return QThreadPool::globalInstance()->waitForDone(timeoutMs);
    }

private:
    QThread* const here_;
    std::atomic<QThread*> committedOn_ { nullptr };
    QSemaphore entered_;
    QSemaphore goOn_;
};

} // namespace testkit
