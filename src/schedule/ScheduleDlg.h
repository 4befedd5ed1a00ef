#pragma once

#include "api/Zentroapi.h"
#include "api/records/schedule_records.h"
#include "common/WaitCursor.h"

#include <QDate>
#include <QDialog>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <functional>

class DatePickWidget;
class MonthlyScheduleWidget;
class NewScheduleDlg;
class ScheduleInformWidget;
class ScheduleSearchDlg;
class QPushButton;
class QSkinButton;
class QSkinCheckButton;
class QWidget;
class TimelineFrameWidget;
class get_schedule_holiday_Ret;
class get_user_schedule_Ret;

// The calendar of one team: a month, a week or a day of its schedules,
// to-dos and public holidays. The window asks for the shown range and for
// the holidays of the range's years (kept for its life), merges them into
// one map of day lists and hands that to the visible view. Only the reply
// of the newest request counts; holidays join the days when they come, so
// a slow or failed holiday request never holds the schedules back.
class ScheduleDlg : public QDialog
{
    Q_OBJECT
public:
    enum ViewMode { Monthly = 0, Weekly = 1, Daily = 2 };

    explicit ScheduleDlg(const qint64& team, QWidget* parent = nullptr);
    ~ScheduleDlg() override;

    qint64 TeamId() const { return teamId_; }
    void RefreshBadge(qint64 team);
    // Repaints the visible view; with reload asks for its range again.
    void RefreshViews(bool reload);
    void MarkInformRead(qint64 team, qint64 schedule);
    void RemoveInform(qint64 team, qint64 noti, int read);
    // A schedule of any team was made, removed or changed.
    void RefreshInforms();
    ScheduleInformWidget* InformPanel() const;
    void ShowInformPanel();
    QSkinButton* AlarmButton() const { return alarmButton_; }

    void SetViewMode(int mode, bool scrollToNow);
    // The date whose month, week or day the next SetViewMode shows.
    void SetCurrentDate(const QDate& date) { currentDate_ = date; }
    void ShowPrevious();
    void ShowNext();

    int ViewMode() const { return viewMode_; }
    QDate CurrentDate() const { return currentDate_; }
    const QMap<QDate, QVector<schedule_info>>& DaySchedules() const { return daySchedules_; }
    MonthlyScheduleWidget* Calendar() const { return calendarWidget_; }
    TimelineFrameWidget* WeekView() const { return weeklyWidget_; }
    TimelineFrameWidget* DayView() const { return dailyWidget_; }
    // The date header's text for a mode and a date.
    static QString DateHeaderText(int mode, const QDate& date);
    // Sunday to Saturday around the date.
    static QDate WeekStart(const QDate& date);
    static QDate WeekEnd(const QDate& date);

    using Clock = std::function<qint64()>; // milliseconds since the epoch
    // The refresh throttle's clock; empty: the system's.
    static void SetClock(const Clock& clock);
    // Where windows take today from (at their start and for the today
    // button); the system's date when empty. Tests hand in a date of their own.
    static void SetTodaySource(std::function<QDate()> today);
    DatePickWidget* DatePicker() const;
    NewScheduleDlg* ScheduleEditor() const;
    ScheduleSearchDlg* SearchDlg() const;
    QSkinButton* AddButton() const { return addButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Range
    {
        int mode = -1;
        QDate first;
        QDate last;
    };

    void BuildForm();
    void RequestMonthSchedules();
    void RequestWeekSchedules();
    void RequestDaySchedules();
    void RequestRange(int mode, const QDate& first, const QDate& last);
    static void OnMonthSchedulesReceived(void* userData, get_user_schedule_Ret* ret);
    static void OnWeekSchedulesReceived(void* userData, get_user_schedule_Ret* ret);
    static void OnDaySchedulesReceived(void* userData, get_user_schedule_Ret* ret);
    static void OnHolidaysReceived(void* userData, get_schedule_holiday_Ret* ret);
    void OnSchedulesReceived(int mode, get_user_schedule_Ret* ret);
    void ApplyHolidays(int year);
    void MergeHolidays(int year, const QVector<holiday_info>& holidays);
    void HandOver();
    void ShowPage(int mode);
    void PaintViewButton(QSkinButton* button, int mode, const QString& label);
    void PaintDateButton();
    void Refresh();
    void ShowDatePicker();
    void ShowScheduleEditor();
    void ShowSearchDlg();

    bool firstShow_ = true;
    qint64 teamId_ = 0;
    int viewMode_ = Monthly;
    QDate currentDate_;
    Zentroapi api_;
    QMap<QDate, QVector<schedule_info>> daySchedules_;
    QMap<int, QVector<holiday_info>> holidayCache_;
    Range shown_; // the range daySchedules_ holds
    Range wanted_; // the newest range asked for; older replies are dropped
    QSet<int> holidaysAsked_; // years whose request is out
    QSet<int> holidaysMerged_; // years merged into daySchedules_
    QPixmap arrowPixmap_;
    WaitCursor waitCursor_ { true };

    QWidget* montlyWidget_ = nullptr;
    MonthlyScheduleWidget* calendarWidget_ = nullptr;
    TimelineFrameWidget* weeklyWidget_ = nullptr;
    TimelineFrameWidget* dailyWidget_ = nullptr;
    QSkinButton* leftButton_ = nullptr;
    QSkinButton* rightButton_ = nullptr;
    QPushButton* dateButton_ = nullptr;
    QSkinCheckButton* viewTodoCheckBox_ = nullptr;
    QSkinButton* monthlyButton_ = nullptr;
    QSkinButton* weeklyButton_ = nullptr;
    QSkinButton* dailyButton_ = nullptr;
    QSkinButton* todayButton_ = nullptr;
    QSkinButton* refreshButton_ = nullptr;
    QSkinButton* searchButton_ = nullptr;
    QSkinButton* alarmButton_ = nullptr;
    QSkinButton* addButton_ = nullptr;
    QPointer<DatePickWidget> datePicker_;
    QPointer<NewScheduleDlg> scheduleEditor_;
    QPointer<ScheduleSearchDlg> searchDlg_;
    QPointer<ScheduleInformWidget> informPanel_;
};
