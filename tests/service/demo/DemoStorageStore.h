#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The demo service's storage drives, one per team: folders, stored files
// with their content, the trash and the stash where uploads wait. Seeded
// from the seed's "storage" key; everything made later lives in memory until
// the service stops. Safe from any thread; readers get copies.
class DemoStorageStore
{
public:
    struct Entry
    {
        QString id;
        QString name;
        QString type; // "normal", "image", "video" or "folder"
        QString parent; // folder id, "" for the top
        QString origin; // the file it was copied from, if any
        qint64 owner = 0;
        qint64 created = 0;
        qint64 modified = 0;
        QByteArray content;
        bool stash = false;
        bool trashed = false;
        int feedcount = 0;
        int chatcount = 0;
        bool generated = false; // made from a folder's "generate": a picture's original is drawn on download
        int pageOverlap = 0; // a folder's: a later page starts this many entries early
    };

    // A document with "storage": [{ "team", "folders": [{ "id", "name", "parent",
    //   "generate" (that many files made in it: scans, pictures and films by
    //   turns, an hour apart), "page_overlap" (a page after the first starts
    //   that many entries early, so page edges repeat entries) }],
    //   "files": [{ "id", "name", "type", "parent", "content", "owner", "stash",
    //   "drawn" (a picture whose original is drawn on download) }] }];
    // a drive's "reserved_mb" counts as used (a team near its capacity);
    // a seed without the key has empty drives. False with `error` on a fault,
    // keeping what was there.
    bool load(const QJsonObject& seed, qint64 nowSecs, QString* error);

    // Sizes of the team's drive: used, trash, chat, feed, image, video.
    QJsonObject usage(qint64 team) const;
    // The folder tree, as the service nests it.
    QJsonArray folderTree(qint64 team) const;
    // A page of a folder (stash false) or of the stash, sorted by "name" or
    // "created" (else by id), reversed on request; `total` counts them all.
    QVector<Entry> page(qint64 team, bool stash, const QString& parent, const QString& order, bool reverse,
                        int offset, int limit, int* total) const;
    bool entry(qint64 team, const QString& id, Entry* out) const;
    // A file anywhere in the drives, by id (downloads name no team's drive).
    bool file(const QString& id, Entry* out) const;

    // Writes; each answers the new ids.
    QString addFolder(qint64 team, const QString& parent, const QString& name, qint64 owner, qint64 nowSecs);
    QString addFile(qint64 team, Entry entry, qint64 nowSecs);
    // A copy of each named file into the drive (or the stash). An id that is
    // no stored file copies what `elsewhere` holds for it (a chat's or a
    // post's file: its name, kind and bytes), else an empty file named by
    // the id. Answers (copy, origin) pairs.
    QVector<QPair<QString, QString>> copy(qint64 team, const QStringList& origins, bool stash, qint64 owner,
                                          qint64 nowSecs, const QMap<QString, Entry>& elsewhere = {});
    int trash(qint64 team, const QStringList& ids); // moved now
    int emptyTrash(qint64 team); // removed now

    static QJsonObject entryObject(const Entry& entry, bool withModified);

private:
    QString nextId(const char* prefix);

    mutable QMutex m_mutex;
    QMap<qint64, QVector<Entry>> m_drives; // by team, in id order
    QMap<qint64, qint64> m_reserved; // by team: bytes counted as used without entries ("reserved_mb")
    qint64 m_nextId = 1;
};
