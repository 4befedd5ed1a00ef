#pragma once

#include "api/Zentroapi.h"

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QUrl>

class CQBSSOIntegration;
class ContextEdit;
class PasswordChangeWidget;
class QAction;
class QButtonGroup;
class QLabel;
class QPushButton;
class QSkinButton;
class QSkinCheckButton;
class QTimer;
class TwoFactorAuthWidget;
class WebView;
class get_enterprise_password_simple_Ret;
class get_server_Ret;
class post_token_password_Ret;
class post_token_refresh_Ret;
class post_token_sso_Ret;
class post_token_validation_Ret;

// The sign-in window, one per process, which doubles as the lock screen of a
// signed-in session. Closing only hides it. In lock mode nothing but an
// unlock or a sign-out ends it: Escape, the close button and the window
// manager's close are refused.
class LoginDlg : public QDialog
{
    Q_OBJECT
public:
    static LoginDlg* instance();
    static LoginDlg* existingInstance(); // null when not created yet
    ~LoginDlg() override;

    void SetLockMode(bool lock);
    void LeaveLockMode();
    bool LockMode() const { return lockMode_; }
    void TryAutoLogin();
    // After a sign-out with the service out of reach: asks the service again
    // after growing pauses and, once it answers, signs in with the saved
    // sign-in, or (without one) says that the service is back once it was
    // found away. Ends at a sign-in, whoever starts it.
    void WaitForService();
    void StopWaitingForService();
    bool WaitingForService() const { return serviceTry_ >= 0; }

    void ApplyState(bool hideAccountButton);
    void SetPlaceholders();
    void UpdateLockText();
    void UpdateInputInfo();
    void FocusFirstEmptyInput();
    void SetInputsDisabled(bool disabled);
    void ApplyLook();
    void RestoreInputs();
    void ShowLoginError(int result);
    void ClearAutoLoginAndLogOut();

    // Where the connection check before a token request goes: by default
    // the host and port of the authentication server's requests.
    void SetConnectionTarget(const QString& host, quint16 port);

    TwoFactorAuthWidget* TwoFactor() const;
    PasswordChangeWidget* PasswordChange() const;
    WebView* Agreement() const;
    Zentroapi& Client() { return client_; }
    bool EnterActionEnabled() const;

public slots:
    void OnRefreshLogo();
    void OnCloseButtonClicked();
    void OnLanguageChanged();
    void OnLoginButtonClicked();
    void OnAfterLogin(const QString& username, const QString& password, const QString& refresh_token,
                      bool isTokenLogin);
    void OnAgreementLinkChanged(const QUrl& url);
    void OnAccountButtonClicked();
    void OnQBSSOCheckTimer();
    void OnMenuButtonClicked();
    void OnQuitAction();
    void OnPasswordLinkButtonClicked();
    void OnHomepageLinkButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override;

private:
    static QPixmap ReadableLoginSkin();
    explicit LoginDlg(QWidget* parent = nullptr);
    void SetupForm();
    const QPixmap& LockImage();
    void SetFormTexts();
    void FitLinkRow();
    void FitRowsToHeight();
    void RequestToken(const QString& account);
    void RequestSsoToken(const QString& account);
    bool CheckConnection();
    void StartSsoWait();
    void ShowTwoFactor(const QString& username, const QString& password, const QString& otpTo, int expires);
    void ShowPasswordChange(int result, const QString& username, const QString& password);
    void ShowAgreement(const QString& account);
    void FocusAfterShow();
    void ShowMessage(const QString& text);
    bool StoredAutoLoginUsable();
    static void OnGetServer(void* self, get_server_Ret* record);
    static void OnTokenPassword(void* self, post_token_password_Ret* record);
    static void OnTokenRefresh(void* self, post_token_refresh_Ret* record);
    static void OnTokenSso(void* self, post_token_sso_Ret* record);
    static void OnTokenValidation(void* self, post_token_validation_Ret* record);
    static void OnLockPasswordFlag(void* self, get_enterprise_password_simple_Ret* record);
    void ProbeService();
    void ProbeServiceLater();
    static void OnServiceProbe(void* self, get_server_Ret* record);

    int dragX_ = 0;
    int dragY_ = 0;

    QWidget* widget0_ = nullptr;
    QSkinButton* menuBtn_ = nullptr;
    QSkinButton* closeButton_ = nullptr;
    QWidget* widget1_ = nullptr;
    QWidget* logoWidget_ = nullptr;
    QLabel* appLockText_ = nullptr;
    QWidget* widget2_loginStyleWidget_ = nullptr;
    QButtonGroup* loginStyleBtnGroup_ = nullptr;
    QPushButton* loginStyleSSOBtn_ = nullptr;
    QPushButton* loginStyleIDBtn_ = nullptr;
    QWidget* widget3_ = nullptr;
    ContextEdit* emailEdit_ = nullptr;
    ContextEdit* passwordEdit_ = nullptr;
    QLabel* inputInfoText_ = nullptr;
    QSkinButton* loginButton_ = nullptr;
    QSkinButton* accountButton_ = nullptr;
    QWidget* widget4_ = nullptr;
    QSkinCheckButton* autoCheckBox_ = nullptr;
    QWidget* widget5_ = nullptr;
    QLabel* ssoInfoLabel_ = nullptr;
    QWidget* widget6_ = nullptr;
    QSkinButton* homepageLinkButton_ = nullptr;
    QLabel* bottomBtnBar_ = nullptr;
    QSkinButton* passwordLinkButton_ = nullptr;

    bool whiteLook_ = false;
    // The white look taken for want of the edition's background picture:
    // the sign-in button gets a darker accent of its own.
    bool readableLoginSkin_ = false;
    bool fittingRows_ = false;
    bool lockMode_ = false;
    QPixmap logo_;
    QPixmap background_;
    QPixmap lockImage_;
    QAction* enterAction_ = nullptr;
    QPointer<TwoFactorAuthWidget> twoFactor_;
    QTimer* ssoTimer_ = nullptr;
    CQBSSOIntegration* ssoClient_ = nullptr;
    QPointer<WebView> agreement_;
    QPointer<PasswordChangeWidget> passwordChange_;
    // Which sub-window is the current one, by identity: while a widget is
    // being destroyed its pointer may no longer be read as its own type.
    const QObject* shownAgreement_ = nullptr;
    const QObject* shownPasswordChange_ = nullptr;
    QString connectionHost_;
    quint16 connectionPort_ = 0;
    bool connectionTargetSet_ = false;
    // The user ticked or cleared "Sign in automatically" since the last sign-in.
    bool autoLoginChosen_ = false;
    Zentroapi client_;
    // The service's return is asked apart from the sign-in's own requests.
    Zentroapi probe_;
    // The tries so far while waiting (-1: not waiting); a pause that ends
    // after the wait was stopped or started again finds another round.
    int serviceTry_ = -1;
    int serviceRound_ = 0;
    bool probing_ = false;
    // Whether a try met no service: only then is its answer news.
    bool serviceSeenAway_ = false;
};
