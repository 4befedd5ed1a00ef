#pragma once

#include <QObject>

#include <functional>

// The program's single-shot waits of note (a logout's grace for the
// off-line report, the connection retries after a resume, the updater's
// pauses) start here rather than on QTimer directly, so that a test can run
// them on a clock of its own instead of waiting them out.
class DelayedCall
{
public:
    using Work = std::function<void()>;
    using Starter = std::function<void(int ms, QObject* context, const Work& work)>;

    // Runs work on context's thread ms from now, unless context is gone by then.
    static void Start(int ms, QObject* context, const Work& work);
    // Who starts the waits from now on; empty restores QTimer.
    static void SetStarter(const Starter& starter);
};
