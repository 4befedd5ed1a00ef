#pragma once

#include "widgets/ResizeLayoutGuard.h"
#include <QListWidget>
#include <QPixmap>

class FeedInformListItem;
class QAction;

// The feed notifications of the notification panel, one painted row each:
// the acting user's picture, the sentence of what happened, the text, the
// group and the time, grey until read. It never talks to the service: its
// owner fills it, marks and deletes rows, and answers its signals (the rows
// that came into view, the end of the list reached, the two delete
// commands of its context menu).
class FeedInformList : public QListWidget
{
    Q_OBJECT
public:
    explicit FeedInformList(QWidget* parent = nullptr);

    void InsertItem(int row, FeedInformListItem* item);
    FeedInformListItem* FindItem(qint64 noti) const;
    QModelIndex IndexOfItem(FeedInformListItem* item) const;
    void RemoveItem(FeedInformListItem* item);
    void SetEmptyState(bool empty);
    bool EmptyState() const { return emptyState_; }
    void StartVisibleRowsTimer();
    bool VisibleRowsTimerRunning() const { return timerId_ != 0; }
    QAction* DeleteReadAction() const { return deleteReadAction_; }
    QAction* DeleteAllAction() const { return deleteAllAction_; }

signals:
    void sig_ScrollVisibleUser(QModelIndex topIndex, QModelIndex bottomIndex);
    void sig_VerticalScrollEnd();
    void sig_MenuDeleteRead();
    void sig_MenuDeleteAll();

public slots:
    void OnShowContextMenu(const QPoint& point);
    void OnMenuDeleteRead();
    void OnMenuDeleteAll();
    void OnLanguageChanged();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int timerId_ = 0;
    QAction* deleteReadAction_ = nullptr;
    QAction* deleteAllAction_ = nullptr;
    QPixmap emptyPicture_;
    bool emptyState_ = false;
    ResizeLayoutGuard resizeLayout_;
};
