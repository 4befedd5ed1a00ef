/*
 * Keeps found schedules as a flat list of three-column rows and draws a text over the viewport
 * when there are none. AddSchedules turns each record into an item through CreateItem, which
 * writes the column texts; the delegate installed by the constructor then paints from the items
 * and from the team and search word held here. The team has to be set before schedules are added,
 * because owner names are looked up while the items are created.
 */
#include "schedule/ScheduleSearchTreeWidget.h"

#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "schedule/ScheduleSearchTreeWidgetItem.h"
#include "schedule/ScheduleSearchTreeWidgetItemDelegate.h"

#include <QHeaderView>
#include <QPainter>

ScheduleSearchTreeWidget::ScheduleSearchTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setItemDelegate(new ScheduleSearchTreeWidgetItemDelegate(this));
    setRootIsDecorated(false);
}

void ScheduleSearchTreeWidget::SetupHeader(QHeaderView* header)
{
    // The tree takes ownership of the header. The column count comes next because the modes and
    // widths below address sections, which exist only once there are columns.
    setHeader(header);
    setColumnCount(3);
    setHeaderLabels({ tr("Date"), tr("Title"), tr("Owner") });
    const QHeaderView::ResizeMode modes[3] = { QHeaderView::Fixed, QHeaderView::Stretch, QHeaderView::Fixed };
    const int widths[3] = { DpiScaled(370), DpiScaled(240), DpiScaled(140) };
    if (header->count() == 3) {
        for (int i = 0; i < 3; ++i)
            header->setSectionResizeMode(i, modes[i]);
        for (int i = 0; i < 3; ++i)
            header->resizeSection(i, widths[i]);
    }
}

void ScheduleSearchTreeWidget::SetEmptyText(const QString& text)
{
    emptyText_ = text;
    // Rows and text are drawn on the viewport, so that is the widget to repaint.
    viewport()->update();
}

// The item belongs to no tree until the caller adds it.
ScheduleSearchTreeWidgetItem* ScheduleSearchTreeWidget::CreateItem(const schedule_info& s) const
{
    auto* item = new ScheduleSearchTreeWidgetItem(s);
    item->setText(0, ScheduleRangeText(s.start, s.end, s.allTime));
    item->setText(1, s.title);
    item->setText(2, TeamPool::instance()->GetUserName(quint64(team_), quint64(s.creatorSeq)));
    return item;
}

void ScheduleSearchTreeWidget::AddSchedules(const QVector<schedule_info>& schedules)
{
    for (const schedule_info& s : schedules)
        addTopLevelItem(CreateItem(s));
}

int ScheduleSearchTreeWidget::NearestRow(const QDateTime& now) const
{
    if (topLevelItemCount() == 0)
        return -1;
    // Past and future count alike: a start two hours ago is nearer than one three hours ahead.
    const auto distance = [&now](const QDateTime& t) { return qAbs(now.msecsTo(t)); };
    qint64 best = distance(static_cast<ScheduleSearchTreeWidgetItem*>(topLevelItem(0))->Schedule().start);
    int chosen = -1;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QDateTime start = static_cast<ScheduleSearchTreeWidgetItem*>(topLevelItem(i))->Schedule().start;
        if (!start.isValid())
            continue;
        const qint64 d = distance(start);
        if (d < best) {
            best = d;
            chosen = i;
        }
    }
    return chosen;
}

// A row of -1 leaves the scroll position as it was.
void ScheduleSearchTreeWidget::ScrollToNearestSchedule()
{
    const int row = NearestRow(QDateTime::currentDateTime());
    if (row >= 0)
        scrollToItem(topLevelItem(row), QAbstractItemView::PositionAtCenter);
}

void ScheduleSearchTreeWidget::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the text lands on top of the empty list's background.
    QTreeWidget::paintEvent(event);
    if (emptyText_.isEmpty() || topLevelItemCount() > 0)
        return;
    QPainter painter(viewport());
    DrawTextInRectWithFont(&painter, rect(), Qt::AlignHCenter | Qt::AlignVCenter, emptyText_, font(),
                           Qt::gray, false, false);
}

void ScheduleSearchTreeWidget::showEvent(QShowEvent* event)
{
    if (!shown_) {
        shown_ = true;
        SetScrollBarStyle(this);
    }
    QTreeWidget::showEvent(event);
}
