/*
 * Draws splitter handles itself and passes other elements and sizes to the proxied style.
 * sizeFromContents enlarges the handle by the border that drawControl later paints, so the picture
 * keeps the full handle width between the border lines.
 */
#include "widgets/SplitterHandleStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

SplitterHandleStyle::SplitterHandleStyle(const QColor& ground, const QColor& border,
                                         const QString& picturePath, QObject* parent)
    : ground_(ground), border_(border), picturePath_(picturePath)
{
    // Set here because QProxyStyle's constructor takes a base style, not a parent; without a base
    // it proxies the application's style.
    setParent(parent);
}

void SplitterHandleStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    if (element != CE_Splitter) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect rect = option->rect;
    painter->fillRect(rect, ground_);
    // At 2 px or less either way the border leaves no inside, so the whole handle takes the border
    // colour and no picture.
    if (rect.width() > 2 && rect.height() > 2) {
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), border_);
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), border_);
        // The sides start below the top line and stop above the bottom one, so no corner is
        // painted twice, which would show with a translucent colour.
        painter->fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), border_);
        painter->fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), border_);
    } else {
        painter->fillRect(rect, border_);
        return;
    }
    if (picturePath_.isEmpty())
        return;
    if (picture_.isNull())
        picture_ = QIcon(QPixmap(picturePath_, "PNG"));
    // A picture taller or wider than the inside is shrunk to fit, keeping
    // its proportions; one shrunk to nothing is not drawn.
    picture_.paint(painter, rect.adjusted(1, 1, -1, -1), Qt::AlignCenter);
}

QSize SplitterHandleStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                            const QWidget* widget) const
{
    // A handle width of 5 becomes 7: one border pixel on each side.
    if (type == CT_Splitter)
        return size + QSize(2, 2);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}
