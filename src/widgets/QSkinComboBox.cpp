#include "widgets/QSkinComboBox.h"

#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "widgets/QSkinComboComboItemDelegate.h"
#include "widgets/SkinStates.h"

#include <QPainter>

QSkinComboBox::QSkinComboBox(QWidget* parent) : QComboBox(parent)
{
    arrow = ResourcePixmap(QStringLiteral("icon_dropbox.png"));
    setItemDelegate(new QSkinComboComboItemDelegate(this));
}

void QSkinComboBox::showPopup()
{
    // The list's scroll bars take the program's look when the list first
    // opens: a style sheet set when the box is made would restyle it at
    // once, which costs more than every other control of a window.
    if (!popupStyled_) {
        popupStyled_ = true;
        SetScrollBarStyle(this);
    }
    QComboBox::showPopup();
}

namespace {

constexpr int kTextLeft = 7;

// Right of the text: the arrow at its margin of 4 with a gap before it.
int textRightMargin(const QPixmap& arrow)
{
    return qMax(20, arrow.width() + 4 + 4);
}

} // namespace

QRect QSkinComboBox::TextRect() const
{
    return rect().adjusted(kTextLeft, 5, -textRightMargin(arrow), -5);
}

int QSkinComboBox::WidthForText(int textWidth) const
{
    return kTextLeft + textWidth + textRightMargin(arrow) + 2;
}

QRect QSkinComboBox::ArrowRect() const
{
    const QRect area = rect();
    return QRect(area.right() - arrow.width() - 4,
                 (area.top() + area.bottom()) / 2 - (arrow.height() - 1) / 2, arrow.width(), arrow.height());
}

bool QSkinComboBox::event(QEvent* event)
{
    TrackSkinHover(this, event, &hovered_);
    return QComboBox::event(event);
}

void QSkinComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), isEnabled() && hovered_ ? AccentLightColor : QColor(Qt::white));
    if (!frameHidden) {
        painter.setPen(LineColor);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    // An item's own foreground colour wins, also while disabled.
    QColor colour = isEnabled() ? QColor(Qt::black) : QColor(Qt::gray);
    const QVariant foreground = itemData(currentIndex(), Qt::ForegroundRole);
    if (currentIndex() >= 0 && foreground.isValid())
        colour = foreground.value<QBrush>().color();
    painter.setFont(font());
    painter.setPen(colour);
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignVCenter, currentText());

    if (!arrow.isNull())
        painter.drawPixmap(ArrowRect().topLeft(), arrow);
}
