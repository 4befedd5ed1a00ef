/*
 * Builds a timeline of seven day columns under matching headers, with an hour scale at the left,
 * and feeds it with records by day. SetSchedules hands each day to ShowDay, which sends all-day
 * records to the header and timed ones to the column, and then UpdateNow places the current time;
 * a minute timer started at the first show repeats that last step. The strip of day labels, the
 * corner and the hour scale are plain widgets, painted from eventFilter. Clicks from headers and
 * columns meet in OnClick, which passes them to the application header.
 */
#include "schedule/TimelineFrameWidget.h"

#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "schedule/TimelineContentsWidget.h"
#include "schedule/TimelineHeaderWidget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

constexpr int kDays = 7;
constexpr int kMinutesOfDay = 1440;
const QColor kGreyText(100, 100, 100);

QBoxLayout* Bare(QBoxLayout* layout)
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// A function-local static is constructed at first use, so the source can be set at any time
// without depending on the order of static initialisation.
std::function<QDateTime()>& timelineNowSource()
{
    static std::function<QDateTime()> source;
    return source;
}

QDateTime TimelineNow()
{
    return timelineNowSource() ? timelineNowSource()() : QDateTime::currentDateTime();
}

} // namespace

// The source is shared by all frames; an empty function brings back the system clock.
void TimelineFrameWidget::SetNowSource(std::function<QDateTime()> now)
{
    timelineNowSource() = std::move(now);
}

TimelineFrameWidget::TimelineFrameWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimelineFrameWidget"));
    resize(748, 475);
    setStyleSheet(QStringLiteral("QWidget#TimelineFrameWidget { background-color: white; }"));
    auto* layout = Bare(new QVBoxLayout(this));

    head_ = new QWidget(this);
    head_->setObjectName(QStringLiteral("headWidget_"));
    auto* headLayout = Bare(new QVBoxLayout(head_));
    // The one-pixel bottom margin keeps the children off the row where eventFilter draws the line
    // under the head.
    headLayout->setContentsMargins(0, 0, 0, 1);
    headTop_ = new QWidget(head_);
    headTop_->setObjectName(QStringLiteral("headTopWidget_"));
    headTop_->setFixedHeight(35);
    headBottom_ = new QWidget(head_);
    headBottom_->setObjectName(QStringLiteral("headBottomWidget_"));
    auto* bottomLayout = Bare(new QHBoxLayout(headBottom_));
    headLeft_ = new QWidget(headBottom_);
    headLeft_->setObjectName(QStringLiteral("headLeftWidget_"));
    headLeft_->setFixedSize(70, 60);
    bottomLayout->addWidget(headLeft_);
    headLayout->addWidget(headTop_);
    headLayout->addWidget(headBottom_);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("scrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The bar is always present because the header strip reserves its width once, in showEvent; a
    // bar that came and went would push the columns out of line with their headers.
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The contents follow the viewport's width and may grow in height, but the minimum of 1440 set
    // on the scale and columns gives each minute at least one pixel and makes a lower viewport
    // scroll.
    scrollArea_->setWidgetResizable(true);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    contentsWidget_ = new QWidget();
    contentsWidget_->setObjectName(QStringLiteral("contentsWidget_"));
    contentsWidget_->resize(727, 1440);
    auto* contentsLayout = Bare(new QHBoxLayout(contentsWidget_));
    contentLeft_ = new QWidget(contentsWidget_);
    contentLeft_->setObjectName(QStringLiteral("contentLeftWidget_"));
    contentLeft_->setFixedWidth(70);
    contentLeft_->setMinimumHeight(kMinutesOfDay);
    contentLeft_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    contentsLayout->addWidget(contentLeft_);

    for (int i = 0; i < kDays; ++i) {
        auto* header = new TimelineHeaderWidget(headBottom_);
        header->setObjectName(QStringLiteral("header%1_").arg(i + 1));
        header->setFixedHeight(60);
        bottomLayout->addWidget(header);
        auto* column = new TimelineContentsWidget(contentsWidget_);
        column->setObjectName(QStringLiteral("contents%1_").arg(i + 1));
        column->setMinimumHeight(kMinutesOfDay);
        contentsLayout->addWidget(column);
        // The string form matches the signal's const QDate& as QDate after normalisation. A
        // misspelt signature would still compile and fail only at run time, with a warning.
        connect(header, SIGNAL(sig_click(qulonglong, qulonglong, QDate, bool)), this,
                SLOT(OnClick(qulonglong, qulonglong, QDate, bool)));
        connect(column, SIGNAL(sig_click(qulonglong, qulonglong, QDate, bool)), this,
                SLOT(OnClick(qulonglong, qulonglong, QDate, bool)));
        headers_.append(header);
        contents_.append(column);
    }
    scrollArea_->setWidget(contentsWidget_);
    layout->addWidget(head_);
    layout->addWidget(scrollArea_);

    // Must cover each widget that eventFilter paints; one left out would show its own plain
    // background.
    for (QWidget* painted : { head_, headTop_, headLeft_, contentLeft_ })
        painted->installEventFilter(this);
}

