#pragma once

#include "api/records/vote_records.h"
#include "common/WaitCursor.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QVector>

#include <functional>

class ContentsEdit;
class DatePickWidget;
class DraftGuard;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QSkinButton;
class QSkinCheckButton;
class QSkinRadioButton;
class TimePicker;
class VoteListItemWidget;

// The vote editor: a title, text or date items (each with an optional
// picture), a deadline, three options and a description. "Create" uploads
// the pictures still to be uploaded, one after another, checks the form,
// writes the record and says so with sig_createVote; the window that opened
// it takes the vote with GetVoteData and posts it with its own message.
class NewVoteDlg : public QDialog
{
    Q_OBJECT
public:
    explicit NewVoteDlg(const qint64& teamId, QWidget* parent = nullptr);
    ~NewVoteDlg() override;

    // Before the first show; a vote with a title and an end time fills the form.
    void SetVoteData(const vote_info& vote);
    vote_info GetVoteData() const { return voteData; }
    void GetVoteData(vote_info& out) const { out = voteData; }
    // Closes without asking about what was typed.
    void CloseSilently();

    qint64 Team() const { return teamId; }
    // The moment the deadline is checked against (the clock by default).
    void SetClock(const std::function<QDateTime()>& now) { clock = now; }
    // Checks the form and writes the record; false with its message shown.
    bool BuildVoteData();

    // What tests drive.
    QLineEdit* TitleEdit() const { return titleLineEdit_; }
    QPushButton* CreateButton() const { return createButton_; }
    QPushButton* DoneButton() const { return createButton_; }
    QSkinButton* AddButton() const { return addButton_; }
    QSkinRadioButton* TextRadio() const { return textRadioButton_; }
    QSkinRadioButton* DateRadio() const { return dateRadioButton_; }
    QSkinCheckButton* MultiChoiceCheck() const { return multiChoiceCheck_; }
    QSkinCheckButton* AnonymousCheck() const { return anonymousVoteCheck_; }
    QSkinCheckButton* OptionalItemsCheck() const { return optionalItemsCheck_; }
    ContentsEdit* DescriptionEdit() const { return descriptionTextEdit_; }
    QLabel* DeadlineLabel() const { return dateLabel_; }
    TimePicker* TimePick() const { return timePickWidget_; }
    QListWidget* ItemList() const { return voteItemListWidget_; }
    int RowCount() const;
    VoteListItemWidget* Row(int index) const;
    bool IsBusy() const { return waitCursor.IsActive(); }
    // Sets the deadline as the date box and the time picker show it.
    void SetDeadline(const QDateTime& when);
    QDate DeadlineDate() const { return deadlineDate_; }

signals:
    void sig_createVote();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void SetDefaultDeadline();
    void SetDeadlineDate(const QDate& date);
    void AddItemRow(const vote_item_info& item, bool focus);
    void ResetItems();
    void UpdateListHeight(int emptyHeight);
    int FilledItemCount() const;
    void OnRowCancelClicked(QListWidgetItem* item);
    void OnKindClicked(bool date);
    void OpenDeadlinePopup();
    void OnCreateButtonClicked();
    void ProcessNextUpload();
    void OnRowUploadComplete(VoteListItemWidget* row);
    void SetBusy(bool busy);
    QDateTime Now() const;

    bool shownOnce = false;
    qint64 teamId = 0;
    vote_info voteData;
    QPointer<DatePickWidget> datePopup;
    DraftGuard* draftGuard_ = nullptr;
    QVector<VoteListItemWidget*> uploadQueue;
    WaitCursor waitCursor { true };
    std::function<QDateTime()> clock;
    bool dateKind = false; // the kind the rows have now
    QDate deadlineDate_;

    QScrollArea* scrollArea_ = nullptr;
    QLineEdit* titleLineEdit_ = nullptr;
    QSkinRadioButton* textRadioButton_ = nullptr;
    QSkinRadioButton* dateRadioButton_ = nullptr;
    QListWidget* voteItemListWidget_ = nullptr;
    QSkinButton* addButton_ = nullptr;
    QWidget* voteItemWidget_ = nullptr;
    QWidget* deadlineDateWidget_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    TimePicker* timePickWidget_ = nullptr;
    QSkinCheckButton* multiChoiceCheck_ = nullptr;
    QSkinCheckButton* anonymousVoteCheck_ = nullptr;
    QSkinCheckButton* optionalItemsCheck_ = nullptr;
    ContentsEdit* descriptionTextEdit_ = nullptr;
    QPushButton* createButton_ = nullptr;
};
