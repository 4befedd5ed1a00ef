#pragma once

#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QWidget>

// The crop dialog's canvas: the picture fitted over a checker tile, a square
// frame the user moves by its inside and resizes by its corners (never under
// 50 x 50), everything outside it darkened.
class ImageCropper : public QWidget
{
    Q_OBJECT
public:
    enum Hit { Outside = 0, Inside = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };
    static constexpr int kMinimumFrame = 50;
    static constexpr int kHandle = 10;

    explicit ImageCropper(QWidget* parent = nullptr);

    void SetImage(const QPixmap& picture);
    // The picture's pixels under the frame, at its own resolution.
    QPixmap CroppedImage() const;
    // After a resize: the frame's centre back onto the right or bottom edge.
    void KeepFrameInside();

    QRect CropFrame() const { return cropFrame_; }
    void SetCropFrame(const QRect& frame)
    {
        cropFrame_ = frame;
        update();
    }
    static int HitTest(const QRect& frame, const QPointF& pos);
    // The frame with one corner dragged along its diagonal; empty when it
    // would turn over or shrink under the minimum.
    static QRect ResizeFrame(const QRect& frame, int handle, int dx, int dy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Where the fitted picture lies in the widget.
    QRect PictureRect() const;

    QPointF pressPos_;
    int handle_ = Outside;
    QRect frameAtPress_;
    bool centreOnShow_ = true;
    bool moving_ = false;
    bool resizing_ = false;
    QPixmap picture_;
    QPixmap background_;
    QRect cropFrame_ { 0, 0, 170, 170 };
};
