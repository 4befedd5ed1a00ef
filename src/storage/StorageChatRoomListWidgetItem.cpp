#include "storage/StorageChatRoomListWidgetItem.h"

StorageChatRoomListWidgetItem::StorageChatRoomListWidgetItem(const room_info& room, QListWidget* list)
    : QListWidgetItem(list, QListWidgetItem::UserType), room_(room)
{
}
