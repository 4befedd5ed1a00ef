#pragma once

#include <QJsonObject>

#include "DemoAttachmentStore.h"

#include <QObject>

#include <memory>

class DemoService;
struct TestReply;
struct TestRequest;

// The attachment list calls: the files of a room's messages, of a group
// feed's posts (and replies), of one post, and the name searches of a team's
// room and group files, a page at a time with the lists' filters and sort
// orders. A child of the demo service, which installs it after the feed
// routes, whose store it reads.
class DemoAttachmentRoutes : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxPageSize = 1000; // more in one page is refused

    explicit DemoAttachmentRoutes(DemoService& demo);
    ~DemoAttachmentRoutes() override;
    void install();
    // Replaces this family's data with the seed's (its part of the whole seed object).
    bool loadSeed(const QJsonObject& seed, QString* error);

    DemoAttachmentStore& store() { return *m_store; }

private:
    DemoService& m_demo;
    std::unique_ptr<DemoAttachmentStore> m_store;
};
