/*
 * Answers painting, hit tests, scrolling and cursor moves from two arrays, the rows' heights and
 * their running tops. Changes in the model only mark heights as unmeasured or tops as stale and
 * start a zero timer; ResolveRows() does the measuring, either when that timer fires or earlier,
 * when a query needs the arrays. updateGeometries() then turns the contents' height into the
 * scroll range. Mouse events store their position before the base class emits clicked(), and the
 * click handler compares it with the delegate's rectangles to choose one signal. A second timer
 * reports the visible rows after scrolling and resizing.
 */
#include "feed/list/FeedListView.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "feed/list/FeedListItemDelegate.h"
#include "feed/list/FeedListModel.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/ToolTipHelpers.h"

#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimerEvent>
#include <QToolTip>

#include <algorithm>

FeedListView::FeedListView(QWidget* parent)
    : QAbstractItemView(parent),
      model_(new FeedListModel(this)),
      delegate_(new FeedListItemDelegate(this)),
      api_(new Zentroapi(this))
{
    // Connected before setModel() connects the view's own handlers, so that
    // removed rows have left the geometry before anything asks for a rectangle.
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &FeedListView::OnRowsRemoved);
    // Creates the selection model and calls reset(), so the row arrays must already be usable
    // here; their initial values, no heights and a single top of 0, describe an empty list.
    setModel(model_);
    setItemDelegate(delegate_);
    // Cards are taller than any line: the list scrolls by pixels.
    setVerticalScrollMode(ScrollPerPixel);
    emptyImage_ = ResourcePixmap(QStringLiteral("icon_empty_feed.png"));
    connect(this, &QAbstractItemView::clicked, this, &FeedListView::OnItemClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &FeedListView::OnItemDoubleClicked);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, LightFillColor);
    viewport()->setPalette(palette);
    SetScrollBarStyle(this);
}

// ---------------------------------------------------------------- the rows' geometry

QStyleOptionViewItem FeedListView::MeasureOption() const
{
    // The painter measures against a valid rectangle only; a viewport not
    // yet given its height still has its width.
    QStyleOptionViewItem option = viewOptions();
    option.rect = QRect(0, 0, viewport()->width(), qMax(1, viewport()->height()));
    return option;
}

// Clamped to zero because -1 in heights_ means "not measured yet": an invalid size hint stored as
// it is would be measured again on every pass. A row without a delegate gets no height, and
// painting and the cursor skip it.
int FeedListView::MeasureRow(const QStyleOptionViewItem& option, int row) const
{
    const QModelIndex index = model_->index(row, 0);
    QAbstractItemDelegate* delegate = itemDelegate(index);
    return delegate ? qMax(0, delegate->sizeHint(option, index).height()) : 0;
}

// The full layout: the tops are summed in the same pass that measures the rows, then the base
// class drops a pending delayed layout, calls updateGeometries() and repaints.
void FeedListView::doItemsLayout()
{
    // While the flag is set ResolveRows() returns at once, so a delegate that asks the view for a
    // rectangle during sizeHint() cannot start another layout. The former value is put back at the
    // end, so a layout run inside another guarded section leaves that guard standing.
    const bool nested = resolving_;
    resolving_ = true;
    const int rows = model_->rowCount();
    layoutWidth_ = viewport()->width();
    heights_.resize(rows);
    tops_.resize(rows + 1);
    tops_[0] = 0;
    if (rows > 0) {
        // One option for every row: building it costs more than a measured row.
        const QStyleOptionViewItem option = MeasureOption();
        for (int row = 0; row < rows; ++row) {
            heights_[row] = MeasureRow(option, row);
            // Heights of 100, 0 and 50 give the tops 0, 100, 100 and 150: the row without height
            // shares its top with the next one, and the extra last entry is the contents' height.
            tops_[row + 1] = tops_[row] + heights_[row];
        }
    }
    // Must come before the base call, which gets back to ResolveRows() through updateGeometries().
    // With nothing stale and both width and row count matching, that call returns at once instead
    // of laying out again.
    staleFrom_ = rows;
    resolving_ = nested;
    QAbstractItemView::doItemsLayout();
}

