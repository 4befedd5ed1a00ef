#pragma once

#include "feed/FGConfigMemberPage.h"

class JoinList;
class JoinListItem;
class QListWidgetItem;
class QPushButton;
class SearchEdit;
class UserSelectList;
class put_feedgroup_admins_Ret;

// The managers page of a group feed's settings: every member with a check
// box (the managers checked) and the chosen managers beside them. Appoint
// sends the whole chosen set; it must not be empty, and a user who unchecks
// their own row is asked first.
class FGConfigSelectManagerPage : public FGConfigMemberPage
{
    Q_OBJECT
public:
    FGConfigSelectManagerPage(feedgroup_info* group, QWidget* parent);
    ~FGConfigSelectManagerPage() override;

    // Its parts and state, for tests.
    SearchEdit* SearchField() const { return inputEdit_; }
    UserSelectList* MemberList() const { return retList_; }
    JoinList* ChosenList() const { return selectList_; }
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QString CountText() const;
    // The lists of a reply, filled as the reply's handler would.
    void FillLists(const QVector<feedgroup_user_info>& members);
    // Asks for the members again (as the first show does).
    void ReloadMembers();

public slots:
    void OnCancelButtonClicked();
    void OnApplyButtonClicked();
    void OnSearchEditReturnPressed();
    void OnListItemChanged(QListWidgetItem* item);
    void OnRetListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex);
    void OnSelectListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex);
    void OnJoinItemRemoveClicked(JoinListItem* item);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void AppendChosen(qint64 user);
    static void OnMembersReceived(void* userData, get_feedgroup_users_Ret* record);
    static void OnAdminsSaved(void* userData, put_feedgroup_admins_Ret* record);

    QWidget* w1_ = nullptr;
    QWidget* inputWidget_ = nullptr;
    SearchEdit* inputEdit_ = nullptr;
    UserSelectList* retList_ = nullptr;
    QWidget* adminCountWidget_ = nullptr;
    JoinList* selectList_ = nullptr;
    QWidget* w3_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    bool firstShow = true;
    bool wasAdmin = false;
    bool staysAdmin = false;
    ScrollStopQueue memberScrollStops;
    ScrollStopQueue chosenScrollStops;
};
