#include "widgets/CalendarWidget.h"

#include "common/AppFont.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QPainter>
#include <QTextCharFormat>

namespace {

std::function<QDate()>& todaySource()
{
    static std::function<QDate()> source;
    return source;
}

} // namespace

void CalendarWidget::SetTodaySource(std::function<QDate()> today)
{
    todaySource() = std::move(today);
}

CalendarWidget::CalendarWidget(QWidget* parent) : QCalendarWidget(parent)
{
    setSelectionMode(QCalendarWidget::SingleSelection);
    connect(this, &QCalendarWidget::clicked, this, &CalendarWidget::onClicked);
    connect(this, &QCalendarWidget::currentPageChanged, this, &CalendarWidget::onCurrentPageChanged);

    QTextCharFormat header = headerTextFormat();
    header.setFontWeight(75);
    setHeaderTextFormat(header);
    for (Qt::DayOfWeek day : { Qt::Saturday, Qt::Sunday }) {
        QTextCharFormat format = weekdayTextFormat(day);
        format.setForeground(QBrush(Qt::black, Qt::SolidPattern));
        setWeekdayTextFormat(day, format);
    }

    Reset();
    setCurrentPage(shownYear_, shownMonth_);

    endPointColor_ = AccentColor;
    bandColor_ = AccentColor.lighter(150);
    todayColor_ = AccentColor;
}

int CalendarWidget::BandHeight()
{
    return DpiScaled(23);
}

void CalendarWidget::Reset()
{
    pickMode_ = PickNone;
    today_ = todaySource() ? todaySource()() : QDate::currentDate();
    shownYear_ = today_.year();
    shownMonth_ = today_.month();
    begin_ = QDate();
    end_ = QDate();
    // The toolkit's own selection (which bounds the shown page) on the same today.
    setSelectedDate(today_);
    setCurrentPage(shownYear_, shownMonth_);
}

void CalendarWidget::SelectDate(const QDate& date)
{
    if (pickMode_ == PickSingle) {
        begin_ = end_ = date;
    } else if (pickMode_ == PickPeriod) {
        // The first click picks a day, the second completes the period in
        // click order, the third starts over.
        if (begin_.isValid() && begin_ == end_)
            end_ = date;
        else
            begin_ = end_ = date;
    }
    updateCells();
}

void CalendarWidget::onClicked(const QDate& date)
{
    SelectDate(date);
    emit sig_selectionChanged(begin_, end_);
}

void CalendarWidget::onCurrentPageChanged(int year, int month)
{
    shownYear_ = year;
    shownMonth_ = month;
    setCurrentPage(year, month);
    emit sig_currentPageChanged(year, month);
}

void CalendarWidget::PaintDayNumber(QPainter* painter, const QRect& rect, const QDate& date,
                                    const QColor& colour) const
{
    painter->save();
    painter->setFont(AppFont(painter).SetBold(false));
    if (colour.isValid())
        painter->setPen(colour);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}

void CalendarWidget::PaintCircle(QPainter* painter, const QRect& rect, const QColor& colour) const
{
    const int radius = BandHeight() / 2;
    const QPoint centre((rect.left() + rect.right()) / 2, (rect.top() + 1 + rect.bottom()) / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(colour, 0));
    painter->setBrush(colour);
    painter->drawEllipse(centre, radius, radius);
    painter->restore();
}

void CalendarWidget::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    const int bandHeight = BandHeight();
    const QRect band(rect.left(), rect.top() + (rect.height() - bandHeight) / 2, rect.width(), bandHeight);
    const int half = rect.width() / 2;
    const bool inShownMonth = date.month() == shownMonth_;
    const QColor pickedText = inShownMonth ? whiteColor_ : greyColor_;

    painter->fillRect(rect, whiteColor_);

    const bool picked = begin_.isValid() && end_.isValid();
    const QDate first = picked ? qMin(begin_, end_) : QDate();
    const QDate last = picked ? qMax(begin_, end_) : QDate();
    if (!picked || date < first || date > last) {
        QColor colour;
        if (date == today_)
            colour = todayColor_;
        else if (!inShownMonth || date > maximumDate() || date < minimumDate())
            colour = greyColor_;
        PaintDayNumber(painter, rect, date, colour);
        return;
    }

    const int weekday = date.dayOfWeek();
    if (date == first || date == last) {
        if (first != last) {
            if (date == first && weekday != Qt::Saturday)
                painter->fillRect(QRect(QPoint(rect.left() + half, band.top()), band.bottomRight()),
                                  bandColor_);
            else if (date == last && weekday != Qt::Sunday)
                painter->fillRect(QRect(band.topLeft(), QPoint(rect.right() - half, band.bottom())),
                                  bandColor_);
        }
        PaintCircle(painter, rect, endPointColor_);
    } else if (weekday == Qt::Sunday) {
        painter->fillRect(QRect(QPoint(rect.left() + half, band.top()), band.bottomRight()), bandColor_);
        PaintCircle(painter, rect, bandColor_);
    } else if (weekday == Qt::Saturday) {
        painter->fillRect(QRect(band.topLeft(), QPoint(rect.right() - half, band.bottom())), bandColor_);
        PaintCircle(painter, rect, bandColor_);
    } else {
        painter->fillRect(band, bandColor_);
    }
    PaintDayNumber(painter, rect, date, pickedText);
}
