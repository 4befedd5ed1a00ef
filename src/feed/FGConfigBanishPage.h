#pragma once

#include "feed/FGConfigMemberPage.h"

class QListWidgetItem;
class QPushButton;
class QSkinButton;
class QSkinCheckButton;
class SearchEdit;
class UserSelectList;
class delete_feedgroup_user_Ret;
class get_feedgroup_autojoin_Ret;

// The removal page of a group feed's settings, for its managers: the
// group's plain members with check boxes, a search, Select All and a filter
// to the members its batch invitation does not cover. Up to 1000 checked
// members are removed with one request after a question.
class FGConfigBanishPage : public FGConfigMemberPage
{
    Q_OBJECT
public:
    static constexpr int kMaxBanish = 1000;

    FGConfigBanishPage(feedgroup_info* group, QWidget* parent);
    ~FGConfigBanishPage() override;

    // Its parts and state, for tests.
    SearchEdit* SearchField() const { return inputEdit_; }
    QSkinCheckButton* SelectAllBox() const { return headerCheckBox_; }
    QSkinButton* FilterButton() const { return filterButton_; }
    UserSelectList* List() const { return userListWidget_; }
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* CloseButton() const { return closeButton_; }
    int CheckedCount() const { return checkedCount; }
    QString HeaderText() const;
    bool FilterOn() const;
    // The rows of a reply, filled as the reply's handler would.
    void FillMemberList(const QVector<feedgroup_user_info>& members);

public slots:
    void OnSearchUser();
    void OnCheckSelectAll(bool checked);
    void OnCheckSelectAll();
    void OnListItemChanged(QListWidgetItem* item);
    void OnListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex);
    void OnApplyButtonClicked();
    void OnCloseButtonClicked();
    void OnFilterButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void RequestAutoJoinSetting();
    void RequestMemberList();
    void UpdateSelectAllState();
    void SetFilterOn(bool on);
    void ShowMembersOutsideAutoJoin();
    // Counts the checked rows, hidden ones too, and enables Banish.
    void CountCheckedRows();
    static void OnAutoJoinSettingReceived(void* userData, get_feedgroup_autojoin_Ret* record);
    static void OnMembersReceived(void* userData, get_feedgroup_users_Ret* record);
    static void OnMembersRemoved(void* userData, delete_feedgroup_user_Ret* record);

    QWidget* topWidget_ = nullptr;
    QWidget* inputWidget_ = nullptr;
    SearchEdit* inputEdit_ = nullptr;
    QWidget* headerWidget_ = nullptr;
    QSkinCheckButton* headerCheckBox_ = nullptr;
    QSkinButton* filterButton_ = nullptr;
    UserSelectList* userListWidget_ = nullptr;
    QWidget* bottomWidget_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    bool firstShow = true;
    int checkedCount = 0;
    ScrollStopQueue scrollStops;
};
