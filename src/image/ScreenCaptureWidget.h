#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

// A full-screen overlay over a still picture of the screen: the user drags
// a rectangle, and the part of the picture under it is handed on. Escape or
// a right click ends it without a capture.
class ScreenCaptureWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenCaptureWidget(QWidget* parent = nullptr);

    // The screen picture the selection is cut from (tests set their own).
    void SetScreenPixmap(const QPixmap& pixmap);
    QPixmap ScreenPixmap() const { return screen_; }
    QRect Selection() const { return selection_; }

signals:
    void sig_Capture(const QPixmap& pixmap);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void GrabScreen();

    QPixmap screen_;
    QPoint origin_;
    QRect selection_;
    bool dragging_ = false;
};
