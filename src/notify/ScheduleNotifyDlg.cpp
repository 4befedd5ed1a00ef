#include "notify/ScheduleNotifyDlg.h"

#include "common/AppFont.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QPainter>

ScheduleNotifyDlg::ScheduleNotifyDlg(qint64 teamId, qint64 userId, qint64 scheduleId, const QDate& startDate,
                                     const QString& message, const QStringList& boldTexts,
                                     const QString& detail)
    : PhotoNotifyDlg(QStringLiteral("ScheduleNotifyDlg"), teamId, userId),
      scheduleId(scheduleId),
      startDate(startDate),
      message(message),
      boldTexts(boldTexts),
      detail(detail),
      messageFont(AppFont(this).SetPointSize(9, true).ToFont()),
      detailFont(AppFont(this).SetPointSize(8, true).ToFont())
{
}

void ScheduleNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    if (!FirstLeftClick(event))
        return;
    CloseAfterClick();
    NotificationCenter::instance()->onScheduleNotifyClicked(teamId, scheduleId, startDate);
}

void ScheduleNotifyDlg::PaintContents(QPainter* painter)
{
    DrawItemToast(painter, Photo(), message, boldTexts, detail, ToastTeamName(teamId), messageFont,
                  detailFont);
}
