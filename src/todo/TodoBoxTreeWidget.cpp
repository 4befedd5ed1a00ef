/*
 * Builds the rows of the to-do table from the pages its owner hands in, and signals when the list
 * has been scrolled to its end. Date rows are made while a page is added, from the sort field and
 * flat flag set before then, and the day last headed carries over from page to page until the list
 * is cleared. Each row holds a copy of its to-do; the cell texts are derived from it, and the
 * delegate reads both when painting. Scroll movements start a timer whose expiry does the
 * end-of-list check.
 */
#include "todo/TodoBoxTreeWidget.h"

#include "common/DateTexts.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/TodoBoxTreeWidgetItem.h"
#include "todo/TodoBoxTreeWidgetItemDelegate.h"
#include "todo/TodoState.h"
#include "widgets/QSkinHeaderView.h"

#include <QDateTime>
#include <QScrollBar>
#include <QTimerEvent>

namespace {

constexpr int kColumns = 5;

// Times are kept in 64 bits: a deadline after 2106 still lands on its day.
QDate localDateOf(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).date();
}

} // namespace

TodoBoxTreeWidget::TodoBoxTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    // The tree is passed as parent because the delegate's sizeHint finds the list through
    // parent().
    setItemDelegate(new TodoBoxTreeWidgetItemDelegate(this));
    setRootIsDecorated(false);
    widths_ = { DpiScaled(300), DpiScaled(175), DpiScaled(175), DpiScaled(120), DpiScaled(90) };
    modes_ = { QHeaderView::Stretch, QHeaderView::Fixed, QHeaderView::Fixed, QHeaderView::Fixed,
               QHeaderView::Fixed };
}

QString TodoBoxTreeWidget::StateName(int state)
{
    return TodoStateName(state);
}

void TodoBoxTreeWidget::InstallHeader(QHeaderView* header)
{
    setHeader(header);
    // The column count comes before the size checks below: widths and modes are applied only when
    // the header has exactly as many sections as they have entries.
    setColumnCount(kColumns);
    setHeaderLabels({ tr("Title"), tr("Deadline"), tr("Last update"), tr("Writer"), tr("Status") });
    if (widths_.size() == header->count()) {
        for (int i = 0; i < widths_.size(); ++i)
            header->resizeSection(i, widths_.at(i));
    }
    if (modes_.size() == header->count()) {
        for (int i = 0; i < modes_.size(); ++i)
            header->setSectionResizeMode(i, modes_.at(i));
    }
}

// A sort type is also the index of its column, 0 to 2; other values change nothing. The grouping
// takes effect with the next AddTodos, and rows already in the list keep their date rows.
void TodoBoxTreeWidget::SetSortIndicator(int sortType, int orderType)
{
    if (sortType < 0 || sortType > 2)
        return;
    grouping_ = sortType;
    if (orderType == 0)
        SetHeaderSortState(sortType, QSkinHeaderView::Ascending);
    else if (orderType == 1)
        SetHeaderSortState(sortType, QSkinHeaderView::Descending);
}

void TodoBoxTreeWidget::SetHeaderSortState(int column, int state)
{
    auto* skin = qobject_cast<QSkinHeaderView*>(header());
    // Does nothing under a plain header or for a column that has no entry in the skin header's
    // sortStates.
    if (!skin || !skin->sortStates.contains(column))
        return;
    skin->SetSortState(column, QSkinHeaderView::SkinSortOrder(state));
    skin->viewport()->update();
}

TodoBoxTreeWidgetItem* TodoBoxTreeWidget::CreateItem(const todo_info& todo) const
{
    auto* item = new TodoBoxTreeWidgetItem;
    item->todo = todo;
    SetTexts(item, false);
    return item;
}

// With keepUnknownState set, a state without a name leaves the old text in column 4. A new row has
// no earlier text, so CreateItem passes false.
void TodoBoxTreeWidget::SetTexts(TodoBoxTreeWidgetItem* item, bool keepUnknownState) const
{
    const todo_info& t = item->todo;
    item->setText(0, t.title);
    item->setText(1, DateTimeText(t.deadline));
    item->setText(2, DateTimeText(t.lastUpdate));
    item->setText(3, TeamPool::instance()->GetUserName(quint64(team_), quint64(t.userSeq)));
    const QString state = StateName(t.todoType);
    if (!state.isEmpty() || !keepUnknownState)
        item->setText(4, state);
}

