#pragma once

#include "widgets/ResizeLayoutGuard.h"
#include <QListView>
#include <QPixmap>

class StorageFileListHeaderView;

// The storage window's files as rows of four columns or as a grid of
// thumbnail tiles, with a picture and a message in place of the list while
// no place is chosen, while a listing loads and when it is empty. It says
// when scrolling rested (and whether at the top or the end) and computes
// the pages its owner asks the service for.
class StorageFileListView : public QListView
{
    Q_OBJECT
public:
    // What the view shows in place of the list.
    enum DisplayState { NoPlace = 0, Loading = 1, Empty = 2, Files = 3 };

    explicit StorageFileListView(QWidget* parent = nullptr);

    virtual void SetViewMode(QListView::ViewMode mode);
    void StartScrollTimer();
    // The next page when the user reaches the end: count 0 when everything
    // is loaded; outputs unchanged without a model.
    void NextPageRange(int maximum, qint64& offset, int& count) const;
    // The page that fills the list up to the end of the visible range.
    void FillVisibleRange(int maximum, qint64& offset, int& count) const;
    // The rows whose pictures the model should prepare: one row of cells
    // above the first visible one to one row below the last.
    void VisibleRange(int& first, int& count) const;
    int ColumnsPerRow() const;
    QString SearchKeyword() const { return searchKeyword; }
    // The message drawn for the empty state, by the model's place.
    QString EmptyText() const;

    // The delegate's placeholders.
    const QPixmap& AllViewImagePixmap() const { return allViewImage_; }
    const QPixmap& NoImagePixmap() const { return noImage_; }
    const QPixmap& SmallNoImagePixmap() const { return smallNoImage_; }
    const QPixmap& NoFilePixmap() const { return noFile_; }
    const QPixmap& SmallNoFilePixmap() const { return smallNoFile_; }

    int displayState = NoPlace;
    StorageFileListHeaderView* headerView = nullptr;
    QString searchKeyword;
    // Shown in place of the empty text when the listing failed.
    QString failureText;

signals:
    void sig_scrollStop();
    void sig_scrollTop();
    void sig_scrollEnd();
    void sig_OnViewModeChanged();
    void sig_OnItemContextMenuEvent(QPoint globalPos);
    void sig_OnKeyPressEnter(QModelIndex index);

protected:
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    int RowsPerScreen() const;
    QModelIndex ProbeIndex() const;
    // Shortens count so that offset + count ends on a full row of cells.
    void EndOnFullRow(qint64 offset, int& count) const;

    bool initialised_ = false;
    int scrollTimer_ = 0;
    QPixmap loading_;
    QPixmap folderNone_;
    QPixmap allViewImage_;
    QPixmap noImage_;
    QPixmap smallNoImage_;
    QPixmap noFile_;
    QPixmap smallNoFile_;
    ResizeLayoutGuard resizeLayout_;
};
