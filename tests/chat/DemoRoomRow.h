#pragma once

// A demo room as the room list would hand its row over, before any message
// fields: what the chat tests open windows on.

#include "chat/room_item_info.h"
#include "demo/DemoStore.h"

inline room_item_info demoRoomRow(DemoStore& store, qint64 room, qint64 me)
{
    DemoRoom r;
    store.room(room, &r);
    room_item_info item;
    item.team = r.team;
    item.room = r.index;
    item.roomtype = r.roomType;
    item.state = 1;
    item.name = r.name;
    for (qint64 u : r.users) {
        if (u != me)
            item.users << u;
    }
    return item;
}