void TodoBoxTreeWidget::AddTodos(const QVector<todo_info>& todos)
{
    QList<QTreeWidgetItem*> rows;
    // Each to-do brings at most one date row, so twice the page size is the upper bound.
    rows.reserve(todos.size() * 2);
    const bool dated = flat_ != 1 && grouping_ != 0;
    for (const todo_info& t : todos) {
        if (dated) {
            const QDate day = localDateOf(grouping_ == 1 ? t.deadline : t.lastUpdate);
            // Only a change of day adds a heading, so to-dos of one day must arrive next to each
            // other. If one page ends on 3 May and the next holds 3 May and 4 May, only 4 May gets
            // a new date row. After Clear the null date differs from any valid day, so the first
            // dated to-do gets its heading.
            if (day != lastDate_) {
                auto* dateRow = new TodoBoxTreeWidgetItem;
                dateRow->isDateRow = 1;
                dateRow->date = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
                dateRow->setText(0, WeekdayDateText(day));
                rows << dateRow;
                lastDate_ = day;
            }
        }
        rows << CreateItem(t);
    }
    // One insertion lays the page out once instead of once a row.
    addTopLevelItems(rows);
    // A day reads across the whole row, not cut at the title column.
    for (QTreeWidgetItem* row : qAsConst(rows)) {
        // Spanning needs the item to be in a tree already, which is why this runs after the
        // insertion.
        if (static_cast<TodoBoxTreeWidgetItem*>(row)->isDateRow)
            row->setFirstColumnSpanned(true);
    }
}

void TodoBoxTreeWidget::Clear()
{
    // Reset together with the rows; otherwise a reloaded list starting on the same day would lack
    // its first date row.
    lastDate_ = QDate();
    clear();
}

TodoBoxTreeWidgetItem* TodoBoxTreeWidget::Row(int index) const
{
    return static_cast<TodoBoxTreeWidgetItem*>(topLevelItem(index));
}

qint64 TodoBoxTreeWidget::LastTodoId() const
{
    const int count = topLevelItemCount();
    return count == 0 ? 0 : Row(count - 1)->todo.todoSeq;
}

void TodoBoxTreeWidget::RemoveTodo(qint64 todo)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        TodoBoxTreeWidgetItem* row = Row(i);
        if (!row->isDateRow && row->todo.todoSeq == todo) {
            // Taking the item out hands its ownership to the caller, hence the delete.
            delete takeTopLevelItem(i);
            return;
        }
    }
}

void TodoBoxTreeWidget::UpdateTodo(const todo_info& todo)
{
    if (todo.teamSeq != team_)
        return;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        TodoBoxTreeWidgetItem* row = Row(i);
        if (!row->isDateRow && row->todo.todoSeq == todo.todoSeq) {
            row->todo = todo;
            SetTexts(row, true);
            // The delegate takes the title, writer and state colour from the to-do itself, so a
            // repaint is needed even where no cell text changed.
            viewport()->update();
            return;
        }
    }
}

void TodoBoxTreeWidget::SetBottomClearance(int pixels)
{
    bottomClearance_ = qMax(0, pixels);
    updateGeometries();
}

void TodoBoxTreeWidget::updateGeometries()
{
    QTreeWidget::updateGeometries();
    // The rows end above the box's floating button: a margin under the rows,
    // put back beside the header's, which the tree sets again at every
    // layout (a longer scroll range was reset with every page of rows).
    const QMargins margins = viewportMargins();
    // Setting the margins can trigger another layout and so re-enter this method; the flag ends
    // that recursion, and equal margins need no work.
    if (settingMargins_ || margins.bottom() == bottomClearance_)
        return;
    settingMargins_ = true;
    setViewportMargins(margins.left(), margins.top(), margins.right(), bottomClearance_);
    settingMargins_ = false;
}

void TodoBoxTreeWidget::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    // A running timer is not restarted: movements at 0, 200 and 400 ms share one check at about
    // 500 ms.
    if (scrollTimer_ == 0)
        scrollTimer_ = startTimer(500, Qt::CoarseTimer);
}

void TodoBoxTreeWidget::timerEvent(QTimerEvent* event)
{
    if (scrollTimer_ != 0 && event->timerId() == scrollTimer_) {
        killTimer(scrollTimer_);
        // Back to 0 so that the next movement can start a new check.
        scrollTimer_ = 0;
        const int offset = verticalOffset();
        const int maximum = verticalScrollBar()->maximum();
        // A maximum of 0 means there is nothing to scroll, so a list that fits its view never asks
        // for a page this way.
        if (offset != 0 && maximum != 0 && offset == maximum)
            emit sig_scrollEnd();
    }
    QTreeWidget::timerEvent(event);
}

void TodoBoxTreeWidget::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        SetScrollBarStyle(this);
    }
    QTreeWidget::showEvent(event);
}
