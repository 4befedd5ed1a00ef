#include "notify/MsgNotifyDlg.h"

#include "app/SessionState.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"
#include "widgets/QSkinButton.h"

#include <QMouseEvent>
#include <QPainter>

MsgNotifyDlg::MsgNotifyDlg(qint64 teamId, qint64 roomId, qint64 senderId, const QString& teamName,
                           const QString& senderName, const QString& body)
    : teamId(teamId),
      roomId(roomId),
      senderId(senderId),
      teamName(teamName),
      senderName(senderName),
      body(body),
      defaultPhoto(ResourcePixmap(QStringLiteral("img_profile.png"))),
      lockPhoto(ResourcePixmap(QStringLiteral("img_profile_lock.png"))),
      background(ResourcePixmap(QStringLiteral("bg_alarm_popup_chat.png"))),
      chatIcon(ResourcePixmap(QStringLiteral("icon_alarm_popup_chat.png")))
{
    xButton_ = SetUpToastForm(this, QStringLiteral("MsgNotifyDlg"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

void MsgNotifyDlg::showEvent(QShowEvent* event)
{
    if (photoPending) {
        photoPending = false;
        RequestToastPhoto(&api, teamId, senderId, this);
    }
    NotifyDlg::showEvent(event);
}

void MsgNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    NotifyDlg::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || clicked)
        return;
    clicked = true;
    NotificationCenter::instance()->onMsgNotifyClicked(teamId, roomId);
    close();
}

void MsgNotifyDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.drawPixmap(r, background);
    painter.setPen(LineColor);
    painter.drawRect(r.adjusted(0, 0, -1, -1));

    const QRect photo(DpiScaled(15), DpiScaled(15), DpiScaled(60), DpiScaled(60));
    DrawRoundPixmap(&painter, photo, ToastPhoto(teamId, senderId, lockPhoto, defaultPhoto));
    painter.drawPixmap(photo.right() + 1 - chatIcon.width(), photo.top(), chatIcon);

    const bool locked = SessionState::AppLocked();
    const QRect area(DpiScaled(100), locked ? DpiScaled(20) : DpiScaled(10), DpiScaled(247), DpiScaled(80));
    QRect sender = DrawTextInRect(&painter, area, Qt::AlignLeft | Qt::AlignTop, senderName, 9, false,
                                  QColor(75, 75, 75), true, true);
    if (sender.isNull())
        sender = QRect(area.topLeft(), QSize(area.width(), 0));

    const QRect line(DpiScaled(100), sender.bottom() + DpiScaled(8), DpiScaled(247), DpiScaled(20));
    DrawToastLine(&painter, line, AppFont(&painter).SetPointSize(9, true).SetBold(true).ToFont(), Qt::black,
                  body);

    if (!teamName.isEmpty()) {
        const QRect box(QPoint(DpiScaled(100) + DpiScaled(5), line.bottom() + DpiScaled(12)),
                        area.bottomRight());
        DrawRoundBoxText(&painter, box, teamName, 8, Qt::AlignLeft | Qt::AlignTop, Qt::gray);
    }
}
