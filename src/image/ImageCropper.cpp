/*
 * Shows a picture fitted into the widget and lets the user drag a frame over it, all in widget
 * coordinates. A press stores the frame and the position, and each move computes the new frame
 * from those two, not from the previous move. HitTest decides between moving and resizing and also
 * picks the hover cursor. PictureRect ties painting to cutting: both use it, so the cut matches
 * what is seen. Only CroppedImage converts to the picture's own pixels.
 */
#include "image/ImageCropper.h"

#include "common/SkinImages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Both bounds are exclusive: for an edge at 100, values above 90 and below 110 count.
bool near(double value, int edge)
{
    return value > edge - ImageCropper::kHandle && value < edge + ImageCropper::kHandle;
}

} // namespace

ImageCropper::ImageCropper(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(350, 350);
    // Tracking delivers moves without a pressed button, which the hover cursors need.
    setMouseTracking(true);
    background_ = ResourcePixmap(QStringLiteral("crop_bg.png"));
}

void ImageCropper::SetImage(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

QRect ImageCropper::PictureRect() const
{
    if (picture_.isNull())
        return QRect();
    // Small pictures are enlarged too. A 400 x 200 picture in a 600 x 400 widget becomes 600 x 300
    // at y 50; when the height is the one that fills the widget, the gap is split left and right
    // instead.
    const QSize s = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    if (s.height() == height())
        return QRect(QPoint((width() - s.width()) / 2, 0), s);
    return QRect(QPoint(0, (height() - s.height()) / 2), s);
}

int ImageCropper::HitTest(const QRect& frame, const QPointF& pos)
{
    const bool left = near(pos.x(), frame.left());
    const bool right = near(pos.x(), frame.right());
    const bool top = near(pos.y(), frame.top());
    const bool bottom = near(pos.y(), frame.bottom());
    // Corners come before the contains test, so positions slightly outside the frame still count
    // as a corner.
    if (left && top)
        return TopLeft;
    if (left && bottom)
        return BottomLeft;
    if (right && top)
        return TopRight;
    if (right && bottom)
        return BottomRight;
    if (!frame.contains(pos.toPoint()))
        return Outside;
    // The band along a side, away from the corners, counts as outside: a side can be neither
    // dragged nor used to move the frame.
    if (left || right || top || bottom)
        return Outside;
    return Inside;
}

// Both edges at the corner shift by the same amount, the further outward of the two mouse
// distances, so a square stays square. TopLeft with dx -20 and dy -5 shifts both by -20, and 170
// becomes 190. TopRight with dx 30 and dy -10 compares -30 with -10 and moves the top up and the
// right out by 30.
QRect ImageCropper::ResizeFrame(const QRect& frame, int handle, int dx, int dy)
{
    QRect r = frame;
    switch (handle) {
    case TopLeft: {
        const int d = std::min(dx, dy);
        r.setTop(r.top() + d);
        r.setLeft(r.left() + d);
        break;
    }
    case TopRight:
        if (-dx < dy) {
            r.setTop(r.top() - dx);
            r.setRight(r.right() + dx);
        } else {
            r.setTop(r.top() + dy);
            r.setRight(r.right() - dy);
        }
        break;
    case BottomLeft:
        if (dx < -dy) {
            r.setBottom(r.bottom() - dx);
            r.setLeft(r.left() + dx);
        } else {
            r.setBottom(r.bottom() + dy);
            r.setLeft(r.left() - dy);
        }
        break;
    case BottomRight: {
        const int d = std::max(dx, dy);
        r.setBottom(r.bottom() + d);
        r.setRight(r.right() + d);
        break;
    }
    default:
        return QRect();
    }
    if (r.left() >= r.right() || r.top() >= r.bottom() || r.width() < kMinimumFrame
        || r.height() < kMinimumFrame)
        return QRect();
    return r;
}

void ImageCropper::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && cropFrame_.contains(event->pos())) {
        frameAtPress_ = cropFrame_;
        pressPos_ = event->localPos();
        handle_ = HitTest(frameAtPress_, pressPos_);
        if (handle_ == Inside) {
            moving_ = true;
            setCursor(Qt::ClosedHandCursor);
        } else if (handle_ >= TopLeft) {
            resizing_ = true;
        }
    }
    update();
}

