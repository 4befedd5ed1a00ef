#include "chat/ChattingDlg.h"

#include "chat/RoomMembersText.h"
#include "common/TraceLog.h"

ChattingDlg::ChattingDlg(qint64 teamId, QWidget* parent) : QWidget(parent), team_(teamId)
{
    room_.team = teamId;
}

void ChattingDlg::SetRoomItem(const room_item_info& row)
{
    room_ = row;
    room_.update_mask = 0;
    UpdateTitle();
}

void ChattingDlg::ApplyRoomUpdate(room_item_info& update)
{
    if (update.room == 0)
        return;
    room_.ApplyUpdate(update);
    UpdateTitle();
}

void ChattingDlg::UpdateTitle()
{
    setWindowTitle(RoomMembersText(room_, this));
}

void ChattingDlg::RefreshViews()
{
    update();
}

void ChattingDlg::SetStartContent(const chat_start_param& param)
{
    startContent_ = param;
}

void ChattingDlg::SetOpenedMinimized(bool minimized)
{
    if (minimized)
        botInitDone_ = true;
}

void ChattingDlg::OnEventRetrieveMsg(quint64 team, quint64 room, quint64 msg)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::OnEventRetrieveMsg"), "[team:%llu, room:%llu, msg:%llu]",
                  team, room, msg);
}

void ChattingDlg::OnEventUpdateRecentMsgs(quint64 user)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::OnEventUpdateRecentMsgs"), "[room:%lld, user:%llu]", room_.room,
                  user);
}

void ChattingDlg::OnEventUpdateReadCount()
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::OnEventUpdateReadCount"), "[room:%lld]", room_.room);
}

void ChattingDlg::SendTextWithExtras(const QString& text, const extras_info&, qint64 answeredBot)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::SendTextWithExtras"), "[room:%lld, bot msg:%lld, chars:%d]",
                  room_.room, answeredBot, int(text.size()));
}

void ChattingDlg::MoveToMessage(qint64 msg)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::MoveToMessage"), "[room:%lld, msg:%lld]", room_.room, msg);
}

void ChattingDlg::ScrollToMessage(qint64 msg)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::ScrollToMessage"), "[room:%lld, msg:%lld]", room_.room, msg);
}

void ChattingDlg::SetReturnPoint(qint64 msg)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::SetReturnPoint"), "[room:%lld, msg:%lld]", room_.room, msg);
}

void ChattingDlg::RefreshInputMode()
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::RefreshInputMode"), "[room:%lld]", room_.room);
}
