#pragma once

#include <QListWidget>

// Base of the program's scrolling lists. About half a second after the list
// is scrolled or resized it reports the rows at the top and the bottom of
// its viewport and whether it stands at its top or its end, so that owners
// load pictures for the visible rows only and fetch their next page.
//
// A burst of scrolling does not postpone the report: the timer armed by the
// first step is never restarted, so a list dragged for a while reports about
// twice a second, and the final position always within 500 ms.
class ScrollListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ScrollListWidget(QWidget* parent = nullptr);

    // Owners call it after filling the list, so the rows visible after
    // loading are reported without any scrolling.
    void StartVisibleRowsTimer();
    // The running visible-rows timer; 0 when none runs.
    int PendingTimerId() const { return pendingTimer_; }

    static constexpr int kVisibleRowsDelayMs = 500;

signals:
    // Either index may be invalid: an invalid last reaches through the last row.
    void sig_scrollStop(const QModelIndex& first, const QModelIndex& last);
    void sig_scrollTop();
    void sig_scrollEnd();

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void EvaluateVisibleRows();

    int pendingTimer_ = 0;
};
