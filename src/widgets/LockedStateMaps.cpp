/*
 * Stores and looks up alert settings by group and by room, all reached through one process-wide
 * holder. FindByInt hands out a pointer into the group map itself, so a caller must not keep it
 * across Clear, which destroys the block.
 */
#include "widgets/LockedStateMaps.h"

const feedgroup_alert_info* LockedStateMaps::FindByInt(qint64 group) const
{
    const auto it = groupAlarms_.constFind(group);
    return it == groupAlarms_.constEnd() ? nullptr : &it.value();
}

void LockedStateMaps::SetValue(qint64 group, const feedgroup_alert_info& block)
{
    QMutexLocker lock(&mutex_);
    groupAlarms_.insert(group, block);
}

bool LockedStateMaps::GetFlag(qint64 room) const
{
    return roomAlarms_.value(room, true);
}

void LockedStateMaps::SetFlag(qint64 room, bool on)
{
    QMutexLocker lock(&mutex_);
    roomAlarms_.insert(room, on);
}

void LockedStateMaps::Clear()
{
    QMutexLocker lock(&mutex_);
    groupAlarms_.clear();
    roomAlarms_.clear();
    noteAlert = -1;
}

LockedStateMaps* GroupInfoCache::instance()
{
    static LockedStateMaps* holder = new LockedStateMaps;
    return holder;
}
