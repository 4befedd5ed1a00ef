/*
 * Base of the colour pop-ups: it makes the swatch buttons, reports the colour clicked and closes
 * itself. A subclass adds swatches with AddSwatch while building its form, then calls FinishSetup
 * once. Each button carries its colour as a property, which the shared click slot reads back from
 * the sender, so no table links buttons to colours.
 */
#include "widgets/SwatchPickWidget.h"

#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/PickerPopups.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QEvent>
#include <QPainter>

namespace {

QPixmap swatchImage(const QColor& colour)
{
    const int side = DpiScaled(17);
    QPixmap image(side, side);
    // A new pixmap's content is undefined, and the circle does not cover the corners.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(colour);
    painter.setBrush(colour);
    const int inset = DpiScaled(1);
    // With a side of 17 and an inset of 1 the circle is 15 px across, which leaves room for its
    // smoothed edge.
    painter.drawEllipse(QRect(inset, inset, side - 2 * inset, side - 2 * inset));
    return image;
}

} // namespace

SwatchPickWidget::SwatchPickWidget(QWidget* parent) : QWidget(parent) { }

QSkinButton* SwatchPickWidget::AddSwatch(QWidget* parent, const QString& name, int size, const QColor& colour)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(name);
    button->setFixedSize(size, size);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->SetSkinPixmap(swatchImage(colour), true);
    button->setProperty("color", colour);
    connect(button, &QAbstractButton::clicked, this, &SwatchPickWidget::OnButtonClicked);
    swatches_.append(button);
    return button;
}

void SwatchPickWidget::FinishSetup()
{
    // Qt::Tool makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    connect(AddKeyAction(this, QKeySequence(Qt::Key_Escape)), &QAction::triggered, this, &QWidget::close);
    ScaleWidgetTreeForDpi(this);
}

void SwatchPickWidget::OnButtonClicked()
{
    // Null when the slot is called directly rather than by a button's signal; nothing is emitted
    // or closed then.
    auto* button = qobject_cast<QSkinButton*>(sender());
    if (!button)
        return;
    emit sig_ApplyColor(button->property("color").value<QColor>());
    close();
}

bool SwatchPickWidget::event(QEvent* event)
{
    // The event still goes on to QWidget after the close.
    if (event->type() == QEvent::WindowDeactivate)
        close();
    return QWidget::event(event);
}

void SwatchPickWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(LineColor, 1));
    // A 1-px outline reaches one pixel past the rectangle's width and height, so without the -1
    // the right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Ended before the base handler, so that no painter is still active on the widget there.
    painter.end();
    QWidget::paintEvent(event);
}

void SwatchPickWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once active, a click elsewhere deactivates and so closes it.
    if (!activated_) {
        activated_ = true;
        activateWindow();
    }
}
