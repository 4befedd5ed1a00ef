#pragma once

#include "api/records/org_records.h"
#include "common/FetchGate.h"
#include "org/tree_item_info.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QModelIndex>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVector>
#include <QWidget>

#include <functional>

class ColleagueSearchDlg;
class DepartmentSearch;
class DepartmentTree;
class QHBoxLayout;
class QListWidgetItem;
class QSkinButton;
class QTreeWidgetItem;
class QVBoxLayout;
class QuickChatListWidget;
class SearchEdit;
class Zentroapi;
class get_user_bookmark_Ret;
class put_user_bookmark_Ret;
struct chat_start_param;

// The organisation panel of the main view: a search bar over the
// organisation tree of the current team. It owns the colleague search with
// its floating result list, "Go to my department", the detail search, the
// team refresh, the tree's context menu and the actions on colleagues, the
// call editions' calls, and the loading and saving of the favourite groups
// (the service's user bookmarks, sent 10 seconds after the last edit).
//
// The main view switcher creates it once; the main window calls ReloadTree
// with the current team after sign-in, a team change and user events,
// SaveFavorites(true) before a team change or a clear, and ClearTree at
// logout. GUI thread only.
class DepartmentDlg : public QWidget
{
    Q_OBJECT
public:
    explicit DepartmentDlg(QWidget* parent = nullptr);
    ~DepartmentDlg() override;

    // The panel that exists, if any (the detail search's calls need one).
    static DepartmentDlg* Existing();

    // ---- operations for other windows
    void ReloadTree(qint64 team);
    void ClearTree();
    void SaveFavorites(bool wait);
    QVector<tree_item_info> CollectFavorites() const;
    void RepaintTree();
    void RefreshVisibleTreeRows();
    void FocusSearchEdit(bool clear);
    SearchEdit* GetSearchEdit() const { return searchEdit_; }
    bool CloseSearchList();
    void SetDetailSearchButtonVisible(bool visible);
    static void CallHotline(qint64 team, qint64 user, qint64 organizationIndex);
    static void CallMobile(qint64 team, qint64 user, qint64 organizationIndex);

    // ---- parts, for the main window's layout and for tests
    DepartmentTree* Tree() const { return depTree_; }
    QuickChatListWidget* SearchList() const { return searchList_; }
    QMenu* ContextMenu() { return &contextMenu_; }
    QWidget* SearchBar() const { return searchWidget_; }
    QSkinButton* MyDepartmentButton() const { return myBtn_; }
    QSkinButton* DetailSearchButton() const { return searchBtn_; }
    QSkinButton* CallButton() const { return callBtn_; }
    ColleagueSearchDlg* DetailSearch() const;
    // The favourites save timer: repeating every SaveDelayMs, restarted by
    // every edit, stopped once a save is sent (a skipped save is tried again).
    // A tick saves only once the clock has reached SaveDue; tests move their
    // clock and fire the tick instead of waiting 10 seconds.
    QTimer* SaveTimer() { return &saveTimer_; }
    qint64 SaveDue() const { return saveDue_; }
    // Milliseconds since the epoch, read by the save delay and the "Go to my
    // department" gap. Tests put their own in; an empty one puts the system
    // clock back.
    using Clock = std::function<qint64()>;
    static void SetClock(const Clock& clock);
    bool FavoritesInitialized() const { return favoritesInit_; }
    static constexpr int SaveDelayMs = 10000;
    static constexpr int SaveWaitMs = 3000;
    static constexpr int RefreshDelayMs = 2000;
    static constexpr int MyDepartmentClickGapMs = 1500; // DepartmentSearch::MyDepartmentGapMs

    // Reply handlers (user data: the panel).
    static void _get_user_bookmark_finished_callback(void* panel, get_user_bookmark_Ret* reply);
    static void _put_user_bookmark_finished_callback(void* panel, put_user_bookmark_Ret* reply);

    // Actions: tests read their texts.
    QAction* profileAction() { return &profileAction_; }
    QAction* chatAction() { return &chatAction_; }
    QAction* noteAction() { return &noteAction_; }
    QAction* mailAction() { return &mailAction_; }
    QAction* feedPageAction() { return &feedPageAction_; }
    QAction* addFavoritesAction() { return &addFavoritesAction_; }
    QAction* addGroupAction() { return &addGroupAction_; }
    QAction* renameGroupAction() { return &renameGroupAction_; }
    QAction* removeFavoritesAction() { return &removeFavoritesAction_; }
    QAction* callHotlineAction() { return &callHotlineAction_; }
    QAction* callMobileAction() { return &callMobileAction_; }
    QAction* videoAction() { return &videoAction_; }
    QAction* refreshAction() { return &refreshAction_; }

