#pragma once

#include <QRect>
#include <QScrollArea>

// The scroll area of the detail views. It scrolls with the keys while the
// focus is inside it, tells its owner half a second after a scroll or a
// resize which part of the contents is in view (pictures there are fetched
// then), and tells when its vertical scroll bar comes or goes.
//
// While its vertical policy is as needed, the contents are always as wide as
// they are beside the bar (a margin takes the bar's place while it is
// hidden): contents whose height follows their width measure the same with
// the bar and without it, so the bar it decides from that height is held by
// its policy and cannot flip back at the width it leaves.
class FeedDetailScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit FeedDetailScrollArea(QWidget* parent = nullptr);

    // Owners call it after changing the contents.
    void StartScrollTimer();
    // The part of the contents in view, in the contents' coordinates.
    QRect VisibleContentsRect() const;
    bool IsTimerPending() const { return timerId_ != 0; }

signals:
    void sig_ScrollShowHide();
    void sig_ScrollVisibleRect(const QRect& viewRC);

public slots:
    void OnPageUp();
    void OnPageDown();
    void OnHome();
    void OnEnd();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Emits sig_ScrollShowHide when the bar's visibility differs from the last seen.
    void CheckScrollBar();
    // The bar shown when the contents overflow the viewport, held by policy.
    void DecideScrollBar();
    int BarExtent() const;
    int ContentsHeight() const;

    int timerId_ = 0;
    bool scrollBarShown_ = false;
    Qt::ScrollBarPolicy ownBarPolicy_ = Qt::ScrollBarAsNeeded;
    bool deciding_ = false;
};
