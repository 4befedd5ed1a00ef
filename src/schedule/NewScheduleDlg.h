#pragma once

#include "api/records/schedule_records.h"

#include <QDateTime>
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

// The schedule editor. For now it holds the entry it was given and shows
// its title and content; the calendar's own editor grows from here.
class NewScheduleDlg : public QDialog
{
    Q_OBJECT
public:
    explicit NewScheduleDlg(qint64 team, QWidget* parent = nullptr);

    // 0: create ("Schedule Create").
    void SetEditMode(int mode);
    void SetScheduleData(const schedule_info& entry);
    // The proposed start of a new schedule.
    void SetStartTime(const QDateTime& start) { start_ = start; }
    QDateTime StartTime() const { return start_; }

    qint64 Team() const { return team_; }
    int EditMode() const { return mode_; }
    const schedule_info& ScheduleData() const { return entry_; }

private:
    qint64 team_;
    int mode_ = 0;
    schedule_info entry_;
    QDateTime start_;
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* content_ = nullptr;
};
