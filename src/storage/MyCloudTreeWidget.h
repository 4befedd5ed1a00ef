#pragma once

#include "api/records/file_records.h"

#include <QMap>
#include <QModelIndex>
#include <QPixmap>
#include <QTreeWidget>

class MyCloudTreeWidgetItem;

// The drive picker's list: the current folder's entries as a flat list of
// rows. Draws its own loading and empty pictures, tells when scrolling has
// rested (which rows show) and when the end is reached, turns Backspace into
// "go up" and Return into a double click. Rows are dragged out as item data;
// the drop target asks the picker for the selection.
class MyCloudTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    enum DisplayState { ListState = 0, LoadingState = 1, EmptyState = 2 };

    explicit MyCloudTreeWidget(QWidget* parent = nullptr);

    void AddFile(const file_info& file);
    void Clear();
    // True for a record already listed, and for one without an id.
    bool Contains(const file_info& file) const;
    void StartScrollTimer();
    bool IsScrollTimerRunning() const { return scrollTimerId != 0; }
    // The row's record; null past the end.
    const file_info* FileAt(int row) const;

    int displayState = LoadingState;

signals:
    void sig_scrollStop(QModelIndex first, QModelIndex last);
    void sig_scrollEnd();
    void sig_backSpaceKey();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    int scrollTimerId = 0;
    QPixmap loadingPixmap;
    QPixmap emptyPixmap;
    QMap<QString, MyCloudTreeWidgetItem*> itemsById;
};
