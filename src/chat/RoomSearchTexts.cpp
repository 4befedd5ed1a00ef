/*
 * Makes a room's members text on demand, and makes it again only when the team, the members or the
 * pool's users revision differ from the stored ones.
 */
#include "chat/RoomSearchTexts.h"

#include "api/records/chat_records.h"
#include "org/TeamPool.h"
#include "widgets/RoomMembersText.h"

const QString& RoomSearchTexts::AllMembersText(const room_info& room)
{
    const quint64 revision = TeamPool::instance()->UsersRevision();
    // A room's first lookup inserts an entry with a null text, which forces the making below.
    Entry& entry = rooms_[room.room];
    if (entry.text.isNull() || entry.revision != revision || entry.team != room.team
        || entry.users != room.users) {
        entry.team = room.team;
        entry.users = room.users;
        entry.revision = revision;
        entry.text = RoomAllMembersText(room.team, room.users);
        // An empty text is kept as such, not as "not made yet".
        if (entry.text.isNull())
            entry.text = QLatin1String("");
    }
    return entry.text;
}
