#pragma once

#include "api/Zentroapi.h"
#include "api/records/event_records.h"
#include "common/FetchGate.h"
#include "common/WaitCursor.h"
#include "note/NoteSearchWidget.h"

#include <QDialog>
#include <QModelIndex>
#include <QPointer>

class NoteListWidget;
class NoteSearchWidget;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSkinButton;
class QTreeWidgetItem;
class get_notes_Ret;

// The note box of one team: the notes received or sent, twenty at a time,
// kept current by the note events; the inbox filtered to unread notes, the
// sent box to reserved ones; the team's unread count on the inbox button.
// A double click or Enter opens a note; the box opens the search and the
// composer.
class NoteBoxDlg : public QDialog
{
    Q_OBJECT
public:
    explicit NoteBoxDlg(qint64 team, QWidget* parent = nullptr);
    ~NoteBoxDlg() override;

    qint64 TeamId() const { return teamId_; }
    int Box() const { return box_; }
    int InboxFilter() const { return inboxFilter_; }
    int SentFilter() const { return sentFilter_; }
    bool PageRequestPending() const { return pageRequest_ != 0; }

    NoteListWidget* List() const { return noteListWidget_; }
    QSkinButton* InboxButton() const { return inboxButton_; }
    QSkinButton* SentButton() const { return sentButton_; }
    QSkinButton* SearchButton() const { return searchButton_; }
    QSkinButton* FilterButton() const { return filterButton_; }
    QSkinButton* ShowAllButton() const { return showAllNotesButton_; }
    QPushButton* SendButton() const { return sendNoteButton_; }
    QLabel* InfoLabel() const { return infoMsgLabel_; }
    QWidget* InfoWidget() const { return infoWidget_; }
    QMenu* InboxMenu() const { return inboxMenu_; }
    QMenu* SentMenu() const { return sentMenu_; }
    QAction* InboxAllAction() const { return inboxAllAction_; }
    QAction* UnreadAction() const { return unreadAction_; }
    QAction* SentAllAction() const { return sentAllAction_; }
    QAction* ReservedAction() const { return reservedAction_; }
    NoteSearchWidget* SearchWindow() const { return searchWindow_; }

public slots:
    void OnEventNewNote(const get_events_Ret::Event_Note* e);
    void OnEventReadNote(const get_events_Ret::Event_Note* e);
    void OnEventRemoveNote(const get_events_Ret::Event_Note* e);
    void OnEventRemoveNoteAll(const get_events_Ret::Event_Note* e);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void InitOnce();
    void OnClickedSearchButton();
    void OnClickedSendNoteButton();
    void OnClickedInboxButton();
    void OnClickedSentButton();
    void OnClickedShowAllNotesButton();
    void OnListItemDoubleClicked(QTreeWidgetItem* item, int column);
    void OnFilterButtonClicked();
    void onFilterAllInboxNotes();
    void onFilterUnreadNotes();
    void onFilterAllSentNotes();
    void onFilterReservedNotes();

private:
    void BuildForm();
    void SwitchBox(int box);
    void ResetList();
    void RequestOlderNotes();
    // Newer notes go one page at a time (FetchGate): what is asked
    // meanwhile comes with one more page after it, a gathering delay later.
    void RequestNewerNotes();
    bool SendNewerNotes();
    bool RequestPage(bool older);
    void PageEnded();
    static void OnOlderNotesReceived(void* self, get_notes_Ret* ret);
    static void OnNewerNotesReceived(void* self, get_notes_Ret* ret);
    void ShowOlderNotes(const get_notes_Ret& ret);
    void ShowNewerNotes(const get_notes_Ret& ret);
    void LoadVisibleAvatars(const QModelIndex& first, const QModelIndex& last);
    void PaintInboxBadge();
    void PaintBoxTitle();

    QLabel* titleLabel_ = nullptr;
    QSkinButton* searchButton_ = nullptr;
    QPushButton* sendNoteButton_ = nullptr;
    QSkinButton* inboxButton_ = nullptr;
    QSkinButton* sentButton_ = nullptr;
    QWidget* inboxBadge_ = nullptr;
    QWidget* navigationBarWidget_ = nullptr;
    QSkinButton* filterButton_ = nullptr;
    NoteListWidget* noteListWidget_ = nullptr;
    QWidget* infoWidget_ = nullptr;
    QLabel* infoMsgLabel_ = nullptr;
    QSkinButton* showAllNotesButton_ = nullptr;

    bool firstShown_ = false;
    int box_ = 0;
    int inboxFilter_ = 0;
    int sentFilter_ = 0;
    Zentroapi api_;
    bool noNewer_ = false;
    bool noOlder_ = false;
    QAction* inboxAllAction_ = nullptr;
    QAction* sentAllAction_ = nullptr;
    QAction* unreadAction_ = nullptr;
    QAction* reservedAction_ = nullptr;
    QMenu* inboxMenu_ = nullptr;
    QMenu* sentMenu_ = nullptr;
    QPointer<NoteSearchWidget> searchWindow_;
    qint64 teamId_ = 0;
    WaitCursor waitCursor_ { true };
    // Pages wait only for pages: a picture the client is fetching must not
    // drop a scroll to the end or a new note. 0 none, 1 older, 2 newer.
    int pageRequest_ = 0;
    int pageSerial_ = 0; // a reset makes the answers of earlier pages stale
    FetchGate newerGate_ { this, [this](const FetchGate::Key&) { return SendNewerNotes(); } };

    static QSize lastSize_;
};
