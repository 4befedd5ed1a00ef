#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class Zentroapi;
class get_password_proxy_otp_Ret;
class get_password_proxy_otp_account_Ret;

// The Morv edition's re-issue of a forgotten password: the account and the
// mobile number get a code by text message, the code typed before it runs
// out gets a temporary password, shown and put on the clipboard.
class MorvPasswordResetDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MorvPasswordResetDlg(QWidget* parent = nullptr);
    ~MorvPasswordResetDlg() override;

    void OnRequestButtonClicked();
    void OnConfirmButtonClicked();
    // One second of the countdown (the timer's tick; tests call it).
    void Tick();
    int RemainingSeconds() const { return remainingSeconds_; }
    bool IsCountingDown() const { return countdownTimerId_ != 0; }
    // The expiry text for the seconds left.
    static QString ExpiryText(int seconds);

    QLineEdit* IdEdit() const { return idEdit_; }
    QLineEdit* PhoneNumberEdit() const { return phoneNumberEdit_; }
    QLineEdit* CodeEdit() const { return codeEdit_; }
    QPushButton* RequestButton() const { return requestButton_; }
    QPushButton* ExpireButton() const { return expireButton_; }
    QPushButton* ConfirmButton() const { return confirmButton_; }
    // The result window after a confirmed code, while it is open.
    QDialog* ResultDialog() const { return resultDialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void SetupForm();
    void StartCountdown(int seconds);
    void StopCountdown();
    void RefreshExpiryText();
    void Inform(const QString& text);
    void ShowResult(const QString& password);
    static void OnOtpReply(void* self, get_password_proxy_otp_Ret* record);
    static void OnOtpAccountReply(void* self, get_password_proxy_otp_account_Ret* record);

    QLabel* titleLabel_ = nullptr;
    QLineEdit* idEdit_ = nullptr;
    QLineEdit* phoneNumberEdit_ = nullptr;
    QPushButton* requestButton_ = nullptr;
    QPushButton* expireButton_ = nullptr;
    QLineEdit* codeEdit_ = nullptr;
    QPushButton* confirmButton_ = nullptr;
    QDialog* resultDialog_ = nullptr;
    int remainingSeconds_ = 0;
    int countdownTimerId_ = 0;
    Zentroapi* api_ = nullptr;
};