// The column gets its date before its schedules, because SetSchedules lays the blocks out against
// that date.
void TimelineFrameWidget::ShowDay(int column, const QDate& day, const QVector<schedule_info>& list)
{
    QVector<schedule_info> allDay;
    QVector<schedule_info> timed;
    for (const schedule_info& s : list)
        (s.allTime ? allDay : timed).append(s);
    headers_.at(column)->SetDate(day);
    headers_.at(column)->SetSchedules(allDay);
    contents_.at(column)->SetDate(day);
    contents_.at(column)->SetSchedules(timed);
}

void TimelineFrameWidget::SetSchedules(const QDateTime& start, const QDateTime& end,
                                       const QMap<QDate, QVector<schedule_info>>& schedules)
{
    start_ = start;
    end_ = end;
    // Equal moments mean the view of a single day: the other columns are hidden and the layouts
    // give that day the whole width.
    if (start == end) {
        const QDate day = start.date();
        for (int i = 0; i < kDays; ++i) {
            headers_.at(i)->hide();
            contents_.at(i)->hide();
        }
        const int column = ColumnOf(day);
        headers_.at(column)->show();
        contents_.at(column)->show();
        ShowDay(column, day, schedules.value(day));
    } else {
        // A day missing from the map yields an empty list, which clears what its column showed
        // before. The validity test ends the loop for an invalid start, which addDays would leave
        // invalid for ever.
        for (QDate day = start.date(); day.isValid() && day <= end.date(); day = day.addDays(1))
            ShowDay(ColumnOf(day), day, schedules.value(day));
    }
    // Comes last, since UpdateNow finds today's column by the dates just set.
    UpdateNow();
}

// Only stores the day; the circle around it appears when the label strip is next painted.
void TimelineFrameWidget::SetSelectedDate(const QDate& day)
{
    selected_ = day;
}

// Does nothing while the scroll bar is not visible, which includes the time before the frame is
// first shown. At a height of 1440, 14:30 lies at 870, and the bar is set a little above that, so
// some of the time before now stays in view. The scroll bar limits values outside its range.
void TimelineFrameWidget::ScrollToNow()
{
    QScrollBar* bar = scrollArea_->verticalScrollBar();
    if (!bar->isVisible())
        return;
    const QTime now = TimelineNow().time();
    const int y = (contentLeft_->height() * (now.hour() * 60 + now.minute())) / kMinutesOfDay;
    const QPoint point = contentLeft_->mapTo(contentsWidget_, QPoint(0, y));
    bar->setValue(point.y() - DpiScaled(60));
}

void TimelineFrameWidget::RefreshView()
{
    for (int i = 0; i < kDays; ++i) {
        headers_.at(i)->update();
        contents_.at(i)->update();
    }
}

// The clock is read once, so date and time belong to the same moment even around midnight. Columns
// for other days get an invalid time, which removes a now line left from yesterday, and the label
// strip repaints because the circle for today may have to move.
void TimelineFrameWidget::UpdateNow()
{
    const QDateTime moment = TimelineNow();
    const QDate today = moment.date();
    const QTime now = moment.time();
    for (TimelineContentsWidget* column : qAsConst(contents_)) {
        column->SetNowTime(column->Date() == today ? now : QTime());
        column->update();
    }
    headTop_->update();
}

// The index is a to-do's id or a schedule's id, depending on isTodo. A to-do is opened without the
// start date.
void TimelineFrameWidget::OnClick(qulonglong team, qulonglong index, const QDate& startDate, bool isTodo)
{
    if (isTodo)
        Header()->ShowTodo(qint64(team), qint64(index));
    else
        Header()->ShowScheduleDetail(qint64(team), qint64(index), startDate);
}

void TimelineFrameWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The styling, the margin and the timer are set up once; running this again would start a
    // further timer at each show.
    if (!firstShow_)
        return;
    firstShow_ = false;
    SetScrollBarStyle(scrollArea_);
    QMargins margins = headBottom_->layout()->contentsMargins();
    // Measured after the scroll bar is styled, as the style can change its width. The same width
    // is kept free at the right of the headers, so that they line up with the columns beside the
    // bar.
    margins.setRight(scrollArea_->verticalScrollBar()->sizeHint().width());
    headBottom_->layout()->setContentsMargins(margins);
    minuteTimer_ = startTimer(60000, Qt::CoarseTimer);
}

void TimelineFrameWidget::timerEvent(QTimerEvent* event)
{
    if (minuteTimer_ != 0 && event->timerId() == minuteTimer_)
        UpdateNow();
    QWidget::timerEvent(event);
}

// Runs while the watched widget handles its paint event, which is when a painter may be opened on
// it. Returning true keeps the widget's own painting from following; other events and other
// widgets go on to the base class.
bool TimelineFrameWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    if (watched == head_) {
        QPainter painter(head_);
        painter.fillRect(head_->rect(), Qt::white);
        painter.setPen(LineColor);
        painter.drawLine(0, head_->height() - 1, head_->width(), head_->height() - 1);
    } else if (watched == headLeft_) {
        PaintCorner(headLeft_);
    } else if (watched == contentLeft_) {
        PaintHourScale(contentLeft_);
    } else if (watched == headTop_) {
        PaintLabels(headTop_);
    } else {
        return QWidget::eventFilter(watched, event);
    }
    return true;
}

