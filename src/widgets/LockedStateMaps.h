#pragma once

#include "api/records/feed_group_records.h"

#include <QMap>
#include <QMutex>

// The notification state several windows share: each group feed's alert
// choices, each chat room's alert switch and the user's note-alert switch.
// A window reads it to decide whether an event raises a toast without asking
// the service again. GUI thread; the two writers hold the mutex.
class LockedStateMaps
{
public:
    // The group's block, keyed by the whole id; null when unknown.
    const feedgroup_alert_info* FindByInt(qint64 group) const;
    void SetValue(qint64 group, const feedgroup_alert_info& block);
    // A room never set counts as on.
    bool GetFlag(qint64 room) const;
    void SetFlag(qint64 room, bool on);

    // The logout clean-up: what one account learned is not the next one's.
    // Empties both maps and puts noteAlert back to -1.
    void Clear();

    // -1 not known yet, 0 off, 1 on.
    int noteAlert = -1;

private:
    QMap<qint64, feedgroup_alert_info> groupAlarms_;
    QMap<qint64, bool> roomAlarms_;
    QMutex mutex_;
};

namespace GroupInfoCache {
// The one holder, made on first use and kept until the process ends.
LockedStateMaps* instance();
} // namespace GroupInfoCache
