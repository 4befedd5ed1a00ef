/*
 * Paints the count over the tab that the base class has drawn, and nothing more when the count is
 * zero or less.
 */
#include "widgets/TabCountButton.h"

#include "common/PaintHelpers.h"

#include <QPainter>

TabCountButton::TabCountButton(QWidget* parent) : QSkinTabButton(parent) { }

QPoint TabCountButton::BadgePosition() const
{
    // Wider badges start further left so they stay over the picture's corner.
    const int shift = count >= 100 ? 3 : count >= 10 ? 9 : 12;
    // With the picture at x = 10 and an offset of 2, a count of 5 starts at 24, 15 at 21 and 100
    // at 15.
    const QRect image = ImageRect();
    return QPoint(image.left() + badgeOffset.x() + shift, image.top() + badgeOffset.y());
}

void TabCountButton::paintEvent(QPaintEvent* event)
{
    QSkinTabButton::paintEvent(event);
    if (count <= 0)
        return;
    QPainter painter(this);
    DrawCountBadge(&painter, 7, BadgePosition(), count);
}
