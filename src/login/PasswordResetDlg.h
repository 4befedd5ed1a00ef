#pragma once

#include "api/Zentroapi.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QSkinButton;
class QTextBrowser;
class PasswordResetResultDlg;
class post_user_password_reset_req_Ret;
class post_user_password_simple_reset_req_Ret;

// In the QB edition: a partner asks an administrator for a password reset,
// or the lock screen asks for its lock password to be removed.
class PasswordResetDlg : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordResetDlg(QWidget* parent = nullptr);

    bool unlockMode_ = false;

    void RequestPartnerReset();
    void RequestUnlock();

    // Called with each result dialog before it runs (tests answer it).
    static void SetResultHook(void (*hook)(PasswordResetResultDlg*));

protected:
    void showEvent(QShowEvent* event) override;

private:
    static void OnPartnerResetReply(void* self, post_user_password_reset_req_Ret* record);
    static void OnUnlockReply(void* self, post_user_password_simple_reset_req_Ret* record);
    void ShowMessage(const QString& text);
    void RunResult(PasswordResetResultDlg* result);

    QLabel* titleLabel_ = nullptr;
    QLineEdit* accountEdit_ = nullptr;
    QTextBrowser* comment1_ = nullptr;
    QSkinButton* requestBtn_ = nullptr;
    QLabel* comment2_ = nullptr;
    bool shownOnce_ = false;
    Zentroapi client_;
};
