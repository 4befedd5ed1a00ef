#pragma once

#include "api/records/file_records.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QUrl>
#include <QVector>

// What a composer window tells its attachment core: its strip of files, its
// team, whether it is busy sending, and where the core's answers go on. The
// post editor, the reply composer and the note composer each implement it.
class ComposerHost
{
public:
    virtual ~ComposerHost() = default;

    // Local files that passed the core's checks, into the window's strip
    // (which may refuse some of them with its own messages).
    virtual void TakeLocalFiles(const QStringList& paths) = 0;
    // Files of the drive: from the picker, or its rows dropped on the window.
    virtual void TakeStoredFiles(const QVector<file_info>& files) = 0;
    // Whether the strip holds the local file at this absolute path; how
    // many rows it holds.
    virtual bool HoldsLocalFile(const QString& absolutePath) const = 0;
    virtual int FileCount() const = 0;
    // A captured picture, on its way to the preview.
    virtual void TakePicture(const QPixmap& pixmap) = 0;
    // Dropped file addresses, sorted.
    virtual void TakeDroppedUrls(QList<QUrl>& urls) = 0;
    // The team whose drive the picker shows; false, after the window's own
    // message, when the window has none to offer yet.
    virtual bool DriveTeam(qint64* team) = 0;
    // A send is under way.
    virtual bool Busy() const = 0;
    // Whether drops are taken at all now.
    virtual bool TakesDrops() const { return true; }
    // The storage query's answer; a failure other than a cancel (6) has
    // been told already.
    virtual void StorageAnswered(int result, qint64 team, qint64 used) = 0;
};
