#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "common/WaitCursor.h"

#include <QDialog>
#include <QModelIndex>
#include <QPair>
#include <QPointer>
#include <QVector>

class FeedGroupUserList;
class JoinOtherDlg;
class QSkinButton;
class SearchEdit;

// The members of one group feed: the group's bar with Invite, a name search
// and the member list. The header opens it for a group; the vote windows
// reuse it for a plain list of people (SetUserIds, the bar hidden), which
// sends nothing.
class FeedGroupUserDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FeedGroupUserDlg(QWidget* parent = nullptr);
    ~FeedGroupUserDlg() override;

    void SetUserIds(qint64 teamId, const QVector<qint64>& userIds);
    void SetInviteBarVisible(bool visible);
    void SetSearchBarVisible(bool visible);
    void Refresh();
    static int InviteLimit();

    // Its parts and state, for tests.
    FeedGroupUserList* List() const { return userList_; }
    SearchEdit* SearchField() const { return inputEdit_; }
    QSkinButton* InviteButton() const { return inviteButton_; }
    bool AnyRowMatched() const { return anyRowMatched; }
    bool IsLoading() const { return loadCursor.IsActive(); }

    // Set by the opener before the first show.
    feedgroup_info group;

public slots:
    void OnUserIconClicked(const QModelIndex& index);
    void OnListScrollStop(const QModelIndex& first, const QModelIndex& last);
    void OnFindButtonClicked();
    void OnInviteButtonClicked();
    void OnJoinUsers(const QVector<qint64>& userIds, QWidget* picker);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RequestMembers();
    void ShowMembers(const get_feedgroup_users_Ret& record);
    void ShowUserIds(const QVector<qint64>& userIds);
    void SearchMembers(const QString& text);
    void SendJoin(post_feedgroup_join_Arg& arg);
    void SetPickerEnabled(bool enabled);
    void Inform(const QString& text);
    static void OnMembersReceived(void* userData, get_feedgroup_users_Ret* record);
    static void OnGroupForInvite(void* userData, get_feedgroup_Ret* record);
    static void OnJoinReplied(void* userData, post_feedgroup_join_Ret* record);

    QWidget* labelWidget_ = nullptr;
    QSkinButton* inviteButton_ = nullptr;
    QWidget* findWidget_ = nullptr;
    SearchEdit* inputEdit_ = nullptr;
    FeedGroupUserList* userList_ = nullptr;

    Zentroapi api;
    qint64 listTeamId = 0;
    bool firstShow = true;
    bool anyRowMatched = true;
    bool inviting_ = false;
    WaitCursor loadCursor { true };
    // The open picker: it may close (and go) before the join reply comes back.
    QPointer<JoinOtherDlg> picker_;
    // Visible rows waiting for their photos; this list's own.
    QVector<QPair<QPersistentModelIndex, QPersistentModelIndex>> photoQueue_;
    bool photoBusy_ = false;
};