    // The compose page of the Tarvo edition's groupware, on the server of
    // its start page; empty when that is no http or https address.
    static QString GroupwareComposeAddress();
    // The address opened by "Send a mail": the compose page with the
    // addresses as one encoded "toMail" query item; without addresses, or
    // when they would make the address longer than 2000 characters, the
    // page alone (tooLong says which).
    static QUrl MailComposeUrl(const QString& composeAddress, const QStringList& addresses, bool* tooLong);

signals:
    void sig_put_user_bookmark();

public slots:
    void OnSearchEditTextChanged(const QString& text);
    void OnSearchEditReturnPressed();
    void OnSearchListScrollStop(const QModelIndex& first, const QModelIndex& last);
    void OnSearchListItemSelected(QListWidgetItem* row);
    void OnSearchListItemProfileClicked(qint64 team, qint64 user, qint64 organizationIndex);
    void OnRefreshTeamAction();
    void OnLanguageChanged();
    void LoadFavorites();
    void OnAddFavoritesAction();
    void OnAddFavoritesGroupAction();
    void OnRenameFavoritesAction();
    void OnDelFavoritesAction();
    void OnFavoritesChanged(bool success);
    void OnDepartmentRButtonClick(QPoint globalPos, QTreeWidgetItem* item);
    void OnItemDoubleClicked(QTreeWidgetItem* item, int column = 0);
    void OnItemEnter();
    void OnProfileAction();
    void OnChattingAction();
    void OnNoteAction();
    void OnMailAction();
    void OnVideoMeetingAction();
    void OnPersonalFeedPageAction();
    void OnChattingSinlgeUser(qint64 team, qint64 user);
    void OnDropFile(QList<QUrl>& urls);
    void OnCallHotlineAction();
    void OnCallMobileAction();
    void OnCallBtnClicked();
    void GoToMyDepartment();
    void ShowColleagueSearch();

    // ---- search and going to a result
    void Search(const QString& text);
    void SelectUser(const user_info& user);
    void SelectDepartment(const department_info& department, bool expand);
    void SelectTreeItem(QTreeWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetupForm();
    void SetActionTexts();
    void HideSearchList();
    // The organisation's "suggest chatting": a picked colleague starts a chat
    // in place of being selected; false when it does not apply.
    bool SuggestChat(QTreeWidgetItem* item);
    // The favourites' load, one at a time (FetchGate): a reload asked while
    // one runs (a member event's) comes once more after it.
    bool SendFavoritesLoad();
    // Skipped while a modal window runs (its answer would be applied under it).
    bool ModalOpen(const QString& caller) const;
    void ApplyFavoritesReply(const get_user_bookmark_Ret& reply);
    void FinishFavoritesLoad();
    void OnSaveTimer();
    void EnsureDepartmentsLoaded(const QList<QTreeWidgetItem*>& items);
    bool CollectChatUsers(qint64& team, QVector<qint64>& users);
    bool CollectNoteUsers(qint64& team, QVector<qint64>& users);
    bool CollectUsers(qint64& team, QVector<qint64>& users, const QString& differentTeams, bool allowSelfAlone);
    void StartChat(qint64 team, qint64 user, const chat_start_param& content);
    QTreeWidgetItem* SingleSelected() const;
    void AddCallEntries(QTreeWidgetItem* item);

    FetchGate favoritesGate_ { this, [this](const FetchGate::Key&) { return SendFavoritesLoad(); } };
    QMenu contextMenu_;
    QAction profileAction_;
    QAction chatAction_;
    QAction noteAction_;
    QAction mailAction_;
    QAction feedPageAction_;
    QAction addFavoritesAction_;
    QAction addGroupAction_;
    QAction renameGroupAction_;
    QAction removeFavoritesAction_;
    QAction callHotlineAction_;
    QAction callMobileAction_;
    QAction videoAction_;
    QAction refreshAction_;
    QString placeholder_;
    Zentroapi* api_ = nullptr;
    QTimer saveTimer_;
    qint64 saveDue_ = 0; // the clock's time from which the pending save may go
    bool favoritesInit_ = false;
    DepartmentSearch* search_ = nullptr;
    QuickChatListWidget* searchList_ = nullptr;
    QPointer<ColleagueSearchDlg> colleagueSearchDlg_;

    // The form.
    QVBoxLayout* verticalLayout_ = nullptr;
    QWidget* searchWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QSkinButton* searchBtn_ = nullptr;
    QSkinButton* myBtn_ = nullptr;
    QSkinButton* callBtn_ = nullptr;
    QSkinButton* callHistoryBtn_ = nullptr;
    QSkinButton* addressBtn_ = nullptr;
    DepartmentTree* depTree_ = nullptr;

    // A favourites reply waits here while the tree holds its list back.
    bool favoritesApplyPending_ = false;
};
