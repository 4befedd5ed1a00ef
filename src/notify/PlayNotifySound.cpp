/*
 * Turns an index into a sound file's path, notes it and hands it to the player from the sound
 * module, which is loaded on first use.
 */
#include "notify/PlayNotifySound.h"

#include "common/KeptRecords.h"
#include "common/ProgramModule.h"
#include "common/TraceLog.h"
#include "notify/NotifySoundModule.h"

#include <QCoreApplication>
#include <QLibrary>

// Where the build put the module, for a program inside the build tree.
#ifndef ZENTRO_SOUND_MODULE_BUILT
#define ZENTRO_SOUND_MODULE_BUILT ""
#endif

namespace {

QStringList played;
constexpr int kPlayedKept = 64;

QString soundPath(int index)
{
    if (index < 0 || index > 3)
        return QString();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sound/%1.wav").arg(index + 1);
}

// Loaded with the first sound; null, and said once, when the module is missing.
NotifySoundPlayer player()
{
    static bool tried = false;
    static NotifySoundPlayer entry = nullptr;
    if (tried)
        return entry;
    // Set before loading, so a failed attempt is neither repeated nor logged again; later calls
    // get null.
    tried = true;
    QString error;
    if (QLibrary* module = LoadProgramModule(QStringLiteral(ZENTRO_SOUND_MODULE_NAME),
                                             QStringLiteral(ZENTRO_SOUND_MODULE_BUILT), ZENTRO_SOUND_PLAYER, &error))
        entry = reinterpret_cast<NotifySoundPlayer>(module->resolve(ZENTRO_SOUND_PLAYER));
    else
        WriteTraceLog(1, QStringLiteral("PlayNotifySound"), "[ERROR] no sounds: %ls", qUtf16Printable(error));
    return entry;
}

} // namespace

void PlayNotifySound(int index)
{
    const QString path = soundPath(index);
    if (path.isEmpty())
        return;
    // Noted before the player is tried, so the list also holds sounds that could not be heard.
    AppendKept(played, path, kPlayedKept);
    const NotifySoundPlayer play = player();
    // False both without the module and without an output device; the trace does not tell them
    // apart.
    const bool device = play && play(&path);
    WriteTraceLog(3, QStringLiteral("PlayNotifySound"), "[index:%d, device:%d]", index, int(device));
}

QStringList PlayedNotifySounds()
{
    return played;
}

void ClearPlayedNotifySounds()
{
    played.clear();
}
