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

void ChattingDlg::SendTextWithExtras(const QString& text, const extras_info&, qint64 answeredBot)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::SendTextWithExtras"), "[room:%lld, bot msg:%lld, chars:%d]",
                  room_, answeredBot, int(text.size()));
}

void ChattingDlg::MoveToMessage(qint64 msg)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::MoveToMessage"), "[room:%lld, msg:%lld]", room_, msg);
}

void ChattingDlg::ScrollToMessage(qint64 msg)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::ScrollToMessage"), "[room:%lld, msg:%lld]", room_, msg);
}

void ChattingDlg::SetReturnPoint(qint64 msg)
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::SetReturnPoint"), "[room:%lld, msg:%lld]", room_, msg);
}

void ChattingDlg::RefreshInputMode()
{
    WriteTraceLog(2, QStringLiteral("ChattingDlg::RefreshInputMode"), "[room:%lld]", room_);
}
