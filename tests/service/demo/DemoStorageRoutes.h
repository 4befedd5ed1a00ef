#pragma once

#include <QJsonObject>

#include "DemoAttachmentStore.h"
#include "DemoFeedStore.h"
#include "DemoStorageStore.h"

#include <QObject>

class DemoService;
struct TestReply;
struct TestRequest;

// The storage calls: a team's usage and folder tree, folder and stash pages,
// one entry, new folders, copies into the drive, the trash, and the file
// transfers (multipart uploads into the stash or the drive, downloads of
// stored files). Only members of a team reach its drive. The event channel
// has no storage event, so writes are seen by the next read only.
class DemoStorageRoutes : public QObject
{
    Q_OBJECT
public:
    // A child of the demo service, which installs it.
    explicit DemoStorageRoutes(DemoService& demo);
    void install();
    // Replaces this family's data with the seed's (its part of the whole seed object).
    bool loadSeed(const QJsonObject& seed, QString* error);

    DemoStorageStore& store() { return m_store; }
    // An uploaded or stored file as the file lists of posts and notes name
    // it: its name, kind and size; false when no drive holds the id.
    bool listedFile(const QString& id, DemoFeedFile* out) const;

    // A file larger than this, the largest the program sends in one upload,
    // is refused with 413 "size_limit_exceeded" and the limit as
    // "max_filesize".
    static constexpr qint64 MaxUploadBytes = qint64(100) * 1024 * 1024;
    // A chat file larger than this does not fit the drive: saving it is
    // refused with 413 "size_limit_exceeded". A chat file with the id "AA"
    // has expired: 406 "expired_file".
    static constexpr qint64 DriveFreeBytes = qint64(10) * 1024 * 1024 * 1024;
    // An upload of a file named "slow..." is answered this late (one to cancel).
    static constexpr int SlowUploadMs = 20000;

private:
    bool isMember(qint64 user, qint64 team) const;
    TestReply upload(qint64 user, const TestRequest& request, bool premium);
    // POST /v3/message/{room}/2: a file message naming a file of the drive.
    TestReply postFileMessage(qint64 user, const TestRequest& request);
    // The "file" of chat message msg in a room of the team the user sits in;
    // empty when there is none.
    QJsonObject chatFile(qint64 user, qint64 team, qint64 msg) const;
    // What a copy request's chat and post files are (name, kind, bytes), by
    // the ids the store's copy gets for them.
    QMap<QString, DemoStorageStore::Entry> copiedFrom(qint64 user, qint64 team, const QJsonObject& body) const;
    // The original of a vote item's picture, for someone who may see the vote.
    TestReply voteFile(qint64 user, qint64 team, qint64 vote, const QString& id) const;
    // A seeded attachment's details and the refusals they script; plain when unknown.
    DemoAttachment attachedDetails(const QString& id) const;

    DemoService& m_demo;
    DemoStorageStore m_store;
};
