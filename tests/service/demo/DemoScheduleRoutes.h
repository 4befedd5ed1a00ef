#pragma once

#include <QJsonObject>

#include "DemoScheduleStore.h"

#include <QObject>

class DemoService;
class DemoStore;
struct TestReply;
struct TestRequest;

// The schedule and to-do calls: entries, public holidays, the search, the
// to-do box, change logs and comments, and the notifications of both, over
// the work items' own store. Made as a child of the DemoService, which it
// answers for; it loads its part of the built-in seed.
class DemoScheduleRoutes : public QObject
{
    Q_OBJECT // found among the service's children by its type
        public : explicit DemoScheduleRoutes(DemoService& demo);
    void install();
    // Replaces this family's data with the seed's (its part of the whole seed object).
    bool loadSeed(const QJsonObject& seed, QString* error);

    DemoScheduleStore& store() { return m_items; }

private:
    void installSchedules();
    void installTodos();
    void installInforms(const QString& kind);
    // The user is an approved member of the team.
    bool member(qint64 user, qint64 team) const;

    DemoService& m_demo;
    DemoStore& m_store;
    DemoScheduleStore m_items;
};
