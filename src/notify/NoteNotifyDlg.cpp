/*
 * Shows a note as a toast, stacking name, line and team box from TextTop downwards. The first left
 * click passes the note's id to the notification center, then closes the toast.
 */
#include "notify/NoteNotifyDlg.h"

#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QMouseEvent>
#include <QPainter>

NoteNotifyDlg::NoteNotifyDlg(qint64 teamId, qint64 noteId, qint64 senderId, const QString& teamName,
                             const QString& senderName, const QString& message)
    : PhotoNotifyDlg(QStringLiteral("NoteNotifyDlg"), teamId, senderId),
      noteId(noteId),
      teamName(teamName),
      senderName(senderName),
      message(message),
      background(ToastPixmap(QStringLiteral("bg_alarm_popup_note.png"))),
      noteBadge(ToastPixmap(QStringLiteral("icon_alarm_popup_memo.png")))
{
}

int NoteNotifyDlg::TextTop() const
{
    // Unscaled, the text starts at 10 with a team name and at 21 without one.
    return DpiScaled(10) + (teamName.isEmpty() ? DpiScaled(11) : 0);
}

void NoteNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    if (!FirstLeftClick(event))
        return;
    NotificationCenter::instance()->onNoteNotifyClicked(noteId);
    close();
}

void NoteNotifyDlg::PaintContents(QPainter* painter)
{
    const QRect photo(DpiScaled(15), DpiScaled(15), DpiScaled(60), DpiScaled(60));
    DrawToastPhoto(painter, photo, Photo());
    // Puts the badge in the photo's top right corner, its right edge level with the photo's.
    painter->drawPixmap(photo.right() + 1 - noteBadge.width(), photo.top(), noteBadge);

    const QRect area(DpiScaled(100), TextTop(), DpiScaled(247), DpiScaled(80));
    QRect sender = DrawToastName(painter, area, AppFont(painter).SetPointSize(9, true).SetBold(false).ToFont(),
                                 QColor(0x4B, 0x4B, 0x4B), senderName);
    // With no name drawn, a row of zero height at the area's top still gives the line below
    // something to be placed from.
    if (sender.isNull())
        sender = QRect(area.topLeft(), QSize(area.width(), 0));
    const QRect line(DpiScaled(100), sender.bottom() + DpiScaled(8), DpiScaled(247), DpiScaled(20));
    DrawToastLine(painter, line, AppFont(painter).SetPointSize(9, true).SetBold(true).ToFont(), Qt::black, message);
    if (!teamName.isEmpty()) {
        // The box starts 12 below the line and may reach the area's bottom corner. A lower TextTop
        // moves both ends, but applies only when there is no box.
        const QRect box(QPoint(DpiScaled(100) + DpiScaled(8), line.bottom() + DpiScaled(12)), area.bottomRight());
        DrawToastTeamBox(painter, box, teamName);
    }
}