// Queries call this first and then read the arrays directly. It is const because they are, hence
// the mutable members and the cast for the layout calls.
void FeedListView::ResolveRows() const
{
    if (resolving_)
        return;
    auto* self = const_cast<FeedListView*>(this);
    self->executeDelayedItemsLayout();
    // Arrays of another length than the model, or measured at another width, cannot be mended row
    // by row, so everything is laid out again. This also covers changes that the insert and remove
    // handlers left out.
    if (viewport()->width() != layoutWidth_ || RowCount() != model_->rowCount()) {
        self->doItemsLayout();
        return;
    }
    if (staleFrom_ >= RowCount())
        return;
    resolving_ = true;
    const QStyleOptionViewItem option = MeasureOption();
    for (int row = staleFrom_; row < RowCount(); ++row) {
        // Rows that kept their height only get a new top. With 20 rows inserted behind 500, the
        // loop starts at row 500 and measures 20; with one inserted at the top, it measures one
        // and sums all the tops. tops_[staleFrom_] itself is still right, which is what the sum
        // builds on.
        if (heights_[row] < 0)
            heights_[row] = MeasureRow(option, row);
        tops_[row + 1] = tops_[row] + heights_[row];
    }
    staleFrom_ = RowCount();
    resolving_ = false;
    // Only noted, since this runs inside const queries, where a new range could scroll the list.
    // updateGeometries() sets the range later, called by the finish timer or by scrollTo().
    rangeDue_ = true;
}

void FeedListView::MarkStale(int row) const
{
    // The lowest changed row wins: an insertion at row 30 followed by a removal at row 10 leaves
    // 10, and the sums from there cover both.
    staleFrom_ = qMin(staleFrom_, row);
}

int FeedListView::RowAtY(int y) const
{
    // y is in contents coordinates. An empty list has a height of 0, so it always ends here with
    // -1, as does a point in the clearance below the last row.
    if (y < 0 || y >= ContentsHeight())
        return -1;
    // Rows without height share their top with the row below: the last top
    // at or above y is the row that holds it.
    const auto end = tops_.cbegin() + RowCount();
    // The search needs ascending tops, which holds because heights are never negative once
    // resolved. With tops 0, 100, 100 and 150, y = 99 gives row 0, and y = 100 gives row 2, past
    // the row without height.
    const int row = int(std::upper_bound(tops_.cbegin(), end, y) - tops_.cbegin()) - 1;
    return row >= 0 && y < RowTop(row + 1) ? row : -1;
}

void FeedListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // start may equal the row count, which is an append. An insertion that does not fit the arrays
    // is not recorded; the count check in ResolveRows() then leads to a full layout.
    if (!parent.isValid() && start >= 0 && start <= RowCount() && end >= start) {
        const int count = end - start + 1;
        heights_.insert(start, count, -1);
        // The new entries go behind tops_[start], which stays valid because the first new row
        // begins where the old one did. The zeros only hold the places until ResolveRows() sums
        // them, so nothing may read the tops before that.
        tops_.insert(start + 1, count, 0);
        MarkStale(start);
        rangeDue_ = true;
        // A zero timer fires once control is back in the event loop, so several insertions in a
        // row share one round of measuring and one change of the range.
        if (!finishTimer_.isActive())
            finishTimer_.start(0, this);
        viewport()->update();
    }
    // Called last, so that whatever the base class asks for finds arrays that already count the
    // new rows.
    QAbstractItemView::rowsInserted(parent, start, end);
}

void FeedListView::OnRowsRemoved(const QModelIndex& parent, int start, int end)
{
    if (parent.isValid() || start < 0 || end < start || end >= RowCount())
        return;
    const int count = end - start + 1;
    heights_.remove(start, count);
    // As with an insertion, tops_[start] stays: the row that moves up begins where the first
    // removed row began.
    tops_.remove(start + 1, count);
    MarkStale(start);
    // Needed here although ResolveRows() sets it too: when the last rows go, start equals the new
    // row count, nothing is stale and ResolveRows() returns early, yet the contents have become
    // shorter.
    rangeDue_ = true;
    if (!finishTimer_.isActive())
        finishTimer_.start(0, this);
    viewport()->update();
}

void FeedListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QVector<int>& roles)
{
    if (topLeft.isValid() && bottomRight.isValid() && !topLeft.parent().isValid()) {
        const int first = qMax(0, topLeft.row());
        // Clamped to the rows the arrays know, as a change may be announced for rows they do not
        // hold yet. The heights are only marked; rangeDue_ follows when ResolveRows() measures
        // them.
        const int last = qMin(bottomRight.row(), RowCount() - 1);
        for (int row = first; row <= last; ++row)
            heights_[row] = -1;
        if (first <= last) {
            MarkStale(first);
            if (!finishTimer_.isActive())
                finishTimer_.start(0, this);
        }
    }
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void FeedListView::reset()
{
    heights_.clear();
    // The single 0 has to stay, because ContentsHeight() reads the last entry and needs one even
    // without rows.
    tops_ = { 0 };
    staleFrom_ = 0;
    hover_ = QPersistentModelIndex();
    QAbstractItemView::reset();
}

void FeedListView::updateGeometries()
{
    ResolveRows();
    // Cleared after ResolveRows(), which may have just set it; the other way round the finish
    // timer would do this work a second time.
    rangeDue_ = false;
    // A scroll bar shown or hidden here changes the width: that layout waits
    // for the next query, not for this one to end.
    const bool nested = resolving_;
    resolving_ = true;
    horizontalScrollBar()->setRange(0, 0);
    QScrollBar* bar = verticalScrollBar();
    const int rows = RowCount();
    const int page = viewport()->height();
    // A line is the first row, as Qt's own list has it.
    bar->setSingleStep(rows > 0 ? qMax(1, RowHeight(0)) : 1);
    bar->setPageStep(page);
    // Contents of 3000 with a clearance of 60 and a page of 800 scroll from 0 to 2260. Contents of
    // 500 would give -240, so the range becomes 0. An empty list gets no clearance and has nothing
    // to scroll.
    bar->setRange(0, qMax(0, ContentsHeight() + (rows > 0 ? bottomClearance_ : 0) - page));
    QAbstractItemView::updateGeometries();
    resolving_ = nested;
}

void FeedListView::SetBottomClearance(int pixels)
{
    pixels = qMax(0, pixels);
    if (pixels == bottomClearance_)
        return;
    bottomClearance_ = pixels;
    // The clearance moves no row, so a new range is enough and no layout is needed.
    updateGeometries();
}

QRect FeedListView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model_ || index.column() != 0 || index.parent().isValid())
        return QRect();
    ResolveRows();
    const int row = index.row();
    // Inside a running layout ResolveRows() returns early, so the arrays may hold fewer rows than
    // the model.
    if (row >= RowCount())
        return QRect();
    return QRect(-horizontalOffset(), RowTop(row) - verticalOffset(), viewport()->width(), RowHeight(row));
}

QModelIndex FeedListView::indexAt(const QPoint& point) const
{
    ResolveRows();
    if (point.x() < 0 || point.x() >= viewport()->width())
        return QModelIndex();
    // From viewport to contents coordinates: at a scroll value of 500, a click at y = 20 looks for
    // the row that holds 520.
    const int row = RowAtY(point.y() + verticalOffset());
    return row < 0 ? QModelIndex() : model_->index(row, 0);
}

int FeedListView::horizontalOffset() const
{
    return 0; // one column, as wide as the viewport
}

int FeedListView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool FeedListView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

void FeedListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model_ || index.parent().isValid())
        return;
    ResolveRows();
    // The range has to grow before the value is set. setValue() clamps to the current maximum, so
    // scrolling to a row just appended would otherwise stop at the old end.
    if (rangeDue_)
        updateGeometries();
    const int row = index.row();
    if (row >= RowCount())
        return;
    const QRect rect = visualRect(index);
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    const bool above = hint == EnsureVisible && rect.top() < area.top();
    const bool below = hint == EnsureVisible && rect.bottom() > area.bottom();
    const int top = RowTop(row);
    const int bottom = RowTop(row + 1);
    QScrollBar* bar = verticalScrollBar();
    // For a row from 1000 to 1300 and a page of 800, the bottom position is 500 and the centre
    // 750. A row 900 tall would give 1100 at the bottom, which cuts off its start, so its top,
    // 1000, is taken. A row that sticks out at both edges counts as above and shows its top too.
    int value = bar->value();
    // A row taller than the page shows its top.
    if (hint == PositionAtTop || above)
        value = top;
    else if (hint == PositionAtBottom || below)
        value = qMin(top, bottom - area.height());
    else if (hint == PositionAtCenter)
        value = top - (area.height() - (bottom - top)) / 2;
    bar->setValue(value);
}

