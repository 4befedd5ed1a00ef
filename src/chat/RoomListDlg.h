#pragma once

#include "api/records/chat_records.h"
#include "api/records/event_records.h"
#include "chat/chat_start_param.h"

#include <QMap>
#include <QPair>
#include <QPointer>
#include <QVector>
#include <QWidget>

class ChattingDlg;

// The list of chat rooms, with the map of the chat windows that are open.
class RoomListDlg : public QWidget
{
    Q_OBJECT
public:
    explicit RoomListDlg(QWidget* parent = nullptr);

    // The open chat window of a room, or none. GUI thread only.
    ChattingDlg* FindChattingDlg(qint64 room) const;
    void AddChattingDlg(ChattingDlg* dialog);

    // Opens the room, or the chat with these users when room is 0.
    struct ChatRequest
    {
        qint64 team = 0;
        qint64 room = 0;
        QVector<qint64> users;
        chat_start_param param;
    };
    void StartChatting(qint64 team, qint64 room, const QVector<qint64>& users, const chat_start_param& param);
    // The requests so far, oldest first.
    const QVector<ChatRequest>& ChatRequests() const { return chatRequests_; }

    // The room's row, or none. The room list's loading fills them; until
    // then UpdateRoomItem does.
    const room_info* FindRoomItem(qint64 room) const;
    void UpdateRoomItem(const room_info& room);
    // A message was deleted from a chat window's list.
    void OnMessageDeleted(qint64 room, qint64 msg);
    const QVector<QPair<qint64, qint64>>& DeletedMessages() const { return deletedMessages_; }

public slots:
    void OnEventUpdateRoomMsg(const get_events_Ret::Event_Chat* e);
    void OnEventUpdateReadCount(const get_events_Ret::Event_Chat* e);
    void OnEventUpdateRoomState(const get_events_Ret::Event_Chat* e);
    void OnEventUpdateBanishRoom(const get_events_Ret::Event_Chat* e);

private:
    QMap<qint64, QPointer<ChattingDlg>> openChats_;
    QVector<ChatRequest> chatRequests_;
    QMap<qint64, room_info> rooms_;
    QVector<QPair<qint64, qint64>> deletedMessages_;
};
