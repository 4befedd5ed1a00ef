#pragma once

#include "prefs/MCPage.h"

class QButtonGroup;
class QLabel;
class QSkinCheckButton;
class QSkinComboBox;
class QSkinRadioButton;

// The "Messages" page: the quick-chat key, whether left rooms stay listed,
// the send key, and how colleagues show and act in the organisation tree.
// Apply stores them and refreshes the room list and the tree at once.
class MCPageChat : public MCPage
{
    Q_OBJECT
public:
    explicit MCPageChat(QWidget* parent = nullptr);

    void ApplySettings() override;

public slots:
    void OnLanguageChanged();

private:
    void SetupForm();
    void SetTexts();

    QWidget* chatQuickWidget_ = nullptr;
    QLabel* chatQuickLabel_ = nullptr;
    QSkinCheckButton* chatQuickCheck_ = nullptr;
    QWidget* roomShowWidget_ = nullptr;
    QLabel* roomShowExitLabel_ = nullptr;
    QSkinCheckButton* roomShowExitCheck_ = nullptr;
    QWidget* newLineWidget_ = nullptr;
    QLabel* newLineLabel_ = nullptr;
    QSkinRadioButton* newLineType1_ = nullptr;
    QSkinRadioButton* newLineType2_ = nullptr;
    QButtonGroup* newLineButtonGroup_ = nullptr;
    QWidget* showWidget_ = nullptr;
    QLabel* departmentTreeLabel_ = nullptr;
    QWidget* showWidget_7 = nullptr;
    QLabel* showLabel_1 = nullptr;
    QLabel* showLabel_4 = nullptr;
    QLabel* showLabel_5 = nullptr;
    QLabel* showLabel_6 = nullptr;
    QSkinCheckButton* showJobTitleCheck_ = nullptr;
    QSkinCheckButton* showJobPositionCheck_ = nullptr;
    QSkinCheckButton* showDutyCheck_ = nullptr;
    QSkinCheckButton* showStatusMsgCheck_ = nullptr;
    QSkinCheckButton* showUserFavoritesCheck_ = nullptr;
    QSkinCheckButton* orgSuggestChatting_ = nullptr;
    QSkinComboBox* depTreeItemBehaviorCombo_ = nullptr;
};