bool FeedListView::Selectable(int row) const
{
    return RowHeight(row) > 0 && (model_->flags(model_->index(row, 0)) & Qt::ItemIsEnabled);
}

int FeedListView::NextSelectable(int row, int step) const
{
    // The search begins beside the given row, so -1 with a step of 1 starts at row 0. The step is
    // 1 or -1; a step of 0 would never leave the loop.
    for (int next = row + step; next >= 0 && next < RowCount(); next += step) {
        if (Selectable(next))
            return next;
    }
    return -1;
}

void FeedListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    ResolveRows();
    const QRect area = rect.normalized();
    QItemSelection selection;
    if (area.right() >= 0 && area.left() < viewport()->width() && ContentsHeight() > 0) {
        const int offset = verticalOffset();
        // Both ends are clamped to the contents, so a rubber band dragged past the last row still
        // reaches it. A band wholly above or below the rows yields -1 from RowAtY() and selects
        // nothing.
        const int top = qMax(0, area.top() + offset);
        const int bottom = qMin(ContentsHeight() - 1, area.bottom() + offset);
        const int first = RowAtY(top);
        const int last = RowAtY(bottom);
        // Runs of enabled rows between the two.
        int runStart = -1;
        // The loop goes one row past the last so that a run ending there is closed too. Of rows 3
        // to 6 with row 5 not selectable, it makes the ranges 3 to 4 and 6 to 6. The extra row is
        // not looked up, as the comparison with last comes first.
        for (int row = first; first >= 0 && last >= first && row <= last + 1; ++row) {
            const bool enabled = row <= last && Selectable(row);
            if (enabled && runStart < 0)
                runStart = row;
            if (!enabled && runStart >= 0) {
                selection.select(model_->index(runStart, 0), model_->index(row - 1, 0));
                runStart = -1;
            }
        }
    }
    // Sent even when empty, because a command that clears the old selection still has to take
    // effect.
    selectionModel()->select(selection, command);
}

QRegion FeedListView::visualRegionForSelection(const QItemSelection& selection) const
{
    ResolveRows();
    QRegion region;
    const QRect area = viewport()->rect();
    const int offset = verticalOffset();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.model() != model_ || range.parent().isValid())
            continue;
        const int first = range.top();
        const int last = qMin(range.bottom(), RowCount() - 1);
        if (first > last)
            continue;
        // Rows touch each other, so one rectangle from the first row's top to the top behind the
        // last row covers the whole range.
        const QRect rows(0, RowTop(first) - offset, area.width(), RowTop(last + 1) - RowTop(first));
        region += rows.intersected(area);
    }
    return region;
}

QModelIndex FeedListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    ResolveRows();
    if (RowCount() == 0)
        return QModelIndex();
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current.model() != model_ || current.row() >= RowCount()) {
        const int first = NextSelectable(-1, 1);
        return first < 0 ? QModelIndex() : model_->index(first, 0);
    }
    const int row = current.row();
    const int page = viewport()->height();
    int target = -1;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        target = NextSelectable(row, -1);
        break;
    case MoveDown:
    case MoveNext:
        target = NextSelectable(row, 1);
        break;
    case MovePageUp: {
        // The row a page above this one's bottom; a card taller than the page
        // still moves one row.
        const int at = RowAtY(qMax(0, RowTop(row + 1) - page));
        // With a page of 800 and a row from 1000 to 1200, the row that holds y = 400 is taken. For
        // a row from 1000 to 2000 the point is 1200, inside the row itself, so the previous
        // selectable row is used.
        target = at >= 0 && at < row && Selectable(at) ? at : NextSelectable(row, -1);
        break;
    }
    case MovePageDown: {
        // The mirror of the page up: a row from 1000 to 1200 looks at y = 1600. The clamp keeps
        // the point on the last row near the end, where RowAtY() would otherwise find nothing.
        const int at = RowAtY(qMin(ContentsHeight() - 1, RowTop(row) + page - RowHeight(row)));
        target = at > row && Selectable(at) ? at : NextSelectable(row, 1);
        break;
    }
    case MoveHome:
        return model_->index(0, 0);
    case MoveEnd:
        return model_->index(RowCount() - 1, 0);
    default:
        break;
    }
    // Left, right and a move with no selectable row in its direction keep the cursor where it is.
    return target < 0 ? current : model_->index(target, 0);
}

