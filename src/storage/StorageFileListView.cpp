/*
 * Shows the files as rows or tiles, or paints a picture and message instead, as displayState says.
 * Scrolling and resizing both start one timer; when it fires, the view signals the stop and, if
 * there is anything to scroll, whether it stands at the top or the end. The range methods turn the
 * grid size, the viewport and the model's nextOffset and totalCount into the next rows to load or
 * prepare. They depend on the grid that SetViewMode sets: until then one column and one row are
 * assumed.
 */
#include "storage/StorageFileListView.h"

#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "storage/StorageFileListHeaderView.h"
#include "storage/StorageFileListItemDelegate.h"
#include "storage/StorageFileModel.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int kScrollRestMs = 500;
constexpr int kTileSide = 190;
constexpr int kRowHeight = 60;
const QColor kStateTextColour(176, 176, 176);

// The picture fits inside the square and keeps its shape: 200 x 100 with side 40 becomes 40 x 20.
// A null pixmap is passed through, as Qt warns when asked to scale one.
QPixmap scaledSquare(const QPixmap& pixmap, int side)
{
    return pixmap.isNull() ? pixmap
                           : pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

StorageFileListView::StorageFileListView(QWidget* parent) : QListView(parent)
{
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setItemDelegate(new StorageFileListItemDelegate(this));
    loading_ = ResourcePixmap(QStringLiteral("loading.png"));
    folderNone_ = ResourcePixmap(QStringLiteral("img_folder_none.png"));
    allViewImage_ = ResourcePixmap(QStringLiteral("AllViewImageIcon.png"));
    noImage_ = ResourcePixmap(QStringLiteral("img_none.png"));
    smallNoImage_ = scaledSquare(noImage_, DpiScaled(35));
    noFile_ = ResourcePixmap(QStringLiteral("file_none.png"));
    smallNoFile_ = scaledSquare(noFile_, DpiScaled(40));
}

void StorageFileListView::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        setAttribute(Qt::WA_StaticContents);
        viewport()->setAttribute(Qt::WA_StaticContents);
        // A tile's width; half its height, the rest scrolled to, so that the
        // list gives way on a short screen before the rows around it do.
        setMinimumSize(DpiScaled(kTileSide) + 70, DpiScaled(kTileSide) / 2);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setAttribute(Qt::WA_MouseTracking);
        initialised_ = true;
    }
    QListView::showEvent(event);
}

QModelIndex StorageFileListView::ProbeIndex() const
{
    // The point lies a third of the way down the first cell, so a row almost scrolled out does not
    // count as the top one. With 60 pixel rows the probe is at y = 20: a row with 15 pixels left
    // is skipped for the next one.
    const QSize grid = gridSize();
    return indexAt(QPoint(grid.width() / 2, grid.height() / 3));
}

void StorageFileListView::SetViewMode(QListView::ViewMode mode)
{
    // Painting waits until grid, margins and scroll position all fit the new mode. The top item is
    // taken before the change, because the probe point depends on the old grid.
    setUpdatesEnabled(false);
    const QModelIndex top = ProbeIndex();
    setViewMode(mode);
    if (mode == QListView::IconMode) {
        if (headerView)
            headerView->hide();
        setStyleSheet(QStringLiteral("QListView { background-color: #F8F8F8;}"));
        setGridSize(QSize(DpiScaled(kTileSide), DpiScaled(kTileSide)));
        setViewportMargins(10, 0, 10, 0);
    } else {
        if (headerView)
            headerView->show();
        setStyleSheet(QStringLiteral("QListView { background-color: white;}"));
        setGridSize(QSize(1, DpiScaled(kRowHeight)));
        setViewportMargins(0, 0, 0, 0);
    }
    if (top.isValid()) {
        // The layout of the new mode is made before the row can be found in it.
        doItemsLayout();
        scrollTo(top, QAbstractItemView::PositionAtTop);
    }
    setUpdatesEnabled(true);
    emit sig_OnViewModeChanged();
}

