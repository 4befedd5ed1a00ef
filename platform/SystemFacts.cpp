/*
 * Supplies facts about the running process: a millisecond tick, the tick of the last input, the
 * program's path and its version. An application-wide event filter sends each key, mouse, wheel
 * and touch-begin event to NoteUserInput, which stores the tick in atomics that LastInputTick
 * reads.
 */
#include "platform/SystemFacts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QObject>
#include <atomic>
#include <time.h>

namespace platform {

namespace {

std::atomic<bool> inputKnown { false };
std::atomic<bool> filterInstalled { false };
std::atomic<quint32> lastInput { 0 };

class InputWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            NoteUserInput(TickCount());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

quint32 TickCount()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // After 4294967301 ms the result is 5, so compare ticks by unsigned subtraction, which stays
    // right across one wrap.
    const quint64 ms = quint64(ts.tv_sec) * 1000u + quint64(ts.tv_nsec / 1000000);
    return quint32(ms & 0xffffffffu);
}

bool LastInputTick(quint32* tick)
{
    if (!inputKnown.load())
        return false;
    *tick = lastInput.load();
    return true;
}

void InstallInputWatcher(QCoreApplication* app)
{
    // exchange lets one call through; a null app returns before the flag is touched, so a later
    // call can still install.
    if (!app || filterInstalled.exchange(true))
        return;
    // Until the first real event, the installation itself counts as input.
    if (!inputKnown.load())
        NoteUserInput(TickCount());
    app->installEventFilter(new InputWatcher(app));
}

void NoteUserInput(quint32 tick)
{
    // The tick goes in before the flag, so a reader that sees the flag set finds a valid tick.
    lastInput.store(tick);
    inputKnown.store(true);
}

int WindowsVersion()
{
    return 0;
}

QString ExecutableFileVersion(const QString& path)
{
    if (path.isEmpty()
        || QFileInfo(path).canonicalFilePath() != QFileInfo(ModuleFilePath()).canonicalFilePath())
        return QString();
    const QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        return QString();
    const QStringList parts = version.split(QLatin1Char('.'));
    QStringList four;
    for (int i = 0; i < 4; ++i)
        four << QString::number(i < parts.size() ? parts.at(i).toUInt() : 0u);
    return four.join(QLatin1Char('.'));
}

QString ModuleFilePath()
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!self.isEmpty())
        return self;
    return QCoreApplication::applicationFilePath();
}

} // namespace platform
