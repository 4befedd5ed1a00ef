#pragma once

#include <QString>

class QWidget;
struct room_info;

// A room's display title: its name when it has one, else the names of its
// members; "no chatting member" for a room with neither. Members missing
// from the organisation cache are fetched once and the widget (may be null)
// repainted when they arrive.
QString RoomMembersText(const room_info& room, QWidget* repaint);
