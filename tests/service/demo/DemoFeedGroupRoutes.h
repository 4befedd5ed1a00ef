#pragma once

#include <QJsonObject>

#include "DemoFeedGroupStore.h"

#include <QObject>

#include <memory>

class DemoService;
struct TestReply;

// The group-feed calls: the user's groups, one group, its base settings,
// rules and members, the public directory, fixed groups, favourites and
// their folders; creating, inviting, subscribing, leaving and removing
// members; and the settings writes. Groups live in the feed routes' store,
// so a group made here is read by the feed calls at once. A child of the
// demo service, which installs it after the feed routes.
class DemoFeedGroupRoutes : public QObject
{
    Q_OBJECT
public:
    explicit DemoFeedGroupRoutes(DemoService& demo);
    ~DemoFeedGroupRoutes() override;
    void install();
    // Replaces this family's data with the seed's (its part of the whole seed object).
    bool loadSeed(const QJsonObject& seed, QString* error);

    DemoFeedGroupStore* store() { return m_store.get(); }

private:
    void installReading();
    void installWriting();

    DemoService& m_demo;
    std::unique_ptr<DemoFeedGroupStore> m_store;
};
