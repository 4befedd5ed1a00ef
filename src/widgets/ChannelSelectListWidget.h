#pragma once

#include "api/Zentroapi.h"
#include "widgets/ScrollListWidget.h"

#include <QList>
#include <QVector>

#include <functional>

struct room_info;
struct user_info;

// The list from which the user picks where something goes: a chat room, a
// group feed, or a new chat. It sends no selection signal of its own: the
// owner reads the clicked row's ChannelSelectListItem. Pictures are asked
// for only for the rows visible when scrolling stops.
class ChannelSelectListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit ChannelSelectListWidget(QWidget* parent = nullptr);

    void AddCreateChatItem();
    void AddRooms(const QVector<room_info>& rooms);
    // One group feed: its picture is the thumbnail of the host and path.
    void AddFeedGroup(qint64 id, const QString& name, const QString& thumbHost, const QString& thumbPath);

    // Where the signed-in user's own record in a team comes from, for the
    // picture of the own room. Null (the default) gives an empty record.
    using OwnRecordFinder = std::function<user_info(qint64 team)>;
    static void SetOwnRecordFinder(const OwnRecordFinder& finder);

    Zentroapi* Client() { return &client_; }

public slots:
    void OnListScrollStop(const QModelIndex& first, const QModelIndex& last);

private:
    Zentroapi client_;
};