void StorageFileListView::StartScrollTimer()
{
    // A running timer is not restarted, so it fires 500 ms after the first movement, not the last.
    // During one long scroll the signals therefore come about every half second.
    if (scrollTimer_ == 0)
        scrollTimer_ = startTimer(kScrollRestMs, Qt::CoarseTimer);
}

void StorageFileListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    if (headerView) {
        headerView->setMaximumSectionSize(width() / 2);
        headerView->doItemsLayout();
    }
    resizeLayout_.LayOut(this);
    StartScrollTimer();
}

void StorageFileListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    StartScrollTimer();
}

void StorageFileListView::timerEvent(QTimerEvent* event)
{
    if (scrollTimer_ != 0 && event->timerId() == scrollTimer_) {
        // Stopped and zeroed before the signals, so that a slot which scrolls the list can start
        // the timer anew.
        killTimer(scrollTimer_);
        scrollTimer_ = 0;
        emit sig_scrollStop();
        const QScrollBar* bar = verticalScrollBar();
        // A maximum of 0 means that everything fits; neither top nor end is reported then.
        if (bar->maximum() != 0) {
            if (bar->value() == 0)
                emit sig_scrollTop();
            else if (bar->value() == bar->maximum())
                emit sig_scrollEnd();
        }
    }
    QListView::timerEvent(event);
}

void StorageFileListView::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().isNull() && event->pixelDelta().isNull()) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Tiles are tall: the wheel moves them five times slower than rows.
    const int divisor = viewMode() == QListView::IconMode ? 10 : 2;
    // A wheel step of 120 becomes 12 for tiles and 60 for rows. Halves round away from zero, so 5
    // / 10 still moves by 1, while 4 / 10 gives 0.
    auto divided = [divisor](const QPoint& p) {
        return QPoint(int(std::lround(double(p.x()) / divisor)), int(std::lround(double(p.y()) / divisor)));
    };
    QWheelEvent slowed(event->position(), event->globalPosition(), divided(event->pixelDelta()),
                       divided(event->angleDelta()), event->buttons(), event->modifiers(), event->phase(),
                       event->inverted(), event->source());
    QAbstractScrollArea::wheelEvent(&slowed);
    // The base class accepted or ignored the copy; the original needs the same answer, since Qt
    // uses it to decide whether the parent gets the event.
    event->setAccepted(slowed.isAccepted());
}

void StorageFileListView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && selectionModel()) {
        const QModelIndexList rows = selectionModel()->selectedRows(0);
        if (rows.size() == 1) {
            emit sig_OnKeyPressEnter(rows.first());
            return;
        }
    }
    QAbstractItemView::keyPressEvent(event);
}

void StorageFileListView::contextMenuEvent(QContextMenuEvent* event)
{
    if (indexAt(event->pos()).isValid())
        emit sig_OnItemContextMenuEvent(event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void StorageFileListView::dragEnterEvent(QDragEnterEvent* event)
{
    // Files leave the list as copies; nothing is moved within or into it.
    if (event->dropAction() == Qt::CopyAction)
        QAbstractItemView::dragEnterEvent(event);
}

void StorageFileListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->dropAction() == Qt::CopyAction)
        QListView::dragMoveEvent(event);
}

void StorageFileListView::startDrag(Qt::DropActions supportedActions)
{
    QListView::startDrag(supportedActions);
}

QString StorageFileListView::EmptyText() const
{
    const auto* files = qobject_cast<const StorageFileModel*>(model());
    if (files && files->feedGroupId != 0)
        return tr("There are no files on this group feed.");
    if (files && files->roomId != 0)
        return tr("There are no files on this chatting room.");
    return tr("No results were found.");
}

