#pragma once

#include "api/records/schedule_records.h"

// What the timeline's day columns ask of a record.
inline bool IsTodoRecord(const schedule_info& s)
{
    return s.todo.todoSeq != 0;
}

// No schedule, no to-do: what a press on empty space leaves.
inline bool IsEmptyRecord(const schedule_info& s)
{
    return s.todo.todoSeq == 0 && s.teamSeq == 0 && s.scheduleSeq == 0;
}

// The record under the release is the one pressed.
inline bool IsSameRecord(const schedule_info& a, const schedule_info& b)
{
    if (IsTodoRecord(a))
        return a.todo.todoSeq == b.todo.todoSeq;
    return !IsTodoRecord(b) && a.teamSeq == b.teamSeq && a.scheduleSeq == b.scheduleSeq;
}
