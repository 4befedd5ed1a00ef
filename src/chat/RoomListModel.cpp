/*
 * Keeps the chat rooms of every team in one vector, in display order, and tells attached views of
 * each change to it. Callers append rooms and then ask for a sort; LessThan alone decides the
 * order, and pinning a room ends in the same sort. Lookups go through a linear search by room id,
 * so nothing has to be kept in step with the row numbers. Writes made through a returned row
 * pointer are not announced: the caller follows them with Sort or one of the Notify methods.
 */
#include "chat/RoomListModel.h"

#include "common/DateTexts.h"
#include "org/TeamPool.h"

#include <algorithm>
#include <numeric>

RoomListModel::RoomListModel(QObject* parent) : QAbstractListModel(parent) { }

int RoomListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : rows_.size();
}

QVariant RoomListModel::data(const QModelIndex& index, int role) const
{
    const room_item_info* row = RoomAt(index);
    if (!row || role != Qt::DisplayRole)
        return QVariant();
    // A sender the pool does not return leaves the name empty, and the text then starts with the
    // colon.
    const user_info* user = TeamPool::instance()->FindUser(quint64(row->team), quint64(row->user), 0);
    const QString sender = user ? user->name : QString();
    QString text;
    if (row->msgtype == 2)
        text = row->file.name;
    else
        text = row->isTruncated ? row->content + QStringLiteral("...") : row->content;
    return QStringLiteral("%1:\n%2\n(%3)").arg(sender, text, RelativeTimeText(row->created));
}

void RoomListModel::Reset()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void RoomListModel::AppendRoom(const room_item_info& row)
{
    // Checked before beginInsertRows, since an announced insertion must be carried out.
    if (RowOfRoom(row.room) >= 0)
        return;
    const int at = rows_.size();
    beginInsertRows(QModelIndex(), at, at);
    rows_.append(row);
    // Only the stored copy loses its mask; the caller's record keeps it.
    rows_.last().update_mask = 0;
    endInsertRows();
}

bool RoomListModel::LessThan(const room_item_info& a, const room_item_info& b)
{
    // Two pinned rooms are equal whatever their unread counts and times: both calls return false,
    // so the stable sort leaves them in the order they had.
    if (a.pinstate || b.pinstate)
        return a.pinstate && !b.pinstate;
    const bool aUnread = a.newcount != 0;
    const bool bUnread = b.newcount != 0;
    if (aUnread != bUnread)
        return aUnread;
    // Compared as unsigned, so a negative time would count as the newest.
    return quint64(a.created) > quint64(b.created);
}

void RoomListModel::Sort()
{
    if (rows_.isEmpty())
        return;
    // Stable, so equal rows keep their places and a repaint shows no jitter.
    // The rows are large: an order of row numbers is sorted, and the rows are
    // moved only when it changed (after one event usually none or one).
    if (!std::is_sorted(rows_.cbegin(), rows_.cend(), &RoomListModel::LessThan)) {
        // Announced as a new layout: the selection, the current row and every
        // other persistent index go with their rooms, not their row numbers.
        emit layoutAboutToBeChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
        // With rows A, B, C that belong in the order C, A, B, order becomes {2, 0, 1} and newRowOf
        // its inverse {1, 2, 0}: A goes to row 1, B to 2, C to 0.
        QVector<int> order(rows_.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [this](int a, int b) { return LessThan(rows_.at(a), rows_.at(b)); });
        QVector<int> newRowOf(rows_.size());
        QVector<room_item_info> sorted;
        sorted.reserve(rows_.size());
        for (int i : order) {
            newRowOf[i] = sorted.size();
            sorted.append(std::move(rows_[i]));
        }
        rows_.swap(sorted);
        // Read only after layoutAboutToBeChanged, because selection models create persistent
        // indexes in answer to that signal, and those must be remapped too.
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& old : from) {
            const int row = old.row();
            to.append(row >= 0 && row < newRowOf.size() ? index(newRowOf.at(row), old.column())
                                                        : QModelIndex());
        }
        changePersistentIndexList(from, to);
        emit layoutChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
    }
    // Sent even when the order held, since the contents of a row may have changed without moving
    // it.
    NotifyAllChanged();
}

void RoomListModel::NotifyAllChanged()
{
    if (!rows_.isEmpty())
        emit dataChanged(index(0), index(rows_.size() - 1));
}

void RoomListModel::NotifyRowChanged(int row)
{
    if (row >= 0 && row < rows_.size())
        emit dataChanged(index(row), index(row));
}

int RoomListModel::RowOfRoom(qint64 room) const
{
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_.at(i).room == room)
            return i;
    }
    return -1;
}

QModelIndex RoomListModel::IndexOfRoom(qint64 room) const
{
    const int row = RowOfRoom(room);
    return row < 0 ? QModelIndex() : index(row);
}

room_item_info* RoomListModel::RoomAt(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
        return nullptr;
    return &rows_[index.row()];
}

const room_item_info* RoomListModel::RoomAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
        return nullptr;
    return &rows_.at(index.row());
}

room_item_info* RoomListModel::FindRoom(qint64 room)
{
    const int row = RowOfRoom(room);
    return row < 0 ? nullptr : &rows_[row];
}

room_item_info* RoomListModel::FindRoomWithUser(qint64 team, qint64 user, int roomtype)
{
    for (room_item_info& row : rows_) {
        if (row.roomtype == roomtype && row.team == team && row.users.contains(user))
            return &row;
    }
    return nullptr;
}

void RoomListModel::SetPinned(qint64 room, bool pinned)
{
    const int row = RowOfRoom(room);
    if (row < 0)
        return;
    // Set before the move and the sort, which reads it. An unpinned room is not moved here; the
    // sort takes it down to its place.
    rows_[row].pinstate = pinned;
    // One move, so that a selected or current row stays so.
    if (pinned && row != 0) {
        // Goes above the rooms pinned earlier, and the sort keeps it there because pinned rooms
        // compare equal. Row 0 is left out above, as beginMoveRows refuses a move onto the same
        // place.
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), 0);
        rows_.move(row, 0);
        endMoveRows();
    }
    Sort();
}

void RoomListModel::RemoveRoom(qint64 room)
{
    const int row = RowOfRoom(room);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.remove(row);
    endRemoveRows();
}

void RoomListModel::RemoveTeamRooms(qint64 team)
{
    // Runs from the end, so a removal shifts only rows already checked.
    for (int i = rows_.size() - 1; i >= 0; --i) {
        if (rows_.at(i).team != team)
            continue;
        beginRemoveRows(QModelIndex(), i, i);
        rows_.remove(i);
        endRemoveRows();
    }
}
