#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

// Cuts a rectangle out of the screen. Made, it photographs the whole
// desktop (every screen) and covers it with a frameless window showing that
// photograph dimmed; the user drags a rectangle with the left button, and on
// release its part of the photograph is handed on and the window closes.
// Escape closes it without a picture. Where the desktop cannot be grabbed
// (Wayland, or a grab that comes back empty) it shows no overlay: showing
// it tells the user so and closes it, with no picture.
class ScreenCaptureWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenCaptureWidget(QWidget* parent = nullptr);

    // False when the desktop could not be photographed.
    bool HasDesktop() const { return hasDesktop_; }
    QRect Selection() const { return selection; }

    void setVisible(bool visible) override;

signals:
    void sig_CaptureImage(QPixmap captureImage);

protected:
    bool event(QEvent* event) override;

private:
    void Capture();
    void Paint();

    bool pressed = false;
    bool dimmed = true;
    bool selecting = false;
    QPoint pressPos;
    QPoint currentPos;
    QRect selection;
    bool hasDesktop_ = false;
};
