/*
 * Shows a chat message as a toast with sender, message line and team box stacked from top to
 * bottom, each placed from the bottom of the one above. The first left click hands the team and
 * room to the notification center and closes the toast.
 */
#include "notify/MsgNotifyDlg.h"

#include "app/SessionState.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "image/DpiScale.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QMouseEvent>
#include <QPainter>

MsgNotifyDlg::MsgNotifyDlg(qint64 teamId, qint64 roomId, qint64 senderId, const QString& teamName,
                           const QString& senderName, const QString& body)
    : PhotoNotifyDlg(QStringLiteral("MsgNotifyDlg"), teamId, senderId),
      roomId(roomId),
      teamName(teamName),
      senderName(senderName),
      body(body),
      background(ToastPixmap(QStringLiteral("bg_alarm_popup_chat.png"))),
      chatIcon(ToastPixmap(QStringLiteral("icon_alarm_popup_chat.png")))
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

void MsgNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    if (!FirstLeftClick(event))
        return;
    // The ids are read and passed on before the toast is closed.
    NotificationCenter::instance()->onMsgNotifyClicked(teamId, roomId);
    close();
}

void MsgNotifyDlg::PaintContents(QPainter* painter)
{
    const QRect photo(DpiScaled(15), DpiScaled(15), DpiScaled(60), DpiScaled(60));
    DrawToastPhoto(painter, photo, Photo());
    // right() + 1 is the edge just past the photo, so the badge ends flush with it: unscaled, a
    // badge 20 wide starts at 75 - 20 = 55.
    painter->drawPixmap(photo.right() + 1 - chatIcon.width(), photo.top(), chatIcon);

    const bool locked = SessionState::AppLocked();
    const QRect area(DpiScaled(100), locked ? DpiScaled(20) : DpiScaled(10), DpiScaled(247), DpiScaled(80));
    QRect sender
        = DrawToastName(painter, area, AppFont(painter).SetPointSize(9, true).SetBold(false).ToFont(),
                        QColor(75, 75, 75), senderName);
    // Without a drawn name a row of no height stands in, and the message moves up: unscaled, with
    // the area at 10, its bottom is 9 and the message starts at 17.
    if (sender.isNull())
        sender = QRect(area.topLeft(), QSize(area.width(), 0));

    const QRect line(DpiScaled(100), sender.bottom() + DpiScaled(8), DpiScaled(247), DpiScaled(20));
    DrawToastLine(painter, line, AppFont(painter).SetPointSize(9, true).SetBold(true).ToFont(), Qt::black,
                  body);

    if (!teamName.isEmpty()) {
        const QRect box(QPoint(DpiScaled(100) + DpiScaled(5), line.bottom() + DpiScaled(12)),
                        area.bottomRight());
        DrawToastTeamBox(painter, box, teamName);
    }
}
