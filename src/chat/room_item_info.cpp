/*
 * Merges a partial update into a row, one field group per mask bit; groups whose bit is clear keep
 * their values. ROOM_FIELD_ALL is -1, so it has every bit set.
 */
#include "chat/room_item_info.h"

void room_item_info::ApplyUpdate(room_item_info& update)
{
    const int mask = update.update_mask;
    if (mask & ROOM_FIELD_ID)
        room = update.room;
    if (mask & ROOM_FIELD_TIME)
        created = update.created;
    if (mask & ROOM_FIELD_LAST_MSG) {
        msg = update.msg;
        user = update.user;
    }
    if (mask & ROOM_FIELD_CONTENT) {
        content = update.content;
        len = update.len;
        isTruncated = update.isTruncated;
        file = update.file;
    }
    if (mask & ROOM_FIELD_MSG_TYPE)
        msgtype = update.msgtype;
    if (mask & ROOM_FIELD_UNREAD) {
        newcount = update.newcount;
        newmsg = update.newmsg;
    }
    if (mask & ROOM_FIELD_NAME)
        name = update.name;
    if (mask & ROOM_FIELD_STATE)
        state = update.state;
    if (mask & ROOM_FIELD_USERS)
        users = update.users;
    if (mask & ROOM_FIELD_PIN)
        pinstate = update.pinstate;
    // Applying the same update again then changes nothing. The row's own mask is left alone.
    update.update_mask = 0;
}