void ImageCropper::mouseReleaseEvent(QMouseEvent*)
{
    moving_ = false;
    resizing_ = false;
}

void ImageCropper::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->localPos();
    // Qt keeps sending moves to the pressed widget when the mouse leaves it; leaving ends the
    // drag, and coming back needs a new press.
    if (!rect().contains(pos.toPoint())) {
        moving_ = false;
        resizing_ = false;
        return;
    }
    const int dx = int(pos.x() - pressPos_.x());
    const int dy = int(pos.y() - pressPos_.y());
    if (moving_) {
        // The frame may stick out of the widget, but the grabbed point stays under the mouse, so
        // part of it remains visible.
        cropFrame_.moveTopLeft(frameAtPress_.topLeft() + QPoint(dx, dy));
        update();
        return;
    }
    if (resizing_) {
        const QRect candidate = ResizeFrame(frameAtPress_, handle_, dx, dy);
        // A refused size leaves the last accepted frame; as the sums start from the press,
        // dragging back outward resumes smoothly.
        if (!candidate.isEmpty()) {
            cropFrame_ = candidate;
            update();
        }
        return;
    }
    switch (HitTest(cropFrame_, pos)) {
    case Inside:
        setCursor(Qt::OpenHandCursor);
        break;
    case TopLeft:
    case BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case TopRight:
    case BottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void ImageCropper::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!background_.isNull())
        painter.drawTiledPixmap(rect(), background_);
    const QRect target = PictureRect();
    if (!target.isNull())
        painter.drawPixmap(target.topLeft(),
                           picture_.scaled(target.size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    QPainterPath outside;
    outside.addRect(rect());
    QPainterPath inside;
    inside.addRect(cropFrame_);
    // The frame is cut out of the path, so the half-transparent black leaves the picture inside it
    // at full brightness.
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 127));
    QPen pen(QColor(0, 168, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cropFrame_);
}

void ImageCropper::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (centreOnShow_) {
        const QRect r = rect();
        // In a 640 x 400 widget the default frame of 170 goes to x 319 - 85 = 234 and y 199 - 85 =
        // 114.
        cropFrame_.moveTo((r.left() + r.right()) / 2 - cropFrame_.width() / 2,
                          (r.top() + r.bottom()) / 2 - cropFrame_.height() / 2);
    }
}

void ImageCropper::KeepFrameInside()
{
    const QRect r = rect();
    QPoint centre = cropFrame_.center();
    // Only the right and bottom edges move when a widget shrinks. If the width drops to 400, a
    // centre at x 450 goes to 399, which keeps about half of the frame in view.
    if (r.right() < centre.x())
        centre.setX(r.right());
    if (r.bottom() < centre.y())
        centre.setY(r.bottom());
    cropFrame_.moveCenter(centre);
    update();
}

QPixmap ImageCropper::CroppedImage() const
{
    const QRect shown = PictureRect();
    if (shown.isNull() || shown.width() <= 0 || shown.height() <= 0)
        return QPixmap();
    // A 1200 x 600 picture shown as 600 x 300 at y 50 has factors of 2: the frame (100, 100, 170,
    // 170) takes 340 x 340 pixels from (200, 100). Clipping afterwards can make the cut smaller
    // and no longer square.
    const float fx = float(picture_.width()) / float(shown.width());
    const float fy = float(picture_.height()) / float(shown.height());
    const int x1 = int((cropFrame_.left() - shown.left()) * fx);
    const int y1 = int((cropFrame_.top() - shown.top()) * fy);
    const QRect area(x1, y1, int(cropFrame_.width() * fx), int(cropFrame_.height() * fy));
    // Over the checker outside the picture there are no pixels to take.
    const QRect clipped = area.intersected(picture_.rect());
    if (clipped.isEmpty())
        return QPixmap();
    return picture_.copy(clipped);
}
