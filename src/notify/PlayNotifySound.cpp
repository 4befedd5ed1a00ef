#include "notify/PlayNotifySound.h"

#include "common/TraceLog.h"

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QPointer>
#include <QSound>

namespace {

QStringList played;
QPointer<QSound> playing;

QString soundPath(int index)
{
    if (index < 0 || index > 3)
        return QString();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sound/%1.wav").arg(index + 1);
}

} // namespace

void PlayNotifySound(int index)
{
    const QString path = soundPath(index);
    if (path.isEmpty())
        return;
    played.append(path);
    // Without an output device the sound back end keeps retrying its server
    // and can hold the GUI thread: nothing is played then.
    const bool device = !QAudioDeviceInfo::defaultOutputDevice().isNull();
    WriteTraceLog(3, QStringLiteral("PlayNotifySound"), "[index:%d, device:%d]", index, int(device));
    if (!device)
        return;
    // The file is not checked: a missing or unreadable one plays nothing and
    // reports nothing.
    if (playing) {
        playing->stop();
        playing->deleteLater();
    }
    playing = new QSound(path, QCoreApplication::instance());
    playing->play();
}

QStringList PlayedNotifySounds()
{
    return played;
}

void ClearPlayedNotifySounds()
{
    played.clear();
}
