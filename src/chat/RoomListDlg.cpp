#include "chat/RoomListDlg.h"

#include "chat/ChattingDlg.h"
#include "common/TraceLog.h"

RoomListDlg::RoomListDlg(QWidget* parent) : QWidget(parent) { }

ChattingDlg* RoomListDlg::FindChattingDlg(qint64 room) const
{
    return openChats_.value(room).data();
}

void RoomListDlg::AddChattingDlg(ChattingDlg* dialog)
{
    if (dialog)
        openChats_.insert(dialog->Room(), dialog);
}

void RoomListDlg::StartChatting(qint64 team, qint64 room, const QVector<qint64>& users,
                                const chat_start_param& param)
{
    // The room list's own rooms and the chat window open the chat; until
    // then the request is kept and logged.
    chatRequests_.append(ChatRequest { team, room, users, param });
    WriteTraceLog(1, QStringLiteral("RoomListDlg::StartChatting"), "[team:%lld, room:%lld, users:%d]", team, room,
                  int(users.size()));
}

void RoomListDlg::OnEventUpdateRoomMsg(const get_events_Ret::Event_Chat* e)
{
    WriteTraceLog(2, QStringLiteral("RoomListDlg::OnEventUpdateRoomMsg"), "[room:%lld, msg:%lld]", e->room,
                  e->msg);
}

void RoomListDlg::OnEventUpdateReadCount(const get_events_Ret::Event_Chat* e)
{
    WriteTraceLog(2, QStringLiteral("RoomListDlg::OnEventUpdateReadCount"), "[room:%lld]", e->room);
}

void RoomListDlg::OnEventUpdateRoomState(const get_events_Ret::Event_Chat* e)
{
    WriteTraceLog(2, QStringLiteral("RoomListDlg::OnEventUpdateRoomState"), "[room:%lld, type:%d]", e->room,
                  e->EventType);
}

void RoomListDlg::OnEventUpdateBanishRoom(const get_events_Ret::Event_Chat* e)
{
    WriteTraceLog(2, QStringLiteral("RoomListDlg::OnEventUpdateBanishRoom"), "[room:%lld]", e->room);
}

const room_info* RoomListDlg::FindRoomItem(qint64 room) const
{
    const auto it = rooms_.constFind(room);
    return it == rooms_.cend() ? nullptr : &*it;
}

void RoomListDlg::UpdateRoomItem(const room_info& room)
{
    rooms_.insert(room.room, room);
}

void RoomListDlg::OnMessageDeleted(qint64 room, qint64 msg)
{
    deletedMessages_.append({ room, msg });
    WriteTraceLog(2, QStringLiteral("RoomListDlg::OnMessageDeleted"), "[room:%lld, msg:%lld]", room, msg);
}
