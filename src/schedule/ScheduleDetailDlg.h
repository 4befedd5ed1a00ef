#pragma once

#include "api/Zentroapi.h"
#include "api/records/schedule_records.h"
#include "common/FetchGate.h"

#include <QDate>
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <functional>

class ContentsBrowser;
class NewScheduleDlg;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class PeopleDetailView;
class QSkinButton;
class delete_schedule_Ret;
class get_schedule_Ret;

// One schedule of a team, as one occurrence when it repeats: title, date
// and time, the repeat rule, place, host, attendees and contents. Its
// creator may edit or delete it. Loaded on the first show and on every
// Reload (one request at a time, FetchGate: what changes meanwhile comes
// with one more after it); it closes when the schedule is gone.
class ScheduleDetailDlg : public QDialog
{
    Q_OBJECT
public:
    ScheduleDetailDlg(const qint64& team, const qint64& schedule, QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    qint64 ScheduleId() const { return schedule_; }
    qint64 GetScheduleSeq() const { return schedule_; }
    // The occurrence the next load and a later "Delete after schedule" use.
    void SetDate(const QDate& day) { day_ = day; }
    QDate Date() const { return day_; }
    void Reload();
    void CloseWindow() { close(); }

    const schedule_info& Schedule() const { return entry_; }
    // The repeat line of a schedule's rule, empty for none.
    static QString RepeatText(const schedule_info& schedule);
    QMenu* DeleteMenu() const { return deleteMenu_; }
    QAction* DeleteCurrentAction() const { return deleteCurrent_; }
    QAction* DeleteAfterAction() const { return deleteAfter_; }
    QPushButton* EditButton() const { return editButton_; }
    QPushButton* DeleteButton() const { return deleteButton_; }
    QSkinButton* MorePeopleButton() const { return morePeopleButton_; }
    PeopleDetailView* PeopleView() const; // the open people window, or null
    // The editor while it runs over this window, or null.
    NewScheduleDlg* Editor() const;
    // The modal editor's own opening, for a test to drive it.
    using EditorRunner = std::function<void(QDialog* editor)>;
    static void SetEditorRunner(const EditorRunner& runner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    bool RequestSchedule();
    void DeleteSchedule(bool repeating, bool withFollowing);
    void OnEditClicked();
    void OnDeleteClicked();
    void AskAndDelete(const QString& question, bool repeating, bool withFollowing);
    void Message(const QString& text);
    static void OnScheduleReply(void* userData, get_schedule_Ret* ret);
    static void OnDeleteReply(void* userData, delete_schedule_Ret* ret);
    void PaintTitle();
    void PaintHost();
    void PaintAttendees();
    void OnMorePeopleClicked();

    qint64 team_ = 0;
    qint64 schedule_ = 0;
    schedule_info entry_;
    bool firstShow_ = true;
    Zentroapi api_;
    FetchGate reloadGate_ { this, [this](const FetchGate::Key&) { return RequestSchedule(); } };
    QPixmap defaultAvatar_;
    QMenu* deleteMenu_ = nullptr;
    QAction* deleteCurrent_ = nullptr;
    QAction* deleteAfter_ = nullptr;
    QDate day_;
    QRect hostNameRect_;
    QRect avatarRect_;
    bool editing_ = false; // the modal editor runs over this window
    bool closeAfterEdit_ = false; // a close asked for while it ran
    QPointer<PeopleDetailView> peopleView_; // the attendees' list, while open
    QPointer<NewScheduleDlg> editor_;

    QWidget* topWidget_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QLabel* dateTimeLabel_ = nullptr;
    QLabel* repeatDateLabel_ = nullptr;
    QWidget* locationWidget_ = nullptr;
    QLabel* locationLabelValue_ = nullptr;
    QWidget* hostValueWidget_ = nullptr;
    QWidget* attendeesValueWidget_ = nullptr;
    QSkinButton* morePeopleButton_ = nullptr;
    ContentsBrowser* contentsValueWidget_ = nullptr;
};
