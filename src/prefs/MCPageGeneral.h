#pragma once

#include "prefs/MCPage.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>

class QButtonGroup;
class QComboBox;
class QLabel;
class QSkinButton;
class QSkinCheckButton;
class QSkinRadioButton;
class SkinPickWidget;
class Zentroapi;
class delete_enterprise_password_simple_Ret;
class get_enterprise_password_simple_Ret;
class put_enterprise_password_simple_Ret;

// The "General" page: start with the session, automatic sign-in, language
// and text size (the machine's settings), the group-feed view mode, the
// skin colour, the quick window and the auto lock (the account's). Apply
// stores them and applies the view mode, the colour and the language at
// once; a new text size shows after a restart, which Apply says. Where the lock needs its
// password, the service holds it and the page sets or deletes it.
class MCPageGeneral : public MCPage
{
    Q_OBJECT
public:
    // How long a password request is waited for.
    static constexpr int kPasswordWaitMs = 5000;

    explicit MCPageGeneral(QWidget* parent = nullptr);
    ~MCPageGeneral() override;

    void ApplySettings() override;
    void FitToTexts() override;

    QColor ThemeColor() const { return themeColor_; }
    bool UnlockPasswordSet() const { return unlockPasswordSet_; }
    SkinPickWidget* SkinPicker() const;

signals:
    void sig_QuitEventLoop();

public slots:
    void OnAutoLoginOnStartCheckClicked(bool checked);
    void OnAutoLockComboIndexChanged(int index);
    void OnSimplePasswordBtnClicked();
    void OnLanguageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupForm();
    void SetTexts();
    void SetAutoLockTexts();
    void UpdateThemeColorButton(const QColor& colour);
    void ShowSkinPicker();
    // Each returns false when the page went while it waited.
    bool CheckUnlockPassword();
    bool SetUnlockPassword(const QString& password);
    bool DeleteUnlockPassword();
    // Waits for the reply of the request just sent: true when it came in
    // time; false when the time ran out (the request is then dropped) or
    // the page went (alive is then false).
    bool WaitForPasswordReply(bool* alive);
    void StoreAutoLockTime(int minutes);
    void TellTextScaleAfterRestart();
    void SelectAutoLockTime(int minutes);
    QString ApplicationName() const;

    static void OnGetSimplePassword(void* self, get_enterprise_password_simple_Ret* record);
    static void OnPutSimplePassword(void* self, put_enterprise_password_simple_Ret* record);
    static void OnDeleteSimplePassword(void* self, delete_enterprise_password_simple_Ret* record);

    QPixmap dropArrow_;
    QPointer<SkinPickWidget> skinPicker_;
    QColor themeColor_;
    bool unlockPasswordSet_ = false;
    int passwordResult_ = -1; // the last password reply's result code
    Zentroapi* api_ = nullptr;

    QLabel* autoLabel_ = nullptr;
    QSkinCheckButton* autoRunCheck_ = nullptr;
    QSkinCheckButton* autoLoginCheck_ = nullptr;
    QLabel* layoutLabel_ = nullptr;
    QSkinRadioButton* viewBasicButton_ = nullptr;
    QSkinRadioButton* viewMiniButton_ = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QLabel* themeSelectLabel_ = nullptr;
    QSkinButton* themeColorButton_ = nullptr;
    QLabel* quickMainLabel_ = nullptr;
    QSkinCheckButton* quickMainCheck_ = nullptr;
    QLabel* autoLockLabel_ = nullptr;
    QLabel* autoLockText_ = nullptr;
    QComboBox* autoLockTimeCombo_ = nullptr;
    QSkinButton* simplePasswordBtn_ = nullptr;
    QLabel* languageLabel_ = nullptr;
    QComboBox* languageCombo_ = nullptr;
    QLabel* textScaleLabel_ = nullptr;
    QComboBox* textScaleCombo_ = nullptr;
};
