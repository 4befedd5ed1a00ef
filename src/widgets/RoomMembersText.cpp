/*
 * Builds the text that names a room from its own name or from its members. Both public functions
 * take their names from memberNames, so they skip the same people and sort alike; only the room
 * title is cut at a limit.
 */
#include "widgets/RoomMembersText.h"

#include "api/EdgeBaseLimits.h"
#include "api/records/chat_records.h"
#include "app/HeaderLink.h"
#include "common/ListTexts.h"
#include "org/TeamPool.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// The names of the members other than the signed-in user, sorted by plain
// code-unit comparison; members without a name are left out.
QStringList memberNames(qint64 team, const QVector<qint64>& members, QWidget* repaint)
{
    const qint64 me = Header()->MyUserId();
    TeamPool* pool = TeamPool::instance();
    QStringList names;
    for (qint64 user : members) {
        if (user == me)
            continue;
        const user_info& member = pool->GetUser(quint64(team), quint64(user), 0, repaint);
        if (!member.name.isEmpty())
            names.append(member.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

QString RoomMembersText(const room_info& room, QWidget* repaint)
{
    if (room.roomtype == 0) {
        if (!room.name.isEmpty())
            return room.name;
        return Header()->FindMyTeamUser(room.team).name;
    }
    if (!room.name.isEmpty())
        return room.name;
    // Only a room without users gets this text. One whose users all lack a name or are the
    // signed-in user ends with an empty title.
    if (room.users.isEmpty())
        return QCoreApplication::translate("RoomListDlg", "no chatting member");
    const QStringList names = memberNames(room.team, room.users, repaint);
    const int limit = GetEdgeBaseLimits().room_name_usercount;
    const QString separator = ListSeparatorText();
    QString text;
    int count = 0;
    for (const QString& name : names) {
        if (count > 0)
            text += separator;
        text += name;
        // With a limit of 3, four names give the first three and the dots. The test follows the
        // append, so one name appears even for a limit of 0.
        if (++count >= limit) {
            text += QStringLiteral("...");
            break;
        }
    }
    return text;
}

QString RoomAllMembersText(qint64 team, const QVector<qint64>& members)
{
    return ListText(memberNames(team, members, nullptr));
}
