/*
 * Builds a room's title from its own name or from its members' names, joined with commas.
 */
#include "chat/RoomMembersText.h"

#include "api/records/chat_records.h"
#include "org/TeamPool.h"

#include <QCoreApplication>
#include <QStringList>

QString RoomMembersText(const room_info& room, QWidget* repaint)
{
    if (!room.name.isEmpty())
        return room.name;
    QStringList names;
    for (qint64 user : room.users) {
        const user_info& member = TeamPool::instance()->GetUser(quint64(room.team), quint64(user), 0, repaint);
        // Unnamed members are skipped, so a room whose members all lack names gets the placeholder
        // below.
        if (!member.name.isEmpty())
            names.append(member.name);
    }
    if (names.isEmpty())
        return QCoreApplication::translate("RoomListDlg", "no chatting member");
    return names.join(QStringLiteral(", "));
}
