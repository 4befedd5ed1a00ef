#include "image/ScreenCaptureWidget.h"

#include "common/TraceLog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
// The pixels between two pointer positions, the second one not included.
QRect spanned(const QPoint& from, const QPoint& to)
{
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y())).normalized();
}
} // namespace

ScreenCaptureWidget::ScreenCaptureWidget(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::CrossCursor);
    setMouseTracking(false);
}

void ScreenCaptureWidget::SetScreenPixmap(const QPixmap& pixmap)
{
    screen_ = pixmap;
    selection_ = QRect();
    update();
}

void ScreenCaptureWidget::GrabScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    setGeometry(screen->geometry());
    SetScreenPixmap(screen->grabWindow(0));
}

void ScreenCaptureWidget::showEvent(QShowEvent* event)
{
    // A picture set beforehand (or an earlier show's) is kept.
    if (screen_.isNull())
        GrabScreen();
    QWidget::showEvent(event);
}

void ScreenCaptureWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!screen_.isNull())
        p.drawPixmap(0, 0, screen_);
    // Dimmed outside the selection.
    QRegion dim(rect());
    if (selection_.isValid())
        dim -= QRegion(selection_);
    p.setClipRegion(dim);
    p.fillRect(rect(), QColor(0, 0, 0, 100));
    p.setClipping(false);
    if (selection_.isValid()) {
        p.setPen(QPen(QColor(0x2a, 0x8c, 0xe8), 1));
        p.drawRect(selection_.adjusted(0, 0, -1, -1));
    }
}

void ScreenCaptureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        close();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    origin_ = event->pos();
    selection_ = QRect(origin_, QSize(1, 1));
    update();
}

void ScreenCaptureWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    selection_ = spanned(origin_, event->pos());
    update();
}

void ScreenCaptureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    selection_ = spanned(origin_, event->pos()).intersected(screen_.rect());
    if (selection_.width() < 2 || selection_.height() < 2) {
        selection_ = QRect();
        update();
        return;
    }
    const QPixmap part = screen_.copy(selection_);
    WriteTraceLog(2, QStringLiteral("ScreenCaptureWidget::mouseReleaseEvent"), "[%dx%d]", part.width(),
                  part.height());
    close();
    emit sig_Capture(part);
}

void ScreenCaptureWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
