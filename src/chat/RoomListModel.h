#pragma once

#include "chat/room_item_info.h"

#include <QAbstractListModel>
#include <QVector>

// The rows of the room list: one per chat room of every team, in display
// order. Rows of other teams stay in the model; the row painter hides them.
// A row pointer handed out stays valid only until the next insertion,
// removal, sort or reset. GUI thread only.
class RoomListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit RoomListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The last message's summary for the view's keyboard search.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void Reset();
    // Ignored when a row has the same room id; does not sort.
    void AppendRoom(const room_item_info& row);
    // A changed order is announced as a layout change: persistent indexes
    // (the view's selection and current row) stay with their rooms.
    void Sort();
    // Pinned first, then rooms with unread messages, then the newest.
    static bool LessThan(const room_item_info& a, const room_item_info& b);

    QModelIndex IndexOfRoom(qint64 room) const;
    room_item_info* RoomAt(const QModelIndex& index);
    const room_item_info* RoomAt(const QModelIndex& index) const;
    room_item_info* FindRoom(qint64 room);
    room_item_info* FindRoomWithUser(qint64 team, qint64 user, int roomtype);
    const QVector<room_item_info>& Rows() const { return rows_; }

    void SetPinned(qint64 room, bool pinned);
    void RemoveRoom(qint64 room);
    void RemoveTeamRooms(qint64 team);
    // Announces a change of every row (a repaint without a reorder).
    void NotifyAllChanged();
    void NotifyRowChanged(int row);

private:
    int RowOfRoom(qint64 room) const;

    QVector<room_item_info> rows_;
};
