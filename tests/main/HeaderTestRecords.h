/*
 * Builds feed and group records in memory from a few ids, with no service involved; groupRecords
 * makes its list through groupRecord, so both give the same default names, and fields not set here
 * keep what default construction gives them.
 */
#pragma once

// Records the header tests hand to the feed panes and the group list.

#include "api/records/feed_group_records.h"
#include "api/records/feed_records.h"

#include <QVector>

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
    // An empty name is replaced: group 7 becomes "Group 7".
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
