#include "notify/NotifySoundModule.h"

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QPointer>
#include <QSound>

namespace {

QPointer<QSound> playing;

} // namespace

extern "C" __attribute__((visibility("default"))) bool zentro_sound_play(const QString* path)
{
    if (!path || QAudioDeviceInfo::defaultOutputDevice().isNull())
        return false;
    // The file is not checked: a missing or unreadable one plays nothing and
    // reports nothing.
    if (playing) {
        playing->stop();
        playing->deleteLater();
    }
    playing = new QSound(*path, QCoreApplication::instance());
    playing->play();
    return true;
}
