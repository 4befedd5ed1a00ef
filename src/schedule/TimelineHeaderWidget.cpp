/*
 * Paints a day's all-day entries as rows and turns a press and release on the same row into
 * sig_click or into the day's list window. paintEvent records every row's rectangle and record in
 * hitItems_, and the mouse handlers look rows up there, so what can be clicked is what was painted
 * last. SetSchedules only stores the records and asks for a repaint.
 */
#include "schedule/TimelineHeaderWidget.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "schedule/ScheduleAlldayDlg.h"
#include "schedule/TimelineDayRecords.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kHolidayColor(241, 58, 109);
// Rows 0 and 1 hold bars; with three or more entries row 2 becomes the "See more" row.
constexpr int kBars = 2;

} // namespace

TimelineHeaderWidget::TimelineHeaderWidget(QWidget* parent)
    : QWidget(parent),
      margin_(DpiScaled(2)),
      textInset_(DpiScaled(5)),
      font_(AppFont(this).SetBold(true).ToFont())
{
    setObjectName(QStringLiteral("TimelineHeaderWidget"));
    resize(128, 110);
    // The name selector keeps the background to this widget; a bare rule would reach its children
    // too.
    setStyleSheet(QStringLiteral("QWidget#TimelineHeaderWidget { background-color: white; }\n"));
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change on hover.
    setMouseTracking(true);
}

void TimelineHeaderWidget::SetSchedules(const QVector<schedule_info>& schedules)
{
    allday_ = schedules;
    update();
}

void TimelineHeaderWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(LineColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(0, 0, 0, height());

    // Rebuilt on each paint, so the rectangles follow the current size and list.
    hitItems_.clear();
    // At a height of 110 a row is 36 pixels; with a margin of 2, row 1 spans y 38 to 71, both
    // included.
    const int rowHeight = height() / 3;
    const auto rowRect = [&](int r) {
        return QRect(QPoint(margin_, r * rowHeight + margin_),
                     QPoint(width() - margin_ - 1, (r + 1) * rowHeight - 1));
    };
    for (int r = 0; r < allday_.size(); ++r) {
        const QRect row = rowRect(r);
        if (r == kBars) {
            // With five entries this row counts 5 - 2 = 3. Its made-up record goes into hitItems_
            // like a real one, and seeMore lets the release handler accept a press on it.
            schedule_info more;
            more.seeMore = true;
            more.title = tr("%0 piece", nullptr, int(allday_.size() - kBars)).arg(allday_.size() - kBars)
                + QLatin1Char(' ') + tr("See more");
            hitItems_.append({ row, more });
            const QRect textRect = row.adjusted(textInset_, 0, -textInset_, 0);
            const QString text = QFontMetrics(font_).elidedText(more.title, Qt::ElideRight, textRect.width());
            painter.setFont(font_);
            painter.setPen(QColor(100, 100, 100));
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        }
        const schedule_info& s = allday_.at(r);
        hitItems_.append({ row, s });
        QPainterPath path;
        path.addRoundedRect(row, 3, 3);
        painter.fillPath(path, s.holiday ? QColor(Qt::white) : AccentColor);
        QFont font = font_;
        font.setBold(!s.holiday);
        DrawTextInRectWithFont(&painter, row.adjusted(textInset_, 0, -textInset_, 0),
                               Qt::AlignLeft | Qt::AlignVCenter, s.title, font,
                               s.holiday ? kHolidayColor : QColor(Qt::white), true, false);
    }
}

// The pointer leads into hitItems_ and dies with the next paint, so the press and release handlers
// copy the record. Null between rows and below the last one.
const TimelineDayHitItem* TimelineHeaderWidget::HitAt(const QPoint& pos) const
{
    for (const TimelineDayHitItem& item : hitItems_) {
        if (item.rect.contains(pos))
            return &item;
    }
    return nullptr;
}

void TimelineHeaderWidget::mouseMoveEvent(QMouseEvent* event)
{
    const TimelineDayHitItem* hit = HitAt(event->pos());
    setCursor(hit && !hit->schedule.holiday ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TimelineHeaderWidget::mousePressEvent(QMouseEvent* event)
{
    const TimelineDayHitItem* hit = HitAt(event->pos());
    pressed_ = hit ? hit->schedule : schedule_info();
}

void TimelineHeaderWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A press beside the rows leaves an empty record, and its release does nothing.
    if (IsEmptyRecord(pressed_) && !pressed_.seeMore)
        return;
    const schedule_info pressed = pressed_;
    // Cleared before the signal or the window, so one press gives at most one click.
    pressed_ = schedule_info();
    const TimelineDayHitItem* hit = HitAt(event->pos());
    const schedule_info released = hit ? hit->schedule : schedule_info();
    // Releasing on another row, or beside them all, drops the click.
    if (!IsSameRecord(released, pressed))
        return;
    // More than two hit items means that the "See more" row exists, and it was appended last.
    if (hitItems_.size() > kBars && hitItems_.last().rect.contains(event->pos()))
        OpenAlldayDlg();
    else
        emit sig_click(qulonglong(pressed.teamSeq), qulonglong(pressed.scheduleSeq), pressed.start.date(),
                       false);
}

ScheduleAlldayDlg* TimelineHeaderWidget::AlldayDlg() const
{
    return alldayDlg_.data();
}

void TimelineHeaderWidget::OpenAlldayDlg()
{
    // The window deletes itself on close, which empties the QPointer; the next click then builds a
    // new one from the current date and list. A window still open is only brought forward.
    if (!alldayDlg_) {
        alldayDlg_ = new ScheduleAlldayDlg();
        alldayDlg_->setAttribute(Qt::WA_DeleteOnClose);
        SetAskedFrom(alldayDlg_, this);
        alldayDlg_->SetDate(date_);
        alldayDlg_->SetSchedules(allday_);
    }
    alldayDlg_->raise();
    alldayDlg_->activateWindow();
    alldayDlg_->show();
}