void FeedListView::StartVisibleRangeTimer()
{
    StartRangeTimer(1000);
}

// A running timer is not restarted, so long scrolling is reported about every half second instead
// of only at its end. The first request's delay counts: a 500 ms request made during a 1000 ms
// wait does not shorten it.
void FeedListView::StartRangeTimer(int ms)
{
    if (timerId_ == 0)
        timerId_ = startTimer(ms, Qt::CoarseTimer);
}

// ---------------------------------------------------------------- clicks

QString FeedListView::LinkAt(const QModelIndex& index, const QPoint& point) const
{
    // The document's origin is the corner of the contents rectangle, so the point is shifted by
    // that corner before it is looked up.
    const QRect card = delegate_->ItemRect(index);
    const QRect contents = delegate_->ContentsRect(card, index);
    QTextDocument* document = model_->GetDocument(index);
    QString link;
    if (!document || contents.isNull() || !contents.contains(point)
        || !LinkAtDocumentPoint(document, QPointF(point - contents.topLeft()), &link))
        return QString();
    return link;
}

void FeedListView::OnItemClicked(const QModelIndex& index)
{
    const feed_item* item = model_->ItemAt(index);
    if (!item)
        return;
    // clicked() carries only the index, so the exact spot comes from the mouse handlers, which
    // store it in the same viewport coordinates as the delegate's rectangles.
    const QPoint point = clickPos_;
    if (item->kind == feed_item::GroupCardRow) {
        const QRect row = visualRect(index);
        if (delegate_->CardInviteRect(row, index).contains(point))
            emit sig_GroupMemberClicked();
        else if (delegate_->CardFilesRect(row, index).contains(point))
            emit sig_GroupFilesClicked();
        else if (delegate_->CardSettingRect(row, index).contains(point))
            emit sig_GroupConfigClicked();
        else if (delegate_->CardFavoriteRect(row, index).contains(point))
            emit sig_GroupFavoriteClicked();
        else if (delegate_->CardSubscribeRect(row, index).contains(point))
            emit sig_GroupSubscribeClicked();
        else {
            QVector<FeedListItemDelegate::PinEntry> pins;
            delegate_->CardPinRects(row, index, &pins);
            for (const FeedListItemDelegate::PinEntry& pin : qAsConst(pins)) {
                if (pin.rect.contains(point)) {
                    emit sig_GroupPinClicked(qulonglong(pin.feed));
                    break;
                }
            }
        }
        return;
    }
    // A row that carries no post has no parts to click, and its index is not passed on.
    if (item->FeedId() == 0)
        return;
    const QRect card = delegate_->ItemRect(index);
    if (delegate_->ProfileRect(card, index).contains(point)
        || delegate_->NameRect(card, index).contains(point)) {
        // Each branch returns right after its signal: a connected slot may change the rows, and
        // item would then point to a deleted one.
        emit sig_UserProfileClicked(index);
        return;
    }
    if (delegate_->GroupNameRect(card, index).contains(point) && !item->feed.groupname.isEmpty()) {
        emit sig_FeedGroupClicked(index);
        return;
    }
    if (delegate_->LikeRect(card, index).contains(point)) {
        emit sig_LikeIconClicked(index);
        return;
    }
    if (delegate_->FeedNumberRect(card, index).contains(point)) {
        emit sig_FeedNumberClicked(index);
        return;
    }
    if (delegate_->NewWindowRect(card, index).contains(point)) {
        emit sig_NewWindowClicked(index);
        return;
    }
    // Tags are tried before links, so where the two overlap the tag gets the click.
    for (const TagRange& tag : delegate_->TagRegions(card, index)) {
        if (RectsContainPoint(tag.rects, point)) {
            emit sig_TagClicked(qulonglong(item->feed.team), tag);
            return;
        }
    }
    const QString link = LinkAt(index, point);
    if (!link.isEmpty()) {
        emit sig_WebLinkURLClicked(link);
        return;
    }
    // These parts open the post itself; a click on the reply part passes true for scrollBottom,
    // the others false.
    if (delegate_->MoreViewRect(card, index).contains(point)
        || delegate_->FilesRect(card, index).contains(point))
        emit sig_feed_clicked(index, false);
    else if (delegate_->ReplyRect(card, index).contains(point))
        emit sig_feed_clicked(index, true);
    else if (delegate_->BookmarkRect(card, index).contains(point))
        emit sig_BookmarkIconClicked(index);
}

