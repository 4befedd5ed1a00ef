#pragma once

#include "api/Zentroapi.h"
#include "api/records/vote_records.h"
#include "common/FetchGate.h"
#include "common/WaitCursor.h"

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QVector>

class DialogPositioner;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QSkinButton;
class QTimer;
class VoteCheckWidget;
class VoteListItemWidget;
class delete_vote_Ret;
class get_vote_Ret;
class post_vote_item_Ret;
class post_vote_user_pick_Ret;
class put_vote_end_Ret;

// One vote's window: who posted it where, its title, description, deadline
// and options, one check row per item, and the buttons of its mode: "YES"
// (the user may answer), "PICK" (answered) or "END" (ended). It loads the
// vote on its first show and again after every change the user makes.
class VoteWidget : public QDialog
{
    Q_OBJECT
public:
    explicit VoteWidget(const qint64& voteSeq, QWidget* parent = nullptr);
    ~VoteWidget() override;

    bool RequestVote();
    // A reload the vote's events ask for: one request at a time (FetchGate),
    // what changes meanwhile comes with one more after it.
    void Reload();
    // A fresh load after the user's own change: at once, through the gate of
    // the events' reloads (one request at a time); the picks come from the reply.
    void ReloadVote();
    qint64 GetVoteSeq() const { return voteSeq; }
    qint64 VoteId() const { return voteSeq; }
    qint64 TeamId() const { return teamId; }
    void SetMode(const QString& mode);
    void SetVoteButtonEnabled(bool enabled);
    // Opens (false) or closes (true) the row in which a new item is written.
    void SetItemEditorHidden(bool hidden);
    void PostVoteItem(const QString& title, const QString& fileId);

    // What tests read.
    QString Mode() const { return mode; }
    const QVector<qint64>& Picks() const { return myPicks; }
    int RowCount() const;
    VoteCheckWidget* Row(int index) const;
    QPushButton* VoteButton() const { return voteButton_; }
    QPushButton* RevoteButton() const { return revoteButton_; }
    QPushButton* FinishButton() const { return finishButton_; }
    QPushButton* DownloadButton() const { return downloadButton_; }
    QPushButton* PeopleButton() const { return peopleButton_; }
    // The open participants list and picture viewer, or null.
    QDialog* PeopleView() const { return peopleView; }
    QWidget* ImageViewer() const { return imageViewer; }
    QWidget* AddWidget() const { return addWidget_; }
    QPushButton* AddButton() const { return addButton_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    // The open add-item row, or null.
    VoteListItemWidget* ItemEditor() const;
    QMenu* MoreMenu() const { return moreMenu; }
    QSkinButton* MoreViewButton() const { return moreViewButton_; }
    QLabel* DescriptionLabel() const { return descriptionText_; }
    const vote_info& VoteData() const { return voteData; }
    QString SendType() const { return sendType; }
    bool IsLoaded() const { return loads > 0; }
    int Loads() const { return loads; }
    // Saves who voted for what into a folder the user picks.
    void ExportResult();
    // The result file's lines as ExportResult writes them, from what the
    // window loaded and the organisation cache.
    QVector<QStringList> ResultRows() const;
    QStringList ResultHeader() const;
    // The result file's name for the loaded title.
    QString ResultFileName() const;
    // The texts the header and the title line paint.
    QString TitleText() const;
    QString OptionsText() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void AddItemRow(const vote_item_info& item);
    void OnPickItem(quint64 item);
    void OnUnpickItem(quint64 item);
    void OnVoteButtonClicked();
    void OnRevoteButtonClicked();
    void OnMoreViewButtonClicked();
    void OnMoveTriggered();
    void OnPeopleButtonClicked();
    void OnClickImage(quint64 item);
    // The chat, post or note the vote was posted in hears of its end or deletion.
    void TellSource(bool deleted);
    void OnDeleteTriggered();
    void OnFinishButtonClicked();
    void OnAddButtonClicked();
    void OnOkButtonClicked();
    void OnUploadImageComplete();
    void RequestThumbnails();
    void CreateMenuActions();
    bool IsOwner() const;
    void PaintHeader();
    void PaintTitle();
    void PaintOptions();
    void PaintPeopleButton();
    void FitPeopleButton();
    void PaintDownloadButton();
    void WriteResult(const QString& folder);

    static void OnGetVote(void* self, get_vote_Ret* record);
    static void OnPickResult(void* self, post_vote_user_pick_Ret* record);
    static void OnDeleteVoteResult(void* self, delete_vote_Ret* record);
    static void OnEndVoteResult(void* self, put_vote_end_Ret* record);
    static void OnPostVoteItemResult(void* self, post_vote_item_Ret* record);

    bool shownOnce = false;

    // the form
    QWidget* topWidget_ = nullptr;
    QSkinButton* moreViewButton_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* scrollAreaWidget_ = nullptr;
    QWidget* titleWidget_ = nullptr;
    QLabel* descriptionText_ = nullptr;
    QWidget* optionWidget_ = nullptr;
    QPushButton* peopleButton_ = nullptr;
    QListWidget* voteList_ = nullptr;
    QWidget* addWidget_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QWidget* bottomWidget_ = nullptr;
    QPushButton* downloadButton_ = nullptr;
    QPushButton* voteButton_ = nullptr;
    QPushButton* revoteButton_ = nullptr;
    QPushButton* finishButton_ = nullptr;

    qint64 voteSeq = 0;
    qint64 ownerId = 0;
    qint64 teamId = 0;
    QString sendType;
    qint64 send1Seq = 0;
    qint64 send2Seq = 0;
    QString shareStr;
    vote_info voteData;
    QPointer<QDialog> peopleView;
    QPointer<QWidget> imageViewer;
    QVector<vote_participant_info> participants;
    QVector<qint64> nonParticipants;
    QVector<qint64> myPicks;
    QRect avatarRect;
    QRect nameRect;
    QPixmap defaultAvatar;
    QPixmap arrowPixmap;
    QPixmap peoplePixmap;
    QPixmap morePixmap;
    QPixmap addPixmap;
    DialogPositioner* positioner = nullptr;
    bool itemAddAllowed = false;
    bool multiChoice = false;
    bool anonymous = false;
    bool voted = false;
    bool imageVote = false;
    QAction* escAction = nullptr;
    QMenu* moreMenu = nullptr;
    QAction* deleteAction = nullptr;
    QAction* moveAction = nullptr;
    // Restarted by every scroll and resize: the visible rows' thumbnails
    // are asked for once scrolling rests.
    QTimer* visibleTimer = nullptr;
    QPointer<VoteListItemWidget> itemEditor;
    bool itemEditorConnected = false;
    WaitCursor waitCursor { true };
    Zentroapi api;
    FetchGate reloadGate_ { this, [this](const FetchGate::Key&) { return RequestVote(); } };
    QString mode;
    int loads = 0;
};
