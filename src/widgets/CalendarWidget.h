#pragma once

#include <QCalendarWidget>
#include <QColor>
#include <QDate>

#include <functional>

// The month calendar of the date picker. It keeps its own pick (one date,
// or a period of two dates in click order) instead of the toolkit's
// selection and paints it as accent circles joined by a lighter band.
class CalendarWidget : public QCalendarWidget
{
    Q_OBJECT
public:
    enum PickModes { PickNone = 0, PickSingle = 1, PickPeriod = 2 };

    explicit CalendarWidget(QWidget* parent = nullptr);

    // No pick, no pick mode, today's month shown; today is taken again.
    void Reset();
    // Applies a pick as a click would, without signalling.
    void SelectDate(const QDate& date);
    int PickMode() const { return pickMode_; }
    void SetPickMode(int mode) { pickMode_ = mode; }

    QDate Begin() const { return begin_; }
    QDate End() const { return end_; }
    int ShownYear() const { return shownYear_; }
    int ShownMonth() const { return shownMonth_; }
    // The height of the band and the circles' diameter, DPI-scaled.
    static int BandHeight();
    // Where calendars made or reset from now on take today from; the
    // system's date when empty. Tests hand in a date of their own.
    static void SetTodaySource(std::function<QDate()> today);

signals:
    void sig_currentPageChanged(int year, int month);
    void sig_selectionChanged(QDate begin, QDate end);

public slots:
    void onClicked(const QDate& date);
    void onCurrentPageChanged(int year, int month);

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    void PaintDayNumber(QPainter* painter, const QRect& rect, const QDate& date, const QColor& colour) const;
    void PaintCircle(QPainter* painter, const QRect& rect, const QColor& colour) const;

    int shownYear_ = 0;
    int shownMonth_ = 0;
    QDate today_;
    QDate begin_;
    QDate end_;
    int pickMode_ = PickNone;
    QColor endPointColor_;
    QColor bandColor_;
    QColor greyColor_ { 200, 200, 200 };
    QColor whiteColor_ { Qt::white };
    QColor todayColor_;
};
