/*
 * Draws a radio button from one picture strip in place of the style's own look. SetSkinPixmap
 * stores the strip with the rectangles cut from it, and a paint picks one by enabled and checked
 * state.
 */
#include "widgets/QSkinRadioButton.h"

#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "widgets/SkinIndicator.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

QSkinRadioButton::QSkinRadioButton(QWidget* parent) : QSkinRadioButton(QString(), parent) { }

QSkinRadioButton::QSkinRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_radio.png")));
}

bool QSkinRadioButton::SetSkinPixmap(const QPixmap& strip)
{
    strip_ = strip;
    stateRects_ = CutIndicatorStrip(strip);
    update();
    return true;
}

int QSkinRadioButton::CurrentCell() const
{
    return IndicatorCell(isEnabled(), isChecked());
}

// Asks the style where it would put the indicator, so the skin follows the platform's placement.
QRect QSkinRadioButton::IndicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
}

void QSkinRadioButton::paintEvent(QPaintEvent* event)
{
    // Without exactly four rectangles the stock button is painted, and at() is not reached.
    if (stateRects_.size() != 4) {
        QRadioButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintIndicatorButton(&painter, rect(), IndicatorRect(), strip_, stateRects_.at(CurrentCell()), 1.0,
                         text(), textColor.isValid() ? textColor : SkinTextColor(this));
}
