#pragma once

#include "api/Zentroapi.h"
#include "common/CryptoHelper.h"

#include <QPixmap>
#include <QWidget>

class ContextEdit;
class QLabel;
class QPushButton;
class QSkinButton;
class post_token_otp_Ret;
class post_token_password_Ret;

// The two-step verification panel that covers the login window: where the
// one-time code went, its validity counting down, the code field and the
// resend link. The account's password is held enciphered, only while the
// panel waits, and wiped when it closes.
class TwoFactorAuthWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TwoFactorAuthWidget(QWidget* parent);
    ~TwoFactorAuthWidget() override;

    void SetOtpInfo(const QString& username, const QString& password, const QString& otpTo, int seconds);

    // "mm:ss", each at least two digits.
    static QString RemainingTimeText(int seconds);

    int RemainingSeconds() const { return remainingSeconds_; }
    bool CodeExpired() const;
    bool HoldsPassword() const { return !keptPassword_.isEmpty(); }
    bool CountdownRunning() const { return countdownTimer_ != 0; }
    // One tick of the countdown; the timer calls it once a second, tests
    // call it to move the clock on.
    void CountdownTick();

signals:
    void sig_closeButton();
    void sig_otpComplete(const QString& username, const QString& password, const QString& refresh_token,
                         bool isTokenLogin);

public slots:
    void OnConfirmButtonClicked();
    void OnExpireButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static void OnOtpReply(void* self, post_token_otp_Ret* record);
    static void OnResendReply(void* self, post_token_password_Ret* record);
    void HandleOtpReply(const post_token_otp_Ret& record);
    void HandleResendReply(const post_token_password_Ret& record);
    void SetupForm();
    void SetControlsEnabled(bool enabled);
    void ShowMessage(const QString& text);
    QString KeptPassword() const;
    void WipePassword();
    void StartCountdown();
    void PaintInfoLabel();
    void SetExpireText();

    QWidget* baseWidget_ = nullptr;
    QWidget* widget1_ = nullptr;
    QSkinButton* backButton_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QSkinButton* closeButton_ = nullptr;
    QWidget* widget2_ = nullptr;
    QWidget* logoWidget_ = nullptr;
    QLabel* infoLabel_ = nullptr;
    ContextEdit* codeEdit_ = nullptr;
    QSkinButton* confirmButton_ = nullptr;
    QPushButton* expireButton_ = nullptr;

    bool firstShow_ = true;
    QString compositionText_;
    QPixmap logo_;
    QPixmap background_;
    QString username_;
    QString otpTo_;
    QByteArray keptPassword_;
    int remainingSeconds_ = 0;
    int countdownTimer_ = 0;
    CryptoHelper crypto_;
    Zentroapi client_;
};
