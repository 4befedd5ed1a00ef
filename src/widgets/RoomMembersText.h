#pragma once

#include <QString>
#include <QVector>

class QWidget;
struct room_info;

// A room's display title: its name when it has one; for the user's own room
// the user's name; else the other members' names in name order, joined by
// ",", cut after the service's room-title limit with "..."; "no chatting
// member" for a room with neither. Members missing from the organisation
// cache are fetched once and the widget repainted when they arrive; with no
// widget nothing is fetched.
QString RoomMembersText(const room_info& room, QWidget* repaint);
// Every member's name (the signed-in user skipped), sorted and joined the
// same way, without a limit.
QString RoomAllMembersText(qint64 team, const QVector<qint64>& members);
