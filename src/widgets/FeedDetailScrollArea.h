#pragma once

#include <QRect>
#include <QScrollArea>

// The scroll area of the detail views. It scrolls with the keys while the
// focus is inside it, tells its owner half a second after a scroll or a
// resize which part of the contents is in view (pictures there are fetched
// then), and tells when its vertical scroll bar comes or goes.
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Emits sig_ScrollShowHide when the bar's visibility differs from the last seen.
    void CheckScrollBar();

    int timerId_ = 0;
    bool scrollBarShown_ = false;
};
