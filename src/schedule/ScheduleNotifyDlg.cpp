/*
 * Shows a schedule change as a toast and turns a left click into a request to open that schedule.
 * The constructor prepares pictures and fonts, the first show requests the user's photo, and each
 * paint looks the photo up again with the two stock pictures at hand.
 */
#include "schedule/ScheduleNotifyDlg.h"

#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

ScheduleNotifyDlg::ScheduleNotifyDlg(qint64 teamId, qint64 userId, qint64 scheduleId, const QDate& startDate,
                                     const QString& message, const QStringList& boldTexts,
                                     const QString& detail)
    : teamId(teamId),
      userId(userId),
      scheduleId(scheduleId),
      startDate(startDate),
      message(message),
      boldTexts(boldTexts),
      detail(detail),
      defaultPhoto(ResourcePixmap(QStringLiteral("img_profile.png"))),
      lockPhoto(ResourcePixmap(QStringLiteral("img_profile_lock.png")))
{
    xButton_ = SetUpToastForm(this, QStringLiteral("ScheduleNotifyDlg"));
    messageFont = AppFont(this).SetPointSize(9, true).ToFont();
    detailFont = AppFont(this).SetPointSize(8, true).ToFont();
}

void ScheduleNotifyDlg::showEvent(QShowEvent* event)
{
    // Showing the toast again sends no second photo request.
    if (photoPending) {
        photoPending = false;
        RequestToastPhoto(&api, teamId, userId, this);
    }
    NotifyDlg::showEvent(event);
}

void ScheduleNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    NotifyDlg::mousePressEvent(event);
    // One click counts: further presses before the toast closes must not open the schedule again.
    if (event->button() != Qt::LeftButton || clicked)
        return;
    clicked = true;
    hide();
    NotificationCenter::instance()->onScheduleNotifyClicked(teamId, scheduleId, startDate);
    // Hidden at once but closed 500 ms later from the event loop, outside this mouse handler.
    QTimer::singleShot(500, this, &QWidget::close);
}

void ScheduleNotifyDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawItemToast(&painter, rect(), ToastPhoto(teamId, userId, lockPhoto, defaultPhoto), message, boldTexts,
                  detail, ToastTeamName(teamId), messageFont, detailFont);
}
