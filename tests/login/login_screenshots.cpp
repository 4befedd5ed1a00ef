// Takes the pictures of the sign-in windows for docs/screenshots: the real
// windows against the demo service in-process, grabbed offscreen.
//   login_screenshots OUTPUT_FOLDER

#include "ScreenshotHelpers.h"
#include "login/LoginDlg.h"
#include "login/PasswordChangeWidget.h"
#include "login/TwoFactorAuthWidget.h"
#include "main/MainWindow.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <memory>

using namespace screenshots;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QDir out;
    if (!outputFolder(argc, argv, "login_screenshots OUTPUT_FOLDER", &out))
        return 2;
    DemoSetup setup;
    if (!setup.start())
        return 1;
    LoginDlg* login = LoginDlg::instance();
    login->findChild<QLineEdit*>("emailEdit_")->setText(QStringLiteral("demo@zentro.example"));
    int failures = 0;
    failures += !save(login, out.filePath("login-window.png"));

    signIn(QStringLiteral("twostep@zentro.example"), QStringLiteral("zentro-demo-2"));
    if (waitFor([login] { return login->TwoFactor() != nullptr; }))
        failures += !save(login, out.filePath("two-step-overlay.png"));
    else
        ++failures;
    if (login->TwoFactor())
        login->TwoFactor()->close();
    waitFor([login] { return login->TwoFactor() == nullptr; });

    // The standard edition answers an expired password with an error box;
    // the edition that goes on to the change form shows a notice first.
    AppConfig::instance()->customType = 6;
    MsgBox::AnswerNext(QMessageBox::Ok);
    signIn(QStringLiteral("expired@zentro.example"), QStringLiteral("zentro-demo-4"));
    if (waitFor([login] { return login->PasswordChange() != nullptr; })) {
        PasswordChangeWidget* form = login->PasswordChange();
        QTest::keyClicks(form->findChild<QLineEdit*>("pwLineEdit_"), QStringLiteral("new-password-1"));
        failures += !save(form, out.filePath("password-change.png"));
        form->close();
    } else {
        ++failures;
    }
    waitFor([login] { return login->PasswordChange() == nullptr; });

    // Morv: a password re-issued through the texted code is temporary; the
    // sign-in with it goes on to the change form.
    {
        QNetworkAccessManager web;
        std::unique_ptr<QNetworkReply> reissue(
            web.get(QNetworkRequest(setup.service.url("/v1/password_proxy/otp/demo@zentro.example/123456"))));
        waitFor([&reissue] { return reissue->isFinished(); });
        const QString temporary
            = QJsonDocument::fromJson(reissue->readAll()).object().value("temp_password").toString();
        signIn(QStringLiteral("demo@zentro.example"), temporary);
        if (!temporary.isEmpty() && waitFor([login] { return login->PasswordChange() != nullptr; })) {
            failures += !save(login->PasswordChange(), out.filePath("edition-morv-temporary-password.png"));
            login->PasswordChange()->close();
        } else {
            ++failures;
        }
        waitFor([login] { return login->PasswordChange() == nullptr; });
    }
    AppConfig::instance()->customType = 0;

    // The lock screen is taken with the session (mainwindow_screenshots).
    delete MainWindow::existingInstance();
    return failures ? 1 : 0;
}
