#pragma once

#include "api/records/chat_records.h"

#include <QListWidgetItem>

// One row of the storage window's room picker: a copy of the room.
class StorageChatRoomListWidgetItem : public QListWidgetItem
{
public:
    explicit StorageChatRoomListWidgetItem(const room_info& room, QListWidget* list = nullptr);

    room_info Room() const { return room_; }

private:
    room_info room_;
};
