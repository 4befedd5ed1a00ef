#pragma once

#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QVector>

class DemoFeedStore;
class DemoStore;

// One attached file and where it was attached: to a room's message, or to a
// group feed's post or reply.
struct DemoAttachment
{
    QString id;
    QString name;
    QString type = QStringLiteral("normal"); // "normal", "image", "video" or "folder"
    qint64 size = 0;
    bool deleted = false; // the file itself was removed: its owner is null in posts
    int refusal = 0; // what a download of it answers instead: 0, 404 or 406
    int saveRefusal = 0; // what a copy of it to the drive answers: 0, 406 or 413 (the drive is full)
    int trashRefusal = 0; // what a move of it to the trash answers: 0 or 403
    bool generated = false; // downloaded as its whole size of made-up bytes, never kept
    quint32 claimedSide = 0; // a picture whose original is only a PNG header claiming this side
    qint64 owner = 0; // who attached it
    qint64 created = 0; // seconds since 1970
    qint64 team = 0;
    qint64 room = 0;
    qint64 msg = 0;
    qint64 feedgroup = 0;
    QString groupname;
    qint64 feed = 0;
    qint64 reply = 0;
    qint64 parent = 0; // a reply's thread (its first reply); 0 for a post's file
};

// What a file list asks for, from its query.
struct DemoFileQuery
{
    QString kind; // "", "media" (images and videos) or "normal"
    QString order; // "", "name", "created" or "size"
    int reverse = -1;
    int own = -1;
    qint64 msg = 0; // a room's message: files before it (reverse 1) or after it
    QString search; // a part of the name, in any case; empty for all
};

// The files attached in the demo: those of room messages, which only the
// seed gives (the demo sends no file messages), and those of group-feed
// posts and replies, read live from the feed store, so a post written with
// attachments lists them at once. A file's name, kind and size come from
// the seed's file list; a file the seed does not name is listed under its
// id, as an ordinary file of size 0. Every list is what the asking user may
// see: a deleted, hidden or cleared message takes its files out of that
// user's lists. Safe from any thread.
class DemoAttachmentStore
{
public:
    DemoAttachmentStore(DemoStore& store, DemoFeedStore& feeds);

    // The "attachments" key of a seed: {"files": [{"id", "name", "type",
    // "size", "refusal" (404 or 406), "save_refusal" (406 or 413),
    // "trash_refusal" (403), "generated", "claimed_side"}], "rooms": [{"room", "message", "files": [ids]}], "feeds":
    // [{"feed", "reply", "files": [ids]}]}. "message" is a message's place
    // among the room's messages and "reply" a reply's place among the
    // post's replies, both from 1 (no "reply": the post itself). Files given
    // to posts and replies are attached through the feed store. All or
    // nothing, before anything is attached.
    bool load(const QJsonObject& seed, QString* error);

    enum Result { Ok = 0, Forbidden = 403, NotFound = 404 };

    // The places' files in the service's own order. A room's are for its
    // members and those who left it, a team's for its members; room -1 or
    // group -1: every one of the team's the user is or was in.
    Result roomFiles(qint64 user, qint64 room, QVector<DemoAttachment>* out) const;
    Result teamRoomFiles(qint64 user, qint64 team, qint64 room, QVector<DemoAttachment>* out) const;
    Result groupFiles(qint64 user, qint64 group, bool replies, QVector<DemoAttachment>* out) const;
    Result teamGroupFiles(qint64 user, qint64 team, qint64 group, QVector<DemoAttachment>* out) const;
    // The attached file a download names: by its id and the message or post
    // it came with, among what the user sees of the team. False when none.
    bool downloadable(qint64 user, qint64 team, const QString& id, qint64 msg, qint64 feed,
                      DemoAttachment* out) const;
    // A file's seeded details; one the seed does not name goes by its id.
    DemoAttachment detailsOf(const QString& id) const;
    // A post's own files (not its replies').
    Result feedFiles(qint64 user, qint64 feed, QVector<DemoAttachment>* out) const;

    // The files a query keeps, in its order: by name, time or size (reverse
    // 1: the other way round), else newest first (reverse 1: oldest first);
    // with a message, nearest to it first.
    static QVector<DemoAttachment> select(const QVector<DemoAttachment>& files, const DemoFileQuery& query,
                                          qint64 user);

private:
    struct RoomFile
    {
        qint64 room = 0;
        qint64 msg = 0;
        QString id;
    };

    bool isMember(qint64 user, qint64 team) const;
    void appendRoomFiles(qint64 user, qint64 room, QVector<DemoAttachment>* out) const;
    void appendGroupFiles(qint64 user, qint64 group, bool replies, QVector<DemoAttachment>* out) const;

    DemoStore& m_store;
    DemoFeedStore& m_feeds;
    mutable QMutex m_mutex;
    QHash<QString, DemoAttachment> m_details; // by file id: name, type, size
    QVector<RoomFile> m_roomFiles; // in attaching order
};
