#pragma once

#include "api/Zentroapi.h"
#include "api/records/schedule_records.h"
#include "common/WaitCursor.h"

#include <QDateTime>
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QVector>

class DatePickWidget;
class DraftGuard;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QSkinButton;
class QSkinCheckButton;
class QSkinComboBox;
class QTextEdit;
class TimePicker;
class post_schedule_Ret;
class put_schedule_Ret;

// The editor of one schedule of a team: title, start and end (or all day),
// a repeat rule with its end, place, attendees and description. It sends a
// new schedule or the change of a stored one, tells the header, and closes.
class NewScheduleDlg : public QDialog
{
    Q_OBJECT
public:
    enum Repeat { NoRepeat = 0, Daily = 1, Weekly = 2, Monthly = 3, Yearly = 4 };

    explicit NewScheduleDlg(qint64 team, QWidget* parent = nullptr);
    ~NewScheduleDlg() override;

    // 0 create ("Schedule Create"), 1 modify.
    void SetEditMode(int mode);
    void SetScheduleData(const schedule_info& entry);
    // The proposed start of a new schedule, rounded down to its hour or
    // half hour; the end an hour later.
    void SetStartDateTime(const QDateTime& start);

    // The start a new schedule opened at that moment proposes.
    static QDateTime DefaultStart(const QDateTime& now);

    qint64 Team() const { return team_; }
    int EditMode() const { return mode_; }
    const schedule_info& ScheduleData() const { return entry_; }
    QDateTime StartTime() const { return start_; }
    QDateTime EndTime() const { return end_; }
    QDateTime RepeatEnd() const { return repeatEnd_; }
    const QVector<qint64>& Attendees() const { return attendees_; }
    void SetAttendees(const QVector<qint64>& users) { attendees_ = users; }
    // Whether the repeat choice offers that entry now.
    bool RepeatOffered(int repeat) const;
    QSkinComboBox* RepeatChoice() const { return repeatComboBox_; }
    QSkinComboBox* RepeatSetting() const { return repeatSettingComboBox_; }
    QMenu* ScopeMenu() const { return scopeMenu_; }
    QAction* CurrentScopeAction() const { return currentAction_; }
    QAction* AfterScopeAction() const { return afterAction_; }
    // The editing steps the date pop-ups and time pickers run.
    void ChooseStartDate(const QDate& date);
    void ChooseStartTime(const QTime& time);
    void ChooseEndDate(const QDate& date);
    void ChooseEndTime(const QTime& time);
    void ChooseRepeatEnd(const QDate& date);

public slots:
    void OnIndexChangedRepeatCombo(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void FitToTexts();
    // The kind a sign-out the program makes keeps the texts as.
    void KeepFieldsAs(const QString& kind);
    void FitComboToItems(QSkinComboBox* box);
    void ApplyDefaultTimes();
    void ShowTimes();
    void ReevaluateRepeat();
    void Collect();
    bool Check();
    void Save();
    void Create();
    void Change(int scope);
    void PickAttendees();
    void ShowDatePicker(QPushButton* button, int which);
    void Message(const QString& text);
    void PaintDateButton(QPushButton* button, const QDateTime& date);
    void PaintWeekdays();
    void PaintCreateButton();
    static void OnPosted(void* userData, post_schedule_Ret* ret);
    static void OnPut(void* userData, put_schedule_Ret* ret);

    qint64 team_;
    int mode_ = 0;
    schedule_info entry_;
    QDateTime start_;
    QDateTime end_;
    QDateTime repeatEnd_;
    QVector<qint64> attendees_;
    QPixmap calendarPixmap_;
    QPointer<DatePickWidget> datePicker_;
    DraftGuard* draftGuard_ = nullptr;
    bool repeatLock_ = false;
    int loadedRepeat_ = 0; // the repeat of the schedule as it was given
    bool repeatHidden_[5] = { false, false, false, false, false };
    QMenu* scopeMenu_ = nullptr;
    QAction* currentAction_ = nullptr;
    QAction* afterAction_ = nullptr;
    WaitCursor waitCursor_ { true };
    Zentroapi api_;

    QLineEdit* titleLineEdit_ = nullptr;
    QWidget* dateWidget_ = nullptr;
    QSkinButton* startDateButton_ = nullptr;
    TimePicker* startTimeComboBox_ = nullptr;
    TimePicker* endTimeComboBox_ = nullptr;
    QSkinButton* endDateButton_ = nullptr;
    QSkinCheckButton* allDayCheckBox_ = nullptr;
    QWidget* repeatWidget_ = nullptr;
    QSkinComboBox* repeatComboBox_ = nullptr;
    QWidget* repeatSettingWidget_ = nullptr;
    QSkinComboBox* repeatSettingComboBox_ = nullptr;
    QWidget* repeatWeekdayWidget_ = nullptr;
    QWidget* endOfRepeatWidget_ = nullptr;
    QPushButton* repeatEndDateButton_ = nullptr;
    QLineEdit* locationLineEdit_ = nullptr;
    QSkinButton* addUserButton_ = nullptr;
    QTextEdit* descriptionEdit_ = nullptr;
    QPushButton* createButton_ = nullptr;
};
