#pragma once

#include <QList>
#include <QListView>
#include <QPixmap>
#include <QPoint>
#include <QUrl>

class RoomListModel;
class RoomListItemDelegate;

// The list of chat rooms in the room list window. It owns its model and row
// painter, paints the empty and loading states, opens a colleague's profile
// from the picture of a one-to-one room, and reports right clicks, files
// dropped on a room and the rows left visible once scrolling has stopped.
class RoomListView : public QListView
{
    Q_OBJECT
public:
    explicit RoomListView(QWidget* parent = nullptr);

    RoomListModel* Model() const { return model_; }
    RoomListItemDelegate* Delegate() const { return delegate_; }
    // Stops the visible-range timer and reports the rows at the top and the
    // bottom of the viewport.
    void EmitVisibleRange();
    QModelIndexList SelectedIndexes() const { return selectedIndexes(); }
    bool VisibleRangeTimerRunning() const { return rangeTimer_ != 0; }
    // The row painter reads its settings once for the whole layout.
    void doItemsLayout() override;

    bool loading = false; // the room list is being fetched: "Loading..." when empty

signals:
    void sig_RButtonClicked(QPoint globalPt, QModelIndex mIndex);
    void sig_ScrollVisibleUser(QModelIndex firstIndex, QModelIndex lastIndex);
    void sig_DropFile(qint64 room, QList<QUrl>& urls);

protected:
    // Row heights follow the rows' teams and states, which a sort or an
    // update moves or changes: a data change lays the rows out again.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void RestartRangeTimer();
    // The row's avatar under the point takes clicks (a profile opens there).
    bool OnClickableAvatar(const QPoint& point) const;

    RoomListModel* model_;
    RoomListItemDelegate* delegate_;
    QPixmap emptyPicture_;
    QPoint pressPos_;
    int rangeTimer_ = 0;
};
