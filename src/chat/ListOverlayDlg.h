#pragma once

#include <QDialog>
#include <QRect>

class QPropertyAnimation;

// A frameless child bar at the bottom of a message list (the jump-back
// strip, the new-message notice). It watches its parent's resizes and keeps
// to the place its subclass computes; it rises into place when asked. While
// it is shown, the list keeps its rows clear of it.
class ListOverlayDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ListOverlayDlg(QWidget* parent);

    // Takes its place in the parent now, as a resize of the parent would.
    void PlaceInParent();
    // The height it takes at the bottom of its parent while shown: from its
    // place's top to the parent's bottom edge, and a small gap above it.
    int ReservedHeight() const;

    // What the right edge loses to the parent's visible vertical scroll bar:
    // the style's scroll-bar extent less 1, or 0 (no scroll area, bar hidden).
    static int ScrollBarInset(const QWidget* parent);
    // The rectangle collapsed to zero height at its bottom edge, where a
    // rising bar starts.
    static QRect CollapsedAtBottom(const QRect& target);
    // Runs the 700 ms InOutBack rise of the animation's "geometry" to target.
    static void StartRise(QPropertyAnimation* animation, const QRect& target);

protected:
    // Where the bar rests, in the parent's coordinates.
    virtual QRect PlacedGeometry() const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The parent's vertical scroll bar came or went: the bar keeps clear of
    // it, at the height it stands (or rises to).
    void FollowScrollBar();

    bool firstShow_ = true;
};
