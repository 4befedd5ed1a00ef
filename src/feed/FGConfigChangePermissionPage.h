#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"
#include "feed/FGConfigPage.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QSkinButton;
class QSkinRadioButton;
class get_feedgroup_base_Ret;
class put_feedgroup_base_Ret;

// The permissions page of a group feed's settings, for its managers: who may
// invite, write and delete posts and comments, whether the managers decide
// the members' push notifications or only their initial values, and whether
// the group is fixed. Everything is read when the page is built and saved in
// one request on Apply; Apply waits until the settings have arrived, so a
// save never sends the blank form.
class FGConfigChangePermissionPage : public FGConfigPage
{
    Q_OBJECT
public:
    FGConfigChangePermissionPage(feedgroup_info* group, QWidget* parent);
    ~FGConfigChangePermissionPage() override;

    // Its parts and state, for tests.
    QSkinRadioButton* Choice(const char* objectName) const;
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QWidget* SubPage(int index) const; // invite, write, delete, push, freeze
    QPushButton* SubTab(int index) const;
    bool IsWaiting() const { return waitCursor.IsActive(); }
    bool IsLoaded() const { return loaded; }
    int AlertMode() const { return alertMode; }

signals:
    void sig_AlarmOptChanged();

public slots:
    void OnInviteTabButton();
    void OnWriteTabButton();
    void OnDeleteTabButton();
    void OnPushTabButton();
    void OnFreezeTabButton();
    void OnManagerConfigAlertChecked(bool checked);
    void OnMemberConfigAlertChecked(bool checked);
    void OnFreezeButtonClicked();
    void OnCancelButtonClicked();
    void OnApplyButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void ShowSubPage(int index);
    void SetAlertControlsEnabled(int mode);
    void SetDeleteChoicesEnabled(bool enabled);
    static void OnGroupBaseLoaded(void* userData, get_feedgroup_base_Ret* record);
    static void OnGroupBaseSaved(void* userData, put_feedgroup_base_Ret* record);

    int alertMode = 0;
    QWidget* tabButtonWidget_ = nullptr;
    QPushButton* inviteTabButton_ = nullptr;
    QPushButton* writeTabButton_ = nullptr;
    QPushButton* deleteTabButton_ = nullptr;
    QPushButton* pushTabButton_ = nullptr;
    QPushButton* freezeTabButton_ = nullptr;
    QWidget* invitePageWidget_ = nullptr;
    QWidget* writePageWidget_ = nullptr;
    QWidget* deletePageWidget_ = nullptr;
    QWidget* alertPageWidget_ = nullptr;
    QWidget* freezePageWidget_ = nullptr;
    QSkinRadioButton* inviteFeedMember_ = nullptr;
    QSkinRadioButton* inviteFeedAdmin_ = nullptr;
    QSkinRadioButton* writeFeedMember_ = nullptr;
    QSkinRadioButton* writeFeedAdmin_ = nullptr;
    QSkinRadioButton* writeReplyMember_ = nullptr;
    QSkinRadioButton* writeReplyAdmin_ = nullptr;
    QSkinRadioButton* deleteFeedMember_ = nullptr;
    QSkinRadioButton* deleteFeedAdmin_ = nullptr;
    QSkinRadioButton* deleteReplyMember_ = nullptr;
    QSkinRadioButton* deleteReplyAdmin_ = nullptr;
    QSkinRadioButton* alertAdminConfigCheck_ = nullptr;
    QSkinRadioButton* alertMemberConfigCheck_ = nullptr;
    QSkinButton* alertAdminHelpButton_ = nullptr;
    QSkinButton* memberHelpButton_ = nullptr;
    QSkinRadioButton* alertAdminFeedOn_ = nullptr;
    QSkinRadioButton* alertAdminFeedOff_ = nullptr;
    QSkinRadioButton* alertAdminReplyOn_ = nullptr;
    QSkinRadioButton* alertAdminReplyOff_ = nullptr;
    QSkinRadioButton* alertMemberFeedOn_ = nullptr;
    QSkinRadioButton* alertMemberFeedOff_ = nullptr;
    QSkinRadioButton* alertMemberReplyOn_ = nullptr;
    QSkinRadioButton* alertMemberReplyOff_ = nullptr;
    QSkinRadioButton* freezeButton_ = nullptr;
    QLabel* freezeInfoLabel_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    bool loaded = false;
    Zentroapi api;
    WaitCursor waitCursor { true };
};
