#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"

#include <QDate>
#include <QDialog>
#include <QPointer>

#include <functional>

class DatePickWidget;
class QPushButton;
class QWidget;
class ScheduleSearchTreeWidget;
class SearchEdit;
class get_schedule_search_Ret;

// The search of one team's schedules for a word within a date range (the
// current and the next month until changed); a found schedule opens its
// detail window. Only the newest search's results are listed.
class ScheduleSearchDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ScheduleSearchDlg(qint64 team, QWidget* parent = nullptr);
    ~ScheduleSearchDlg() override;

    QDate StartDate() const { return start_; }
    QDate EndDate() const { return end_; }
    ScheduleSearchTreeWidget* Results() const { return resultTreeWidget_; }
    SearchEdit* SearchField() const { return searchEdit_; }
    DatePickWidget* DatePicker() const;
    // Today as the default range sees it; empty: the system's.
    static void SetToday(const std::function<QDate()>& today);

public slots:
    void SetStartDate(const QDate& date);
    void SetEndDate(const QDate& date);
    void ResetDates();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSearch();
    void RequestSearch(const QString& word);
    void CancelSearch();
    static void OnSearchReply(void* userData, get_schedule_search_Ret* ret);
    void ShowDatePicker(QPushButton* button, bool start);
    void PaintDateButton(QPushButton* button, const QDate& date);
    void Message(const QString& text);

    qint64 team_ = 0;
    Zentroapi api_;
    QDate start_;
    QDate end_;
    QPointer<DatePickWidget> datePicker_;
    WaitCursor waitCursor_ { true };
    int generation_ = 0; // a newer search or a clear outdates the users' continuation

    SearchEdit* searchEdit_ = nullptr;
    QPushButton* filterButton_ = nullptr;
    QWidget* filterWidget_ = nullptr;
    QPushButton* startDateButton_ = nullptr;
    QPushButton* endDateButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    ScheduleSearchTreeWidget* resultTreeWidget_ = nullptr;
};
