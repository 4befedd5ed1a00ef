#pragma once

#include "prefs/MCPage.h"

#include <QPixmap>

class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QSkinButton;
class QSkinCheckButton;
class QSkinRadioButton;
class Zentroapi;
class get_user_remind_Ret;

// The "Notifications" page: the idle minutes after which notifications go
// to the mobile device (the away threshold), the sounds, the toasts'
// animation and whether each kind of toast shows its content, whether note
// notifications come at all, and the service's reminders for to-dos, votes
// and schedules, read when the page is first shown. Apply sends the note
// switch and the reminders and waits for the service's answers.
class MCPageNotice : public MCPage
{
    Q_OBJECT
public:
    explicit MCPageNotice(QWidget* parent = nullptr);
    ~MCPageNotice() override;

    void ApplySettings() override;
    void RequestServerSettings() override;

    // True once the service's reminders have been shown on the page.
    bool RemindsReceived() const { return remindsReceived_; }

public slots:
    void OnUseNoteCheck();
    void OnLanguageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RemindRow
    {
        const char* type; // "TO_DO", "VOTE", "SCHEDULE"
        QLabel* label = nullptr;
        QLabel* deadline = nullptr;
        QComboBox* combo = nullptr;
        QSkinButton* help = nullptr;
        QSkinCheckButton* contents = nullptr;
        QHBoxLayout* layout = nullptr;
    };

    void SetupForm();
    void SetTexts();
    void SetChoiceTexts();
    void SetRemindControlsEnabled(bool enabled);
    RemindRow* FindRemindRow(const QString& type);
    static void HideRow(QHBoxLayout* layout);
    // The item labels of the toast and reminder rows.
    static QLabel* ItemLabel(QWidget* page, const char* name);
    static void OnGetUserRemind(void* self, get_user_remind_Ret* record);

    QPixmap dropArrow_;
    Zentroapi* api_ = nullptr;
    bool remindsReceived_ = false;

    QLabel* alertLabel_ = nullptr;
    QLabel* alertMobileLabel_ = nullptr;
    QComboBox* alertSystemIdleCombo_ = nullptr;
    QLabel* soundLabel_ = nullptr;
    QSkinCheckButton* soundMsgCheck_ = nullptr;
    QSkinCheckButton* soundArimiCheck_ = nullptr;
    QLabel* pushWidgetLabel_ = nullptr;
    QLabel* animationLabel_ = nullptr;
    QSkinRadioButton* animation1Button_ = nullptr;
    QSkinRadioButton* animation2Button_ = nullptr;
    QButtonGroup* animationButtonGroup_ = nullptr;
    QLabel* showFeedLabel_ = nullptr;
    QSkinCheckButton* showFeedCheck_ = nullptr;
    QLabel* showChattingLabel_ = nullptr;
    QSkinCheckButton* showChattingCheck_ = nullptr;
    QLabel* showTodoLabel_ = nullptr;
    QSkinCheckButton* showTodoCheck_ = nullptr;
    QHBoxLayout* showTodoLayout_ = nullptr;
    QLabel* showScheduleLabel_ = nullptr;
    QSkinCheckButton* showScheduleCheck_ = nullptr;
    QHBoxLayout* showScheduleLayout_ = nullptr;
    QLabel* showNoteLabel_ = nullptr;
    QSkinCheckButton* useNoteCheck_ = nullptr;
    QSkinCheckButton* showNoteCheck_ = nullptr;
    QHBoxLayout* showNoteLayout_ = nullptr;
    QLabel* remindLabel_ = nullptr;
    RemindRow todoRemind_ { "TO_DO" };
    RemindRow voteRemind_ { "VOTE" };
    RemindRow scheduleRemind_ { "SCHEDULE" };
};
