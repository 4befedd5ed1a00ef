#pragma once

#include "DemoFeedStore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

class DemoService;
struct TestReply;
struct TestRequest;

// The feed calls: pages of posts and bookmarks, one post with its replies,
// likers and readers, reply pages and counts, summaries, markup, the feed
// search and "#" completion, feed notifications, and the writing of posts,
// replies, bookmarks, pins and likes. Every answer is what the signed-in
// user sees of the feed store, and every write is seen by the next read.
// A child of the demo service, which installs it.
class DemoFeedRoutes : public QObject
{
    Q_OBJECT
public:
    explicit DemoFeedRoutes(DemoService& demo);
    void install();
    // Replaces this family's data with the seed's (its part of the whole seed object).
    bool loadSeed(const QJsonObject& seed, QString* error);

    DemoFeedStore& store() { return m_store; }

    // Longer texts are refused with 413; lists carry the head of a post only.
    static constexpr int MaxContent = 20000;
    static constexpr int ListContent = 500;
    // A reply's text in a post's listing; the whole one comes with "all".
    static constexpr int ReplyListContent = 1000;

private:
    void installReading();
    void installWriting();
    QString withServiceAddress(QString content) const;
    QJsonObject postObject(const DemoFeedPost& post, qint64 user, bool whole) const;
    // The files as the lists send them, pictures with their thumbnails;
    // media counts the pictures and videos.
    QJsonArray fileList(const QStringList& ids, qint64 owner, int* media) const;
    QJsonObject replyObject(const DemoFeedReply& reply, const DemoFeedPost& post, qint64 user,
                            bool whole = false) const;

    DemoService& m_demo;
    DemoFeedStore m_store;
};
