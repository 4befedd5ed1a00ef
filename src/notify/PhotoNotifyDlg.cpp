/*
 * Paints a toast about a user's action and keeps repainting cheap while its size is animated. The
 * first show asks for the photo; paintEvent then draws background and outline and leaves the rest
 * to the subclass's PaintContents. FirstLeftClick and CloseAfterClick serve the subclass's click
 * handling.
 */
#include "notify/PhotoNotifyDlg.h"

#include "api/Zentroapi.h"
#include "app/SessionState.h"
#include "constants/Palette.h"

#include "notify/ToastParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

PhotoNotifyDlg::PhotoNotifyDlg(const QString& objectName, qint64 teamId, qint64 userId)
    : teamId(teamId),
      userId(userId),
      defaultPhoto(ToastPixmap(QStringLiteral("img_profile.png"))),
      lockPhoto(ToastPixmap(QStringLiteral("img_profile_lock.png")))
{
    xButton_ = SetUpToastForm(this, objectName);
}

PhotoNotifyDlg::~PhotoNotifyDlg() = default;

void PhotoNotifyDlg::showEvent(QShowEvent* event)
{
    if (photoPending) {
        photoPending = false;
        RequestToastPhoto(api, teamId, userId, this);
    }
    NotifyDlg::showEvent(event);
}

void PhotoNotifyDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const QPixmap background = Background();
    if (background.isNull())
        painter.fillRect(r, Qt::white);
    else
        painter.drawPixmap(r, background);
    painter.setPen(LineColor);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // The maximum size stands for the full size, so a subclass has to set it; Raising::Prepare
    // lowers only the minimum.
    const QSize full = maximumSize();
    // At rest the toast paints itself; while it grows or shrinks it paints
    // the picture of its full self, made once.
    if (r.size() == full) {
        PaintContents(&painter);
        return;
    }
    // Holds what makes the kept picture out of date. If PaintContents comes to depend on something
    // else that changes during a slide, it belongs in this key.
    const QString key = QStringLiteral("%1|%2|%3|%4x%5")
                            .arg(int(SessionState::AppLocked()))
                            .arg(Photo().cacheKey())
                            .arg(ToastTeamName(teamId))
                            .arg(full.width())
                            .arg(full.height());
    if (key != contentsKey || contents.isNull()) {
        contents = QPixmap(full);
        contents.fill(Qt::transparent);
        QPainter onContents(&contents);
        // A painter on a pixmap does not take over the widget's font.
        onContents.setFont(font());
        PaintContents(&onContents);
        contentsKey = key;
    }
    painter.drawPixmap(0, 0, contents);
}

QPixmap PhotoNotifyDlg::Photo() const
{
    return ToastPhoto(teamId, userId, lockPhoto, defaultPhoto);
}

bool PhotoNotifyDlg::FirstLeftClick(QMouseEvent* event)
{
    NotifyDlg::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || clicked)
        return false;
    clicked = true;
    return true;
}

void PhotoNotifyDlg::CloseAfterClick()
{
    hide();
    // The toast is the timer's context, so an earlier deletion cancels the close.
    QTimer::singleShot(500, this, &QWidget::close);
}