void FeedListView::OnItemDoubleClicked(const QModelIndex& index)
{
    // The Enter key ends here as well, because keyPressEvent() emits doubleClicked() itself.
    emit sig_feed_clicked(index, false);
}

void FeedListView::mousePressEvent(QMouseEvent* event)
{
    clickPos_ = event->pos();
    QAbstractItemView::mousePressEvent(event);
}

void FeedListView::mouseReleaseEvent(QMouseEvent* event)
{
    // Stored before the base class runs, as it emits clicked() from within this call and
    // OnItemClicked() reads the position then.
    clickPos_ = event->pos();
    QAbstractItemView::mouseReleaseEvent(event);
}

void FeedListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class emits doubleClicked() for the right button too, which would open the post.
    if (event->buttons() == Qt::RightButton)
        return;
    QAbstractItemView::mouseDoubleClickEvent(event);
}

void FeedListView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid())
        emit doubleClicked(currentIndex());
    QAbstractItemView::keyPressEvent(event);
}

// ---------------------------------------------------------------- hovering

bool FeedListView::viewportEvent(QEvent* event)
{
    // The row under the mouse, painted as hovered.
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // The persistent index follows its row when others are inserted above it, so the highlight
        // stays with the same post until the mouse moves again.
        hover_ = indexAt(static_cast<QHoverEvent*>(event)->pos());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        hover_ = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(event);
}

void FeedListView::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    const QPoint point = event->pos();
    const QModelIndex index = indexAt(point);
    hover_ = index;
    const feed_item* item = model_->ItemAt(index);
    if (!item) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    const QPoint global = viewport()->mapToGlobal(point);
    if (item->kind == feed_item::GroupCardRow) {
        const QRect row = visualRect(index);
        const struct
        {
            QRect rect;
            QString tip;
        } buttons[] = { { delegate_->CardFavoriteRect(row, index), tr("Favorite") },
                        { delegate_->CardInviteRect(row, index), tr("Invite members") },
                        { delegate_->CardFilesRect(row, index), tr("File box") },
                        { delegate_->CardSettingRect(row, index), tr("Groupfeed setting") } };
        Qt::CursorShape shape = Qt::ArrowCursor;
        for (const auto& b : buttons) {
            if (b.rect.contains(point)) {
                ShowToolTipThrottled(global, b.tip);
                shape = Qt::PointingHandCursor;
            }
        }
        QVector<FeedListItemDelegate::PinEntry> pins;
        delegate_->CardPinRects(row, index, &pins);
        bool overPin = false;
        for (const FeedListItemDelegate::PinEntry& pin : qAsConst(pins))
            overPin = overPin || pin.rect.contains(point);
        if (overPin || delegate_->CardSubscribeRect(row, index).contains(point))
            shape = Qt::PointingHandCursor;
        viewport()->setCursor(shape);
        viewport()->update(row);
        return;
    }
    if (item->FeedId() == 0)
        return;
    const QRect card = delegate_->ItemRect(index);
    // Kept in a variable because overTag points into it until the tool tip is chosen.
    const QVector<TagRange> tags = delegate_->TagRegions(card, index);
    const TagRange* overTag = nullptr;
    for (const TagRange& tag : tags) {
        if (RectsContainPoint(tag.rects, point))
            overTag = &tag;
    }
    bool hand = overTag != nullptr || !LinkAt(index, point).isEmpty();
    for (const QRect& r : { delegate_->ProfileRect(card, index), delegate_->NameRect(card, index),
                            delegate_->MoreViewRect(card, index), delegate_->FilesRect(card, index),
                            delegate_->LikeRect(card, index), delegate_->ReplyRect(card, index),
                            delegate_->FeedNumberRect(card, index), delegate_->NewWindowRect(card, index),
                            delegate_->BookmarkRect(card, index) })
        hand = hand || r.contains(point);
    // The same condition as for the click: without a group name the rectangle gives no signal, so
    // it shows no hand.
    if (!item->feed.groupname.isEmpty())
        hand = hand || delegate_->GroupNameRect(card, index).contains(point);
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);

    // At most one tip is shown, the first match in this order; over other places a tip left from
    // an earlier spot is hidden.
    if (delegate_->NewWindowRect(card, index).contains(point))
        ShowToolTipThrottled(global, tr("Open in new window"));
    else if (delegate_->FeedNumberRect(card, index).contains(point))
        ShowToolTipThrottled(global, tr("Copy Feed number to clipboard"));
    else if (delegate_->BookmarkRect(card, index).contains(point))
        ShowToolTipThrottled(global, tr("BookMark"));
    else if (overTag && overTag->kind == TagRange::FeedTag)
        ShowSummaryTip(qint64(overTag->id), global);
    else
        QToolTip::hideText();
    viewport()->update(visualRect(index));
}

