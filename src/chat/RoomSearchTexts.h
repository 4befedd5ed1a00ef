#pragma once

#include <QHash>
#include <QString>
#include <QVector>

struct room_info;

// The all-members text of each room the room search reads (RoomAllMembersText),
// kept with the room until its members or a colleague's record change: the
// names are looked up and sorted once, not at every keystroke. The
// signed-in user, whom the text leaves out, changes only with a new
// session, which empties the organisation cache and so renews every text.
class RoomSearchTexts
{
public:
    const QString& AllMembersText(const room_info& room);
    void Clear() { rooms_.clear(); }

private:
    struct Entry
    {
        qint64 team = 0;
        QVector<qint64> users;
        quint64 revision = 0;
        QString text;
    };
    QHash<qint64, Entry> rooms_;
};
