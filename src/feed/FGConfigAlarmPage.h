#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"
#include "feed/FGConfigPage.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QSkinRadioButton;
class put_feedgroup_Ret;

// The notifications page of a group feed's settings: whether the service
// pushes new posts and comments of this group to the user. Apply sends only
// the rows that changed. When the group's managers decide for everybody the
// choices are shown but cannot be changed.
class FGConfigAlarmPage : public FGConfigPage
{
    Q_OBJECT
public:
    FGConfigAlarmPage(feedgroup_info* group, QWidget* parent);
    ~FGConfigAlarmPage() override;

    // Its parts and state, for tests.
    QSkinRadioButton* FeedOn() const { return feedAlertOn_; }
    QSkinRadioButton* FeedOff() const { return feedAlertOff_; }
    QSkinRadioButton* ReplyOn() const { return replyAlertOn_; }
    QSkinRadioButton* ReplyOff() const { return replyAlertOff_; }
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    bool IsWaiting() const { return waitCursor.IsActive(); }

public slots:
    // The choices read again from the group record.
    void OnAlarmOptionChanged();
    void OnApplyButtonClicked();
    void OnCancelButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    static void OnAlarmSaved(void* userData, put_feedgroup_Ret* record);

    QWidget* pushPageWidget_ = nullptr;
    QLabel* feedLabel_ = nullptr;
    QLabel* replyLabel_ = nullptr;
    QSkinRadioButton* feedAlertOn_ = nullptr;
    QSkinRadioButton* feedAlertOff_ = nullptr;
    QSkinRadioButton* replyAlertOn_ = nullptr;
    QSkinRadioButton* replyAlertOff_ = nullptr;
    QButtonGroup* buttonGroupFeed = nullptr;
    QButtonGroup* buttonGroupReply = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    bool firstShow = true;
    Zentroapi api;
    bool initialPostsOn = false;
    bool initialCommentsOn = false;
    WaitCursor waitCursor { true };
};