void StorageFileListView::paintEvent(QPaintEvent* event)
{
    // Any other state shows the list. For these three the base class is not called, so rows still
    // in the model are not drawn.
    if (displayState != NoPlace && displayState != Loading && displayState != Empty) {
        QListView::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    const QRect frame = rect();
    if (displayState == NoPlace) {
        DrawTextInRect(&painter, frame, Qt::AlignCenter | Qt::TextWrapAnywhere,
                       tr("Select a Feedgroup or Chatting room."), 9, true, kStateTextColour, true, false);
        return;
    }
    const QPixmap& picture = displayState == Loading ? loading_ : folderNone_;
    const int lift = DpiScaled(displayState == Loading ? 30 : 60);
    // The lift leaves room for the text below. For a 400 pixel high view and a 100 pixel picture
    // at scale 1, the empty state gives 199 - 50 - 60 = 89, and the text starts at 209.
    const int top = frame.center().y() - picture.height() / 2 - lift;
    const int left = frame.center().x() - picture.width() / 2;
    painter.drawPixmap(left, top, picture);
    if (displayState == Empty) {
        const QRect below(frame.left(), top + picture.height() + DpiScaled(20), frame.width(),
                          frame.bottom() - (top + picture.height() + DpiScaled(20)));
        const QString text = failureText.isEmpty() ? EmptyText() : failureText;
        DrawTextInRect(&painter, below, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, text, 9, true,
                       kStateTextColour, true, false);
    }
}

int StorageFileListView::ColumnsPerRow() const
{
    const int grid = gridSize().width();
    if (grid <= 0 || viewMode() != QListView::IconMode)
        return 1;
    // At scale 1 a row needs 7 pixels beyond its tiles: a viewport of 767 gives 760 / 190 = 4
    // columns, one of 766 gives 3.
    return qMax(1, (viewport()->width() - DpiScaled(6) - 1) / grid);
}

int StorageFileListView::RowsPerScreen() const
{
    const int grid = gridSize().height();
    return grid <= 0 ? 1 : viewport()->height() / grid + 1;
}

void StorageFileListView::EndOnFullRow(qint64 offset, int& count) const
{
    // For example, offset 10 and count 20 with 4 columns: 30 % 4 = 2, so count becomes 18 and the
    // page ends at 28.
    count -= int((offset + count) % ColumnsPerRow());
}

void StorageFileListView::NextPageRange(int maximum, qint64& offset, int& count) const
{
    const auto* files = qobject_cast<const StorageFileModel*>(model());
    if (!files)
        return;
    // A nextOffset of 0 means that nothing was loaded yet. The total is 0 then too, and without
    // the first test an untouched list would pass for a complete one.
    if (files->nextOffset != 0 && files->totalCount <= files->nextOffset) {
        count = 0;
        return;
    }
    offset = files->nextOffset;
    // Two screens of cells, within the maximum. With 4 rows of 4 columns, a maximum of 30 and
    // offset 40, 32 is cut to 30 and then to 28, to end at 68.
    count = qMin(RowsPerScreen() * ColumnsPerRow() * 2, maximum);
    EndOnFullRow(offset, count);
}

void StorageFileListView::FillVisibleRange(int maximum, qint64& offset, int& count) const
{
    const auto* files = qobject_cast<const StorageFileModel*>(model());
    if (!files)
        return;
    if (files->nextOffset != 0 && files->totalCount <= files->nextOffset) {
        count = 0;
        return;
    }
    int first = 0;
    int n = 0;
    // Nothing is written when no item lies under the probe, so both values must start at 0.
    VisibleRange(first, n);
    offset = files->nextOffset;
    count = qMin(first + n - files->nextOffset, maximum);
    EndOnFullRow(offset, count);
}

void StorageFileListView::VisibleRange(int& first, int& count) const
{
    const QModelIndex probe = ProbeIndex();
    if (!probe.isValid() || !model())
        return;
    const int r = probe.row();
    const int c = ColumnsPerRow();
    const int v = RowsPerScreen();
    // Not limited to the loaded rows, which is how FillVisibleRange learns that cells on screen
    // lack files. With the probe at row 8, 4 columns and 4 rows, last is 27, first 4 and count 23;
    // with nextOffset 16 that leaves 11 files to ask for, 8 after rounding to full rows.
    const int last = qMax(0, r + c * (v + 1) - 1);
    first = qMin(qMax(0, r - c), model()->rowCount() - 1);
    count = last - first;
}
