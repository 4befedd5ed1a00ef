#include "chat/MsgRevertDlg.h"

#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

MsgRevertDlg::MsgRevertDlg(QWidget* parent)
    : ListOverlayDlg(parent), arrow_(ResourcePixmap(QStringLiteral("ico_arrow_down_w.png")))
{
    setMaximumWidth(170);
    setMaximumHeight(30);
    ScaleWidgetTreeForDpi(this);
}

void MsgRevertDlg::ShowAnimated(int lift)
{
    if (!animation_)
        animation_ = new QPropertyAnimation(this, "geometry", this);
    show();
    StartRise(animation_, RestGeometry().translated(0, -lift));
}

int MsgRevertDlg::AnimationState() const
{
    return animation_ ? int(animation_->state()) : 0;
}

QRect MsgRevertDlg::RestGeometry() const
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return QRect();
    const int width = DpiScaled(170);
    const int top = parent->height() - maximumHeight();
    QRect rect(0, top, width, DpiScaled(30));
    const int margin = (parent->width() - 1 - (width - 1)) / 2;
    rect.setLeft(margin);
    rect.setRight(parent->width() - 1 - margin);
    rect.setRight(rect.right() - ScrollBarInset(parent));
    return rect.translated(0, -10);
}

void MsgRevertDlg::mousePressEvent(QMouseEvent* event)
{
    ListOverlayDlg::mousePressEvent(event);
    // Handled here: the press must not reach the list underneath.
    event->accept();
    emit sig_Clicked(target_);
}

void MsgRevertDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing); // the high-quality hint is the same in Qt 5.15
    QPainterPath path;
    path.addRoundedRect(r, 15, 15);
    painter.fillPath(path, AccentColor);
    painter.restore();

    const QRect textBox(r.left() + DpiScaled(15), r.top(), DpiScaled(110), r.height());
    DrawTextInRect(&painter, textBox, Qt::AlignLeft | Qt::AlignVCenter, tr("Return to reply"), 10, true,
                   Qt::white, false, false);
    painter.drawPixmap(textBox.right() + 1 + DpiScaled(5), r.top() + DpiScaled(5), arrow_);
}
