#pragma once

#include "api/records/chat_records.h"

// Which fields of a room_item_info an update carries.
enum RoomField : int
{
    ROOM_FIELD_ID = 0x001,
    ROOM_FIELD_TIME = 0x002,
    ROOM_FIELD_LAST_MSG = 0x008,
    ROOM_FIELD_CONTENT = 0x010,
    ROOM_FIELD_MSG_TYPE = 0x020,
    ROOM_FIELD_UNREAD = 0x040,
    ROOM_FIELD_NAME = 0x080,
    ROOM_FIELD_STATE = 0x100,
    ROOM_FIELD_USERS = 0x200,
    ROOM_FIELD_PIN = 0x400,
    ROOM_FIELD_ALL = -1,
    // What the room list pushes into an open chat window after a room update.
    ROOM_FIELD_CHAT_HEADER = 0x7C0,
};

// A row of the room list: the service's room record and the fields an
// update carries. Rows kept in the list carry a mask of 0.
struct room_item_info : room_info
{
    int update_mask = 0;

    room_item_info() = default;
    explicit room_item_info(const room_info& room, int mask = 0) : room_info(room), update_mask(mask) { }

    // Copies the fields update names into this row, then clears its mask.
    void ApplyUpdate(room_item_info& update);
};
