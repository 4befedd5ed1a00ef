#pragma once

#include "api/Zentroapi.h"

#include <QWidget>

class ContextEdit;
class QLabel;
class QLineEdit;
class QSkinButton;
class common_Ret;

// The form in which a new account password is set: after a sign-in refused
// for a temporary (mode 0) or expired (mode 1) password, or by the signed-in
// user (mode 2). The service applies the policy; the form only asks for two
// equal, filled fields.
class PasswordChangeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PasswordChangeWidget(int mode, QWidget* parent = nullptr);

    void SetAccount(const QString& account);
    void SetCurrentPassword(const QString& password);
    int Mode() const { return mode_; }

    // A failure of the network or a time-out, as opposed to a refusal by
    // the service.
    static bool IsNetworkFailure(const common_Ret& record);

public slots:
    void onClickedChangeButton();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static void OnChangeReply(void* self, common_Ret* record);
    void ShowChangeOutcome(const common_Ret& outcome);
    void SetupForm();
    // As high as its texts need at its width, its design height at least.
    void FitHeightToTexts();

    QLabel* titleLabel_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    QLineEdit* idLineEdit_ = nullptr;
    ContextEdit* pwLineEdit_ = nullptr;
    ContextEdit* pwAgainLineEdit_ = nullptr;
    QLabel* policyTitleLabel_ = nullptr;
    QLabel* pwPolicyLabel_ = nullptr;
    QSkinButton* changeButton_ = nullptr;

    int mode_ = 0;
    QString account_;
    QString currentPassword_;
    Zentroapi client_;
};
