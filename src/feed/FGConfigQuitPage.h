#pragma once

#include "api/Zentroapi.h"
#include "feed/FGConfigPage.h"

class QSkinButton;
class delete_feedgroup_user_Ret;
class delete_feedgroup_user_prepare_Ret;

// The leave page of a group feed's settings: what leaving means, and the
// button that takes the signed-in user out of the group. The service is
// asked first what leaving implies (a manager may have to appoint another,
// the last member deletes the group) and the page asks the matching
// question before it leaves.
class FGConfigQuitPage : public FGConfigPage
{
    Q_OBJECT
public:
    FGConfigQuitPage(feedgroup_info* group, QWidget* parent);

    QSkinButton* QuitButton() const { return quitButton_; }
    // A leave is under way: between the press and its last answer.
    bool IsLeaving() const { return leaving; }

public slots:
    void OnQuitButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    // The sequence ended, however: the button takes presses again.
    void EndLeave();
    static void OnLeavePrepared(void* userData, delete_feedgroup_user_prepare_Ret* record);
    static void OnLeft(void* userData, delete_feedgroup_user_Ret* record);

    QWidget* w1_ = nullptr;
    QWidget* w2_ = nullptr;
    QSkinButton* quitButton_ = nullptr;

    bool firstShow = true;
    bool leaving = false;
    Zentroapi api;
};
