#pragma once

#include "api/records/schedule_records.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QVector>
#include <QWidget>

#include <functional>

class QScrollArea;
class TimelineContentsWidget;
class TimelineHeaderWidget;

// The week view and the day view of the schedule window: seven day
// columns, Sunday to Saturday, each a label, an all-day strip and a
// scrollable 24-hour column, beside an hour scale; the day view shows the
// column of its day alone. A minute tick keeps the now line current.
class TimelineFrameWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimelineFrameWidget(QWidget* parent = nullptr);

    // Start equal to end: the day view of that date.
    void SetSchedules(const QDateTime& start, const QDateTime& end,
                      const QMap<QDate, QVector<schedule_info>>& schedules);
    void SetSelectedDate(const QDate& day);
    void ScrollToNow();
    void RefreshView();

    QDateTime Start() const { return start_; }
    QDateTime End() const { return end_; }
    const QVector<TimelineHeaderWidget*>& Headers() const { return headers_; }
    const QVector<TimelineContentsWidget*>& Contents() const { return contents_; }
    QScrollArea* ScrollArea() const { return scrollArea_; }

    // Sunday 0 to Saturday 6.
    static int ColumnOf(const QDate& day) { return day.dayOfWeek() % 7; }
    // Where the now line and today's label take the present moment from;
    // the system's clock when empty. Tests hand in a moment of their own.
    static void SetNowSource(std::function<QDateTime()> now);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnClick(qulonglong team, qulonglong index, const QDate& startDate, bool isTodo);

private:
    void ShowDay(int column, const QDate& day, const QVector<schedule_info>& list);
    void UpdateNow();
    void PaintHourScale(QWidget* widget);
    void PaintCorner(QWidget* widget);
    void PaintLabels(QWidget* widget);
    void PaintDayLabel(QPainter* painter, const QDate& day, const QString& weekday, QWidget* strip,
                       TimelineHeaderWidget* header, bool dayView);

    QDateTime start_;
    QDateTime end_;
    QVector<TimelineHeaderWidget*> headers_;
    QVector<TimelineContentsWidget*> contents_;
    bool firstShow_ = true;
    QDate selected_;
    int minuteTimer_ = 0;
    QWidget* head_ = nullptr;
    QWidget* headTop_ = nullptr;
    QWidget* headBottom_ = nullptr;
    QWidget* headLeft_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* contentsWidget_ = nullptr;
    QWidget* contentLeft_ = nullptr;
};
