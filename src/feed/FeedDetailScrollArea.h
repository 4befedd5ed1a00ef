#pragma once

#include <QRect>
#include <QScrollArea>

// The scroll area of the detail views: it tells its owner when its vertical
// scroll bar comes or goes (the contents' width changes) and which part of
// its contents is in view after every scroll or resize.
class FeedDetailScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit FeedDetailScrollArea(QWidget* parent = nullptr);

    // The part of the contents in view, in the contents' coordinates.
    QRect VisibleContentsRect() const;

signals:
    void sig_ScrollShowHide();
    void sig_ScrollVisibleRect(const QRect& rect);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
};