void TimelineFrameWidget::PaintCorner(QWidget* widget)
{
    QPainter painter(widget);
    painter.fillRect(widget->rect(), Qt::white);
    painter.setFont(AppFont(widget).ToFont());
    painter.setPen(kGreyText);
    painter.drawText(widget->rect().adjusted(0, DpiScaled(5), -DpiScaled(5), 0),
                     Qt::AlignRight | Qt::AlignTop, tr("all day"));
    painter.setPen(LineColor);
    painter.drawLine(widget->width() - 1, 0, widget->width() - 1, widget->height());
}

void TimelineFrameWidget::PaintHourScale(QWidget* widget)
{
    QPainter painter(widget);
    painter.fillRect(widget->rect(), Qt::white);
    painter.setFont(AppFont(widget).ToFont());
    painter.setPen(kGreyText);
    for (int h = 1; h < 24; ++h) {
        // The same formula as the hour lines in the day columns, so labels and lines meet as long
        // as both have the same height: at 1440, nine o'clock lies at 540. Each label is centred
        // on its line.
        const int y = (widget->height() * h * 60) / kMinutesOfDay;
        // Noon is 12 PM, so 12 is kept and later hours lose 12: 15 becomes PM 3.
        const QString label = h < 12 ? tr("AM %0").arg(h) : tr("PM %0").arg(h == 12 ? 12 : h - 12);
        const QRect rect(0, y - DpiScaled(10), widget->width() - DpiScaled(5), DpiScaled(20));
        painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.setPen(LineColor);
    painter.drawLine(widget->width() - 1, 0, widget->width() - 1, widget->height());
}

void TimelineFrameWidget::PaintLabels(QWidget* widget)
{
    QPainter painter(widget);
    painter.fillRect(widget->rect(), Qt::white);
    painter.setPen(LineColor);
    painter.drawLine(0, widget->height() - 1, widget->width(), widget->height() - 1);
    // Before the first SetSchedules there is no range, and the strip stays blank but for its
    // bottom line.
    if (!start_.isValid())
        return;
    const bool dayView = start_.date() == end_.date();
    for (QDate day = start_.date(); day.isValid() && day <= end_.date(); day = day.addDays(1))
        PaintDayLabel(&painter, day, ShortWeekdayName(day.dayOfWeek()), widget, headers_.at(ColumnOf(day)),
                      dayView);
}

void TimelineFrameWidget::PaintDayLabel(QPainter* painter, const QDate& day, const QString& weekday,
                                        QWidget* strip, TimelineHeaderWidget* header, bool dayView)
{
    // In the view of a single day the hidden headers get no label.
    if (!header->isVisible())
        return;
    // Header and strip sit in different branches of the widget tree, so the position travels
    // through the frame, an ancestor of both.
    const QPoint left = header->mapTo(this, QPoint(0, 0));
    const int x = strip->mapFrom(this, left).x();
    QRect label(x, 0, header->width(), strip->height() - DpiScaled(5));
    const QFont font = AppFont(strip).SetBold(true).ToFont();
    int flags = Qt::AlignHCenter | Qt::AlignBottom;
    if (dayView) {
        flags = Qt::AlignLeft | Qt::AlignBottom;
        label.setLeft(label.left() + DpiScaled(10));
    }
    // Measured with two digits, so that day 5, measured as 05, gets a circle as large as day 25;
    // the number itself is drawn without the zero.
    const QRect number = QFontMetrics(font).boundingRect(
        label, flags, QStringLiteral("%1").arg(day.day(), 2, 10, QLatin1Char('0')));
    const int radius = number.width() / 2 + DpiScaled(4);
    const QPoint centre(number.left() + number.width() / 2, number.top() + number.height() / 2);
    painter->save();
    painter->setFont(font);
    QColor numberColour = kGreyText;
    const bool today = day == TimelineNow().date();
    if (today || day == selected_) {
        // Today takes precedence over the selected day: the accent fill and white number are used
        // even when both fall on the same date.
        const QColor fill = today ? AccentColor : QColor(Qt::lightGray);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(fill);
        painter->setBrush(fill);
        painter->drawEllipse(centre, radius, radius);
        if (today)
            numberColour = Qt::white;
    }
    painter->setPen(numberColour);
    painter->drawText(number, Qt::AlignCenter, QStringLiteral("%0").arg(day.day()));
    painter->setPen(kGreyText);
    QRect weekdayRect = label;
    // The weekday starts just right of the circle's edge, and the space is kept even when no
    // circle is drawn, so the text does not shift when the selection changes.
    weekdayRect.setLeft(centre.x() + DpiScaled(2) + radius);
    painter->drawText(weekdayRect, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("(%0)").arg(weekday));
    painter->restore();
}
