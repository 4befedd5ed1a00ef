#pragma once

// What the header tests share: the records they hand to the feed panes and
// the group list, a header on screen, and the service client pointed at a
// scripted service.

#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "api/records/feed_records.h"
#include "main/HeadWidget.h"

#include <QTest>
#include <QVector>

#include <memory>

// The service listens and every server of the client is it.
inline bool serveClient(TestService& service)
{
    service.setRecording(true);
    if (!service.listen())
        return false;
    const ServerInfo s { false, service.hostAndPort() };
    Zentroapi::SetServers(false, s, s, s, s, s);
    Zentroapi::SetTokens("Bearer", "tok", "ref", 0);
    return true;
}

// A header of its own, shown at the main window's size; null when it never showed.
inline std::unique_ptr<HeadWidget> shownHeader()
{
    auto head = std::make_unique<HeadWidget>();
    head->resize(1100, 650);
    head->show();
    if (!QTest::qWaitForWindowExposed(head.get()))
        return nullptr;
    return head;
}

inline feed_info post(qint64 feed, qint64 group, qint64 team = 0, qint64 user = 0)
{
    feed_info f;
    f.feed = feed;
    f.feedgroup = group;
    f.team = team;
    f.user = user;
    return f;
}

inline feedgroups_info groupRecord(qint64 team, qint64 group, const QString& name = QString())
{
    feedgroups_info g;
    g.team = team;
    g.feedgroup = group;
    g.groupname = name.isEmpty() ? QStringLiteral("Group %1").arg(group) : name;
    return g;
}

inline QVector<feedgroups_info> groupRecords(qint64 team, const QVector<qint64>& groups)
{
    QVector<feedgroups_info> records;
    for (qint64 group : groups)
        records.append(groupRecord(team, group));
    return records;
}
