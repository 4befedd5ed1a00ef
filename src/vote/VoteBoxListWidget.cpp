/*
 * Keeps a flat table of votes and decides when its owner should load more. Insertions and removals
 * above the first visible row are balanced by moving the scroll bar, so the reader's place holds.
 * Scrolling and resizing start a short timer, and its expiry checks the position and emits
 * sig_scrollEnd. InitHeader has to run before the column widths take effect.
 */
#include "vote/VoteBoxListWidget.h"

#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "vote/VoteBoxListItem.h"
#include "vote/VoteBoxListItemDelegate.h"
#include "widgets/QSkinHeaderView.h"

#include <QScrollBar>
#include <QTimerEvent>

VoteBoxListWidget::VoteBoxListWidget(QWidget* parent) : QTreeWidget(parent)
{
    setItemDelegate(new VoteBoxListItemDelegate(this));
    setRootIsDecorated(false);
    // Every row is as tall as the next: the view lays out thousands without asking each.
    setUniformRowHeights(true);
    // One width and one resize mode per column, in the order of the header labels. The title
    // stretches, so its 300 gives way to whatever space the fixed columns leave.
    columnWidths = { DpiScaled(300), DpiScaled(175), DpiScaled(175), DpiScaled(80), DpiScaled(110) };
    columnResizeModes = { QHeaderView::Stretch, QHeaderView::Fixed, QHeaderView::Fixed, QHeaderView::Fixed,
                          QHeaderView::Fixed };
}

void VoteBoxListWidget::InitHeader()
{
    auto* header = new QSkinHeaderView(Qt::Horizontal, this);
    header->sectionHeight = DpiScaled(35);
    header->fontPointSize = 10;
    header->textColor = QColor(165, 165, 165);
    setHeader(header);
    setColumnCount(5);
    setHeaderLabels({ tr("Title"), tr("Create time"), tr("End time"), tr("Status"), tr("Participation") });
    // The loop below indexes sections 0 to 4, so it runs only when the header really has them.
    if (header->count() != 5)
        return;
    for (int i = 0; i < 5; ++i) {
        header->resizeSection(i, columnWidths.at(i));
        header->setSectionResizeMode(i, columnResizeModes.at(i));
    }
}

QSkinHeaderView* VoteBoxListWidget::SkinHeader() const
{
    return qobject_cast<QSkinHeaderView*>(header());
}

void VoteBoxListWidget::AppendVotes(const QVector<vote_box_info>& votes)
{
    for (const vote_box_info& v : votes)
        addTopLevelItem(new VoteBoxListItem(v));
}

int VoteBoxListWidget::FirstVisibleRow() const
{
    QTreeWidgetItem* top = itemAt(QPoint(0, 0));
    // The item at the viewport's top left corner; -1 for an empty list, which makes the "above the
    // view" tests in the callers fail.
    return top ? indexOfTopLevelItem(top) : -1;
}

void VoteBoxListWidget::InsertVotes(int index, const QVector<vote_box_info>& votes)
{
    if (votes.isEmpty())
        return;
    // Row and bar value are read before the insertion, as afterwards another row may stand at the
    // top.
    const int first = FirstVisibleRow();
    const int value = verticalScrollBar()->value();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(votes.size());
    for (const vote_box_info& v : votes)
        rows << new VoteBoxListItem(v);
    // One insertion and, rows being of one height, one measure for all.
    insertTopLevelItems(index, rows);
    // Rows put in above the view push it down by their joint height: three rows of 60 at index 0
    // with the bar at 240 move it to 420. An insertion at the first visible row or below leaves
    // the bar alone.
    if (index < first)
        verticalScrollBar()->setValue(value + rows.size() * visualItemRect(rows.first()).height());
}

void VoteBoxListWidget::RemoveVote(qint64 voteSeq)
{
    const int index = IndexOfVote(voteSeq);
    if (index < 0)
        return;
    // The bar moves before the row goes, while the row's height can still be measured.
    if (index < FirstVisibleRow()) {
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(bar->value() - visualItemRect(topLevelItem(index)).height());
    }
    delete takeTopLevelItem(index);
}

