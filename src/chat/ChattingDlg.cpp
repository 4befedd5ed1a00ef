#include "chat/ChattingDlg.h"

#include "common/TraceLog.h"

ChattingDlg::ChattingDlg(qint64 team, qint64 room, QWidget* parent)
    : QDialog(parent), team_(team), room_(room)
{
}

void ChattingDlg::OnEventRetrieveMsg(quint64 team, quint64 room, quint64 msg)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::OnEventRetrieveMsg"), "[team:%llu, room:%llu, msg:%llu]",
                  team, room, msg);
}

void ChattingDlg::OnEventUpdateRecentMsgs(quint64 user)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::OnEventUpdateRecentMsgs"), "[room:%lld, user:%llu]", room_,
                  user);
}

void ChattingDlg::OnEventUpdateReadCount()
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::OnEventUpdateReadCount"), "[room:%lld]", room_);
}
