#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QVector>

class QWidget;

// Places a top-level window of a kind that can be open several times on
// its first show: cascaded 25 px from the last window of its kind that was
// shown, moved or resized, else at its saved geometry, else centred on the
// primary screen; then pulled back onto a screen when a corner lies off
// every screen. The owner holds one as a member, built with itself and a
// rectangle that every window of its kind shares.
class DialogPositioner : public QObject
{
    Q_OBJECT
public:
    // The screens as the positioner sees them: the primary screen's
    // geometry and every screen's available area, primary first.
    struct Screens
    {
        QRect primary;
        QVector<QRect> available;
    };

    DialogPositioner(QWidget* window, QRect* sharedRect);
    ~DialogPositioner() override;

    // Saved geometry in the form of QWidget::saveGeometry; may be empty.
    void Position(const QByteArray& savedGeometry);

    // The geometry moved into the available area of the screen that holds
    // it (its centre, else the one it overlaps most, else the primary) when
    // one of its corners lies outside every available area.
    static QRect FitToScreens(const QRect& geometry, const Screens& screens);
    // The screens of the running display, or the test layout when one is set.
    static Screens CurrentScreens();
    // Tests stand in a layout of several screens; an empty layout (no
    // available area) goes back to the real screens.
    static void SetScreensForTest(const Screens& screens);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_ = nullptr;
    QRect* sharedRect_ = nullptr;
};