// ---------------------------------------------------------------- summary tips

void FeedListView::ShowSummaryTip(qint64 feed, const QPoint& globalPos)
{
    if (summaryPending_)
        return;
    // A feed of 0 means that nothing is kept. Only the latest summary is, so moving to another tag
    // and back asks again.
    if (summaryFeed_ != 0 && summaryFeed_ == feed) {
        ShowToolTipThrottled(globalPos, summaryText_);
        return;
    }
    get_feed_summary_Arg arg;
    arg.feed = feed;
    arg.flag = false;
    arg.viewPos = globalPos;
    // Taken from the call's result, so a false leaves the next mouse move free to ask again. The
    // position travels in the argument, which puts the tip where the mouse was when the summary
    // was asked for.
    summaryPending_ = api_->get_feed_summary(arg, this, &FeedListView::OnFeedSummary);
}

void FeedListView::OnFeedSummary(void* self, get_feed_summary_Ret* record)
{
    auto* view = static_cast<FeedListView*>(self);
    // Cleared before the result is examined, so that a failed request cannot block later
    // summaries.
    view->summaryPending_ = false;
    const QPoint at = record->arg.viewPos;
    // Nothing is kept in this case, so the next hover asks again, while the text for a 404 is
    // stored and shown without another request.
    if (record->result == 403) {
        ShowToolTipThrottled(at, tr("You do not have permission."));
        return;
    }
    if (record->result == 404) {
        view->summaryFeed_ = record->arg.feed;
        view->summaryText_ = tr("the post was deleted.");
        ShowToolTipThrottled(at, view->summaryText_);
        return;
    }
    if (record->result != 0)
        return;
    // The callback holds its own copy, so it does not depend on the record outliving this
    // function.
    const get_feed_summary_Ret summary = *record;
    TeamPool::LoadContext context;
    context.receiver = view;
    // The view may be closed while the users are loading; the pointer then becomes null and the
    // callback leaves.
    const QPointer<FeedListView> guard(view);
    TeamPool::instance()->LoadUsers(quint64(summary.team), { quint64(summary.user) }, context,
                                    [guard, summary, at](TeamPool::LoadContext&) {
                                        if (!guard)
                                            return;
                                        // Set together with the text, so ShowSummaryTip() cannot
                                        // show one post's text for another.
                                        guard->summaryFeed_ = summary.arg.feed;
                                        guard->summaryText_
                                            = HeaderLink::OfOrProgram(guard)->UserDisplayText(summary);
                                        // The helper shows the post's text as the characters it holds.
                                        ShowToolTipThrottled(at, guard->summaryText_);
                                    });
}

// ---------------------------------------------------------------- painting and the visible range

