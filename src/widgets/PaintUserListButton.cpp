/*
 * Paints a whole button in one call, back to front: white ground, border, the picture at the
 * right, then text in the room left of it. With no users the placeholder is drawn and painting
 * ends there; otherwise the names come from TeamPool and share the row with the count. Nothing is
 * stored between calls.
 */
#include "widgets/PaintUserListButton.h"

#include "common/PaintHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

void PaintUserListButton(QWidget* widget, qint64 team, const QVector<qint64>& users, const QString& countText,
                         const QPixmap& image, const QString& placeholder)
{
    // Team 0 leaves the widget unpainted, without even the ground or border.
    if (!widget || team == 0)
        return;
    QPainter painter(widget);
    const QRect rect = widget->rect();
    painter.fillRect(rect, Qt::white);
    painter.setPen(LineColor);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    const QRect inner = rect.adjusted(DpiScaled(10), 0, -DpiScaled(10), 0);
    // QRect::right() is the last pixel inside, hence the + 1: with inner.right() 189 and a 16-px
    // picture, left is 174 and the last column is 189.
    const QRect imageRect(inner.right() - image.width() + 1,
                          inner.top() + (inner.height() - image.height()) / 2, image.width(), image.height());
    painter.drawPixmap(imageRect.topLeft(), image);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (users.isEmpty()) {
        DrawTextInRectWithFont(&painter, inner, flags, placeholder, widget->font(), Qt::gray, false, false);
        return;
    }
    QVector<quint64> ids;
    ids.reserve(users.size());
    for (qint64 id : users)
        ids.append(quint64(id));
    const QString names = TeamPool::instance()->GetUserNames(quint64(team), ids, 50);
    // The count keeps its whole text: a longer one than the usual room
    // takes from the names, which are elided instead.
    const int countWidth = QFontMetrics(widget->font()).horizontalAdvance(countText);
    QRect namesRect = inner;
    // The 20 is a 10-px gap on either side of the count. With a 16-px picture a 60-px count takes
    // 96 px, while a 30-px one needs 66 and gets DpiScaled(70) if that is more. At the tightest,
    // countRect below is still countWidth + 2 px wide.
    namesRect.setRight(inner.right() - qMax(DpiScaled(70), countWidth + image.width() + 20));
    DrawTextInRectWithFont(&painter, namesRect, flags, names, widget->font(), Qt::black, true, false);
    const QRect countRect(QPoint(namesRect.right() + 10, inner.top()),
                          QPoint(imageRect.left() - 10, inner.bottom()));
    DrawTextInRectWithFont(&painter, countRect, Qt::AlignRight | Qt::AlignVCenter, countText, widget->font(),
                           AccentColor, false, false);
}