void VoteBoxListWidget::RemoveVotes(const QSet<qint64>& votes)
{
    const int first = FirstVisibleRow();
    const int value = verticalScrollBar()->value();
    int offset = 0;
    // Going from the end, a removal shifts just the rows already visited, so i and its comparison
    // with first stay right.
    for (int i = topLevelItemCount() - 1; i >= 0; --i) {
        if (!votes.contains(Row(i)->VoteSeq()))
            continue;
        if (i < first)
            offset += visualItemRect(topLevelItem(i)).height();
        delete takeTopLevelItem(i);
    }
    // Set once from the value saved at the start, less the heights of the rows removed above the
    // view.
    verticalScrollBar()->setValue(value - offset);
}

VoteBoxListItem* VoteBoxListWidget::Row(int index) const
{
    // The cast is unchecked and relies on top-level items being VoteBoxListItem, the one type that
    // AppendVotes and InsertVotes add.
    return static_cast<VoteBoxListItem*>(topLevelItem(index));
}

int VoteBoxListWidget::IndexOfVote(qint64 voteSeq) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (Row(i)->VoteSeq() == voteSeq)
            return i;
    }
    return -1;
}

qint64 VoteBoxListWidget::FirstVoteSeq() const
{
    // 0 stands for an empty list.
    return topLevelItemCount() ? Row(0)->VoteSeq() : 0;
}

qint64 VoteBoxListWidget::LastVoteSeq() const
{
    return topLevelItemCount() ? Row(topLevelItemCount() - 1)->VoteSeq() : 0;
}

void VoteBoxListWidget::ShowSortState(int key, int order)
{
    if ((key != 0 && key != 1) || (order != 0 && order != 1))
        return;
    // Column 0 is the title, so key 0 maps to column 1 and key 1 to column 2. The header's states
    // are one above the order: ascending 1, descending 2.
    SetSortIndicator(key == 1 ? 2 : 1, order == 1 ? 2 : 1);
}

void VoteBoxListWidget::SetSortIndicator(int column, int state)
{
    QSkinHeaderView* header = SkinHeader();
    if (!header || !header->sortStates.contains(column))
        return;
    header->SetSortState(column, QSkinHeaderView::SkinSortOrder(state));
    header->doItemsLayout();
}

void VoteBoxListWidget::StartScrollTimer()
{
    // A running timer is not restarted, so a burst of scrolling gives one check half a second
    // after its first movement.
    if (scrollTimerId == 0)
        scrollTimerId = startTimer(500, Qt::CoarseTimer);
}

void VoteBoxListWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == scrollTimerId) {
        // Made single-shot by hand; clearing the id lets the next scroll start a new timer.
        killTimer(scrollTimerId);
        scrollTimerId = 0;
        const QScrollBar* bar = verticalScrollBar();
        // 0 means that all rows fit, and nothing is emitted. With 1000, a value of 300 leaves 700,
        // under 800, and emits; a value of 100 leaves 900 and does not.
        const int maximum = bar->maximum();
        // Past the first fifth already: the next page comes before the end.
        if (maximum != 0 && maximum - bar->value() < 0.8 * maximum)
            emit sig_scrollEnd();
    }
    QTreeWidget::timerEvent(event);
}

void VoteBoxListWidget::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    StartScrollTimer();
}

void VoteBoxListWidget::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    FitLastColumn();
    // A new height changes the scroll range even when nothing scrolls, so the position is checked
    // again.
    StartScrollTimer();
}

void VoteBoxListWidget::FitLastColumn()
{
    if (columnCount() != 5)
        return;
    const QScrollBar* bar = verticalScrollBar();
    // The last column gives up the width of a visible scroll bar and gets it back when the bar is
    // hidden.
    header()->resizeSection(4, columnWidths.at(4) - (bar->isVisible() ? bar->width() : 0));
}

void VoteBoxListWidget::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    if (!firstShow)
        return;
    firstShow = false;
    SetScrollBarStyle(this);
}
