/*
 * Draws a check box whose indicator is a cell of a strip, loaded by the constructor and
 * replaceable later. The strip and its rectangles change together; unless there are four
 * rectangles, QCheckBox draws itself.
 */
#include "widgets/QSkinCheckButton.h"

#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "widgets/SkinIndicator.h"
#include "widgets/SkinStates.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

QSkinCheckButton::QSkinCheckButton(QWidget* parent) : QSkinCheckButton(QString(), parent) { }

QSkinCheckButton::QSkinCheckButton(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_check.png")));
}

bool QSkinCheckButton::SetSkinPixmap(const QPixmap& strip)
{
    strip_ = strip;
    stateRects_ = CutIndicatorStrip(strip);
    update();
    return true;
}

int QSkinCheckButton::CurrentCell() const
{
    return IndicatorCell(isEnabled(), isChecked());
}

QRect QSkinCheckButton::IndicatorRect() const
{
    // Asks the style where its own box would go, and paintEvent passes that place on for the
    // strip's cell.
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
}

void QSkinCheckButton::paintEvent(QPaintEvent* event)
{
    if (stateRects_.size() != 4) {
        QCheckBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QColor pen = SkinTextColor(this);
    // Light grey replaces a valid textColor only; without one, a disabled box keeps the
    // SkinTextColor pen.
    if (textColor.isValid())
        pen = isEnabled() ? textColor : QColor(Qt::lightGray);
    // The rectangle returned is the base of the focus mark, which is grown by 2 px at the sides
    // and 1 px above and below, then cut to the widget.
    const QRect drawn = PaintIndicatorButton(&painter, rect(), IndicatorRect(), strip_,
                                             stateRects_.at(CurrentCell()), indicatorOpacity, text(), pen);
    // The style's focus mark around the text (around the box without one),
    // which the style draws after a move of the focus by keyboard.
    if (hasFocus())
        PaintFocusFrame(this, &painter, drawn.adjusted(-2, -1, 2, 1).intersected(rect()));
}
