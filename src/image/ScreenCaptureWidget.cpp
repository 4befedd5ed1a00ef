/*
 * Lets the user cut a rectangle out of a photograph of the desktop. The constructor grabs the
 * desktop and makes it the widget's own background, so selecting happens on a still picture and
 * cutting is a grab of the widget itself. event handles the drag from press to release, Paint
 * draws the frame, and Capture emits the cut and closes.
 */
#include "image/ScreenCaptureWidget.h"

#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "platform/ScreenGrab.h"
#include "widgets/MsgBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The rectangle with both points as corners, both inside, whichever way
// the drag went.
QRect spanned(const QPoint& a, const QPoint& b)
{
    // A drag from (50, 80) to (10, 20) gives corners (10, 20) and (50, 80), 41 by 61 pixels since
    // both ends count.
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                 QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

} // namespace

ScreenCaptureWidget::ScreenCaptureWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScreenCaptureWidget"));
    resize(741, 652);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QRect desktop;
    const QPixmap photo = platform::GrabDesktop(&desktop);
    hasDesktop_ = !photo.isNull();
    WriteTraceLog(2, QStringLiteral("ScreenCaptureWidget::ScreenCaptureWidget"), "[%d,%d %dx%d, %s]",
                  desktop.x(), desktop.y(), desktop.width(), desktop.height(),
                  hasDesktop_ ? "grabbed" : "no grab");
    // The widget keeps its plain look here; setVisible later refuses to show it.
    if (!hasDesktop_)
        return;
    QPalette palette;
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(photo));
    setPalette(palette);
    setAutoFillBackground(true);
    setGeometry(desktop);
    setCursor(Qt::CrossCursor);
}

// show() ends up here, so this one override covers the ways of showing the widget. Hiding is
// passed on even without a photograph.
void ScreenCaptureWidget::setVisible(bool visible)
{
    if (!visible || hasDesktop_) {
        QWidget::setVisible(visible);
        return;
    }
    // No overlay over a desktop that could not be photographed.
    const AppConfig* config = AppConfig::instance();
    MsgBox::Information(nullptr, config ? config->ApplicationName() : QString(),
                        tr("This desktop does not let programs capture the screen."));
    close();
}

bool ScreenCaptureWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            pressed = true;
            pressPos = static_cast<QMouseEvent*>(event)->pos();
        }
        return true;
    case QEvent::MouseMove:
        if (pressed) {
            currentPos = static_cast<QMouseEvent*>(event)->pos();
            selecting = true;
            // Also here: a window not painted yet still cuts what was dragged.
            selection = spanned(pressPos, currentPos);
            repaint();
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (pressed)
            Capture();
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Leaves without emitting sig_CaptureImage.
            close();
            return true;
        }
        break;
    case QEvent::Paint:
        Paint();
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

void ScreenCaptureWidget::Capture()
{
    unsetCursor();
    // Cleared before the grab, because grabbing renders the widget through Paint and the red frame
    // or the dimming would end up in the picture. The selection itself stays, as Paint changes it
    // only while selecting.
    pressed = dimmed = selecting = false;
    hide();
    const QRect r = selection.normalized();
    repaint();
    // A click without a drag takes the whole desktop.
    const QPixmap picture = r.isValid() ? grab(r) : grab();
    WriteTraceLog(2, QStringLiteral("ScreenCaptureWidget::Capture"), "[%dx%d]", picture.width(),
                  picture.height());
    // The overlay is already hidden, so it does not cover a window that a receiver opens.
    emit sig_CaptureImage(picture);
    close();
}

void ScreenCaptureWidget::Paint()
{
    QPainter painter(this);
    if (dimmed)
        painter.fillRect(rect(), QColor(0, 0, 0, 60));
    if (selecting) {
        painter.save();
        selection = spanned(pressPos, currentPos);
        painter.setPen(QPen(Qt::red, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(selection);
        painter.restore();
    }
}