void FeedListView::paintEvent(QPaintEvent* event)
{
    ResolveRows();
    {
        // The braces end this painter before the rows' painter begins, as a widget can have only
        // one active at a time.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), LightFillColor);
        if (showEmpty) {
            const QRect r = rect();
            // In a view 600 high with a picture of 100 at a scale of 1, the top is 299 - 200 - 30
            // = 69, which leaves room for the text below.
            const int top = (r.top() + r.bottom()) / 2 - 2 * emptyImage_.height() - DpiScaled(30);
            painter.drawPixmap((r.width() - emptyImage_.width()) / 2, top, emptyImage_);
            const QRect text(QPoint(r.left() + DpiScaled(20), top + emptyImage_.height() + DpiScaled(20)),
                             QPoint(r.right() - DpiScaled(20), r.bottom()));
            painter.setFont(AppFont(this).SetPointSize(9, true).ToFont());
            painter.setPen(SecondaryTextColor);
            painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                             tr("There is no articles."));
        }
    }
    const QRect area = event->rect();
    const int offset = verticalOffset();
    int row = RowAtY(qMax(0, area.top() + offset));
    if (row < 0)
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option = viewOptions();
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QItemSelectionModel* selections = selectionModel();
    // Starts at the row on the upper edge of the area to repaint and stops at the first one below
    // it, so the cost depends on the rows shown and not on the length of the list.
    for (; row < RowCount() && RowTop(row) - offset <= area.bottom(); ++row) {
        if (RowHeight(row) == 0)
            continue;
        const QModelIndex index = model_->index(row, 0);
        option.rect = QRect(0, RowTop(row) - offset, viewport()->width(), RowHeight(row));
        // The option is shared by all rows; without this reset a selected or focused row would
        // pass its flags to the next.
        option.state = state;
        if (selections && selections->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool itemEnabled = model_->flags(index) & Qt::ItemIsEnabled;
            if (!itemEnabled)
                option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
            // The qualifier is needed because the local variable named state hides the view's own
            // state().
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        if (index == hover_)
            option.state |= QStyle::State_MouseOver;
        else
            option.state &= ~QStyle::State_MouseOver;
        if (QAbstractItemDelegate* delegate = itemDelegate(index))
            delegate->paint(&painter, option, index);
    }
}

void FeedListView::resizeEvent(QResizeEvent* event)
{
    // Every row's height follows the width; a new height only moves the page.
    if (viewport()->width() != layoutWidth_)
        scheduleDelayedItemsLayout();
    // The base class calls updateGeometries() from here, so a layout scheduled above runs at once
    // through ResolveRows(). If a scroll bar shown by updateGeometries() caused the resize, the
    // guard is set and the layout waits.
    QAbstractItemView::resizeEvent(event);
    StartRangeTimer(500);
}

void FeedListView::scrollContentsBy(int dx, int dy)
{
    QAbstractItemView::scrollContentsBy(dx, dy);
    if (dy != 0 || dx != 0)
        StartRangeTimer(500);
}

void FeedListView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == finishTimer_.timerId()) {
        finishTimer_.stop();
        ResolveRows();
        // A scrollTo() or a layout since the change may have set the range already.
        if (rangeDue_)
            updateGeometries();
        return;
    }
    // The base class runs timers of its own, such as the one for delayed layouts, and they must
    // reach it.
    if (event->timerId() != timerId_ || timerId_ == 0) {
        QAbstractItemView::timerEvent(event);
        return;
    }
    // Stopped and zeroed before the signals, so it fires once and a slot can start it anew.
    killTimer(timerId_);
    timerId_ = 0;
    // The last index is invalid when the rows end above the viewport's lower edge, in a short list
    // or within the clearance.
    emit sig_ScrollVisibleIndex(indexAt(QPoint(1, 1)), indexAt(QPoint(1, viewport()->height() - 1)));
    // With a maximum of 2260, a value of 2170 leaves 90 and counts as the end. A list that fits
    // its page has a maximum of 0 and so reports its end each time.
    if (verticalScrollBar()->maximum() - verticalScrollBar()->value() <= 100)
        emit sig_VerticalScrollEnd();
}
