// The sign-in road through the real login window against the demo service:
// every outcome of a password sign-in, the two-step code, the password
// change, the privacy agreement, automatic sign-in, the lock screen and
// sign-out.

#include "DarkPalette.h"
#include "LoginFixture.h"
#include "RefusedPort.h"
#include "Settle.h"
#include "TestMain.h"

#include "common/TraceLog.h"
#include "demo/DemoStore.h"
#include "login/PasswordChangeWidget.h"
#include "login/TwoFactorAuthWidget.h"
#include "main/HeadWidget.h"
#include "widgets/ContextEdit.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/WebView.h"

#include "platform/Shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHostAddress>
#include <QLabel>
#include <QMenu>
#include <QTcpServer>
#include <QWindow>

using namespace login_test;

namespace {

// The endings a road() row can expect; the switch in road() picks its checks by them. Box stands
// for a message box that leaves the user at the login form. ReissuePage and ChangeForm may show a
// box as well, but they are judged by what follows it.
enum Outcome { MainShown, Box, TwoStep, ChangeForm, AgreementPage, ReissuePage };

} // namespace
// addColumn<Outcome>() and QFETCH keep the value in a QVariant, which needs the type declared
// here. The macro specialises a Qt template, so it has to stand at global scope, after the unnamed
// namespace has closed.
Q_DECLARE_METATYPE(Outcome)

class TestSignInRoad : public QObject
{
    Q_OBJECT
    Fixture f_;
    // Filled by the recorder that initTestCase() sets and emptied by init(), so a data row finds
    // only the addresses asked for during its own run.
    QStringList opened_; // addresses handed to the desktop

    // Waits until the login window's client has no request under way, up to 15 s. On a timeout the
    // macro returns from this helper only: the failure is recorded and the caller goes on with its
    // next line.
    static void waitIdle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(LoginDlg::instance()->Client().PendingRequestCount() == 0, 15000);
    }

private slots:
    // Runs once, before the first test. What a single test may change is set back in init()
    // instead.
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(3);
        SetTraceOutput(true);
        // No browser is ever started; the addresses asked for are kept.
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            // The lambda writes to this object, so it must not stay set longer than the object
            // lives; cleanupTestCase() replaces it with an empty one.
            opened_ << request.target;
            return true;
        });
    }

    void cleanupTestCase() { platform::SetShellRecorder({}); }

    // QtTest calls this before each test function and each data row. Automatic sign-in, its token
    // and the edition are put back first, then the service is started, and the login window gets
    // its state last, so that nothing a former test saved or chose decides how the next one
    // begins.
    void init()
    {
        GlobalConfig::instance()->SetAutoLogin(false);
        GlobalConfig::instance()->SetAutoLoginToken(QString());
        AppConfig::instance()->customType = 0;
        opened_.clear();
        f_.start();
        LoginDlg::instance()->ApplyState(false);
    }

    // Runs after a failed test too, so an overlay, a form or a page may still be open here. They
    // are closed before the service is stopped.
    void cleanup()
    {
        LoginDlg* login = LoginDlg::instance();
        if (TwoFactorAuthWidget* overlay = login->TwoFactor())
            overlay->close();
        if (PasswordChangeWidget* form = login->PasswordChange())
            form->close();
        if (WebView* page = login->Agreement())
            page->close();
        // Closing is not enough: the three accessors turn null only once the event loop has run,
        // hence the waiting check. Without it the next test could find the former one's widget and
        // take it for its own.
        QTRY_VERIFY(!login->TwoFactor() && !login->PasswordChange() && !login->Agreement());
        f_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
    }

    // What the user types shows in both fields of the white look, on the
    // desktop's own light palette: the fields' white had white text.
    void typedTextShows()
    {
        LoginDlg* login = LoginDlg::instance();
        login->show();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        // Counts the fields really examined. If the search found none, or only hidden ones, the
        // loop would check nothing and the test would pass but for the count compared at the end.
        int fields = 0;
        for (auto* edit : login->findChildren<ContextEdit*>()) {
            if (!edit->isVisible())
                continue;
            ++fields;
            edit->clear();
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("Wg Wg"));
            const QImage picture = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The ground is read two pixels in from the corner, away from the field's outermost
            // edge and from the typed text. Pixels that stand out from it are counted as ink, and
            // more than 20 of them make the text visible.
            const QColor ground(picture.pixel(2, 2));
            QVERIFY2(testkit::contrastingPixels(picture, picture.rect(), ground) > 20,
                     qPrintable(QStringLiteral("%1: %2 text on %3")
                                    .arg(edit->objectName(), edit->palette().color(QPalette::Text).name(),
                                         ground.name())));
            edit->clear();
        }
        QCOMPARE(fields, 2);
    }

    // The account field starts with the focus and keeps its hint, centred
    // as the field's text, until the user types.
    void accountHintWhileTheFieldHasTheFocus()
    {
        LoginDlg* login = LoginDlg::instance();
        login->show();
        // A widget has the keyboard focus only in an active window, so being shown is not enough
        // for the hasFocus() check below.
        login->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(login));
        QLineEdit* email = emailEdit();
        email->clear();
        email->setFocus();
        QTRY_VERIFY(email->hasFocus());
        QVERIFY(!email->placeholderText().isEmpty());
        // Grabs the field anew at each call, so the same measure serves for the hint and, later,
        // for the typed letter.
        const auto inked = [email] {
            const QImage picture = email->grab().toImage().convertToFormat(QImage::Format_RGB32);
            return testkit::contrastingPixels(picture, picture.rect(), QColor(picture.pixel(2, 2)));
        };
        // A hint's worth of ink, far more than the caret's line.
        QVERIFY2(inked() > 80, qPrintable(QString::number(inked())));
        // One letter is enough to make the hint go. The ink then has to fall below the 80 pixels
        // the hint had to exceed: a hint still drawn behind the letter would keep the count above
        // it.
        QTest::keyClicks(email, QStringLiteral("d"));
        const int typed = inked();
        QVERIFY2(typed < 80, qPrintable(QString::number(typed)));
        email->clear();
    }

    // "Sign in automatically" ticked, the form sent to the tray with Esc and
    // shown again: still ticked, until a sign-in saves it.
    void autoSignInChoiceKeptUntilTheSignIn()
    {
        Fixture::showForm();
        LoginDlg* login = LoginDlg::instance();
        auto* box = child<QSkinCheckButton>(login, "autoCheckBox_");
        QVERIFY(!box->isChecked());
        // The answer is queued before the click because the box opens as a result of it; there is
        // no user to close it afterwards.
        MsgBox::AnswerNext(QMessageBox::Ok); // the privacy note of the box
        // The position is given because QTest would otherwise click the widget's centre; this one
        // lies near its top left corner.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTRY_VERIFY(box->isChecked());
        QTest::keyClick(login, Qt::Key_Escape);
        QTRY_VERIFY(!login->isVisible());
        Fixture::showForm();
        QVERIFY(box->isChecked());
        // The tick lives in the window alone so far. The setting may change only with a successful
        // sign-in, which automaticSignInWithStoredToken() checks.
        QVERIFY(!GlobalConfig::instance()->GetAutoLogin());
        // Cleared again and shown once more: cleared.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTRY_VERIFY(!box->isChecked());
        // The second round hides the window directly instead of with Esc. Checking the cleared
        // state as well shows that the form keeps the user's last choice, rather than coming back
        // ticked each time.
        login->hide();
        Fixture::showForm();
        QVERIFY(!box->isChecked());
    }

    // The web engine is loaded with the first web page, not at start: a
    // sign-in that shows none does not load it.
    void webEngineLoadedWithTheFirstPage()
    {
        // This file lists the libraries mapped into the running process, which is how the test
        // sees whether the engine is loaded. Where it cannot be opened the test is skipped.
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("needs /proc/self/maps");
        // Opens the file again at each call, since the list changes as libraries are loaded. It
        // also gives false when the file cannot be opened, which is why the test tries that once
        // beforehand.
        const auto engineLoaded = [] {
            QFile f(QStringLiteral("/proc/self/maps"));
            return f.open(QIODevice::ReadOnly) && f.readAll().contains("libQt5WebKit");
        };
        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        // Holds only while nothing in this process has opened a web page yet. QtTest runs the
        // slots in the order of their declaration, so this test has to stay above road(), whose
        // agreement row opens one.
        QVERIFY(!engineLoaded());
        // The first sign-in ended in the main window, so it is signed out before the second
        // account can start from the login form.
        Fixture::signOut();
        Fixture::signIn("agreement@zentro.example", "zentro-demo-5");
        LoginDlg* login = LoginDlg::instance();
        QTRY_VERIFY_WITH_TIMEOUT(login->Agreement(), 15000);
        QVERIFY(engineLoaded());
        QVERIFY(login->Agreement()->Content());
        QVERIFY(login->Agreement()->Content()->inherits("QWebView"));
    }

    // One row for each ending of a password sign-in. An answer of 0 means that no box is expected
    // and none is answered; the text is then empty. init() sets the edition back to 0 before each
    // row, so a row with another edition does not affect the next.
    void road_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("answer"); // the button the box is answered with
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("text"); // of the box
        QTest::addColumn<int>("edition");

        QTest::newRow("success") << kDemo << kDemoPassword << 0 << MainShown << QString() << 0;
        QTest::newRow("wrong password (10)") << kDemo << "not-the-password" << int(QMessageBox::Ok) << Box
                                             << "The email address or password is incorrect." << 0;
        // The text is the same as for a wrong password, so the message does not tell whether an
        // account exists.
        QTest::newRow("unknown account (10)")
            << "nobody@zentro.example" << kDemoPassword << int(QMessageBox::Ok) << Box
            << "The email address or password is incorrect." << 0;
        // Answered with No, so the road ends at the question and the user stays signed out at the
        // form.
        QTest::newRow("inactive account (13)") << "inactive@zentro.example"
                                               << "zentro-demo-3" << int(QMessageBox::No) << Box
                                               << "Your account has been made dormant under the privacy "
                                                  "policy. Do you want to activate it again?"
                                               << 0;
        QTest::newRow("expired account (23)") << "ended@zentro.example"
                                              << "zentro-demo-6" << int(QMessageBox::Ok) << Box
                                              << "Your account has expired, so you cannot sign in." << 0;
        // The standard edition sends an expired password to the reissue page;
        // the Morv edition changes it in place after saying why.
        QTest::newRow("expired password (15)")
            << "expired@zentro.example"
            << "zentro-demo-4" << int(QMessageBox::Ok) << ReissuePage
            << "Your password must be reset. Click OK to open the reset page." << 0;
        // Same account and password as the row above. Only the edition differs, 6 instead of 0,
        // and with it both the box's text and what follows it.
        QTest::newRow("expired password (15), Morv edition")
            << "expired@zentro.example"
            << "zentro-demo-4" << int(QMessageBox::Ok) << ChangeForm
            << "Your password is more than 90 days old and must be changed.\nPress OK to change it." << 6;
        QTest::newRow("one-time code required (17)") << kTwoStep << kTwoStepPassword << 0 << TwoStep << QString() << 0;
        QTest::newRow("privacy agreement (22)") << "agreement@zentro.example" << "zentro-demo-5" << 0
                                                << AgreementPage << QString() << 0;
        QTest::newRow("maintenance") << "maintenance@zentro.example" << "zentro-demo-7" << int(QMessageBox::Ok)
                                     << Box
                                     << "Your server group is under maintenance until 06:00 (UTC). Please sign in "
                                        "again afterwards." << 0;
        QTest::newRow("malformed account") << "demo.zentro.example" << kDemoPassword << int(QMessageBox::Ok)
                                           << Box << "This is not a valid email address." << 0;
    }

    // Signs in with the row's values and waits for the expected ending. The edition and the box's
    // answer are set before signIn(), as both have to be in place when the service's reply comes.
    void road()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(int, answer);
        QFETCH(Outcome, outcome);
        QFETCH(QString, text);
        QFETCH(int, edition);
        AppConfig::instance()->customType = edition;
        if (answer)
            MsgBox::AnswerNext(answer);
        Fixture::signIn(account, password);
        LoginDlg* login = LoginDlg::instance();
        switch (outcome) {
        case MainShown:
            QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
            QTRY_VERIFY(MainWindow::instance()->isVisible());
            QVERIFY(!login->isVisible());
            QCOMPARE(GlobalConfig::instance()->GetId(), account);
            QVERIFY(passwordEdit()->text().isEmpty());
            break;
        case Box:
            QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains(text), 15000);
            // The box may show while a request is still under way. Only when none is left does
            // "not signed in" mean that the road is over and not just unfinished.
            waitIdle();
            QVERIFY(!MainWindow::SignedIn());
            QVERIFY(login->isVisible());
            QTRY_VERIFY(emailEdit()->isEnabled());
            break;
        case TwoStep:
            QTRY_VERIFY_WITH_TIMEOUT(login->TwoFactor(), 15000);
            // Enter must not start another password sign-in while the code is asked for.
            // twoStepCode() and twoStepBackClearsPassword() check that the action comes back.
            QVERIFY(!login->EnterActionEnabled());
            // The countdown starts at 180 seconds, shown as 3 minutes and 0 seconds. The text is
            // read as soon as the overlay appears, before a second has passed.
            QCOMPARE(child<QPushButton>(login->TwoFactor(), "expireButton_")->text(),
                     QString("Expires in 03:00"));
            QVERIFY(child<QLabel>(login->TwoFactor(), "infoLabel_")->text().contains("010-****-2468"));
            break;
        case ReissuePage:
            QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains(text), 15000);
            // The page is handed to the desktop, so the recorder's list is where it shows up. The
            // box comes first: the address is asked for after OK.
            QTRY_VERIFY(opened_.contains(AppConfig::instance()->WebServer() + "/signin/password"));
            QVERIFY(!login->PasswordChange());
            QVERIFY(!MainWindow::SignedIn());
            break;
        case ChangeForm:
            if (!text.isEmpty())
                QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains(text), 15000);
            QTRY_VERIFY_WITH_TIMEOUT(login->PasswordChange(), 15000);
            QCOMPARE(login->PasswordChange()->Mode(), 1);
            QCOMPARE(child<QLineEdit>(login->PasswordChange(), "idLineEdit_")->text(), account);
            QVERIFY(!passwordEdit()->isEnabled());
            break;
        case AgreementPage:
            QTRY_VERIFY_WITH_TIMEOUT(login->Agreement(), 15000);
            QVERIFY(login->Agreement()->OpenedUrl().toString().endsWith(
                "/enterprise/privacy?user=agreement%40zentro.example"));
            break;
        }
        // An answer left in the queue means that an expected box never came, and it would also
        // answer a box of a later test.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    void serviceUnreachable()
    {
        // Nothing listens where the connection check goes.
        const quint16 port = testkit::refusedPort();
        QVERIFY(port != 0);
        // Only the connection check is sent to the dead port; the demo service itself still runs.
        // The second half of the test closes the service too.
        LoginDlg::instance()->SetConnectionTarget("127.0.0.1", port);
        MsgBox::AnswerNext(QMessageBox::Ok);
        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains("Cannot connect to the server."), 15000);
        QTRY_VERIFY(passwordEdit()->isEnabled());
        QVERIFY(!MainWindow::SignedIn());

        // The service gone altogether: discovery cannot be answered either.
        LoginDlg::instance()->SetConnectionTarget("127.0.0.1", f_.service->port());
        f_.service->close();
        // Both halves expect the same text. Without clearing, the first box would satisfy the
        // second wait at once.
        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Ok);
        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains("Cannot connect to the server."), 20000);
        QVERIFY(!MainWindow::SignedIn());
    }

    void oneRequestForEnterAndClick()
    {
        Fixture::signIn(kDemo, kDemoPassword);
        // A click right after Enter finds the road busy.
        QTest::mouseClick(child<QSkinButton>(LoginDlg::instance(), "loginButton_"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        // The boxes are counted only after the service has settled, so that a late reply to a
        // second sign-in would have had time to show one.
        QVERIFY(testkit::settle(*f_.service));
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
    }

    void twoStepCode()
    {
        // The demo clock starts from the present time and from then on is moved by hand, so three
        // minutes can pass without waiting.
        f_.demo->clock().setMs(QDateTime::currentMSecsSinceEpoch());
        Fixture::signIn(kTwoStep, kTwoStepPassword);
        LoginDlg* login = LoginDlg::instance();
        QTRY_VERIFY_WITH_TIMEOUT(login->TwoFactor(), 15000);
        // A guarded pointer: it turns null when the overlay is destroyed, which is what the test
        // waits for at its end.
        QPointer<TwoFactorAuthWidget> overlay = login->TwoFactor();
        QVERIFY(overlay->HoldsPassword());
        QLineEdit* code = child<QLineEdit>(overlay, "codeEdit_");
        QTRY_VERIFY(code->hasFocus());

        // A wrong code.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::keyClicks(code, "111111");
        QTest::keyClick(code, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains("The verification code is incorrect."), 15000);
        QTRY_VERIFY(code->isEnabled());
        // The wrong code stays in the field so that the user can correct it instead of typing it
        // all again.
        QCOMPARE(code->text(), QString("111111"));

        // The service's clock past the code's life: expired (18), and the
        // local countdown reads "Resend" at its next tick.
        f_.demo->clock().advanceMs(181000);
        MsgBox::AnswerNext(QMessageBox::Ok);
        code->clear();
        QTest::keyClicks(code, " " + kTwoStepCode + " ");
        QSkinButton* confirm = child<QSkinButton>(overlay, "confirmButton_");
        QTest::mouseClick(confirm, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            shownTexts().contains("The verification code has expired.\nPress [Resend] to get a new one."),
            15000);
        QCOMPARE(code->text(), kTwoStepCode); // sent trimmed, shown trimmed
        // Hardly any real time has passed, so the countdown did not get to 0 by itself: the
        // service's "expired" reply put it there.
        QCOMPARE(overlay->RemainingSeconds(), 0);
        // Runs one tick by hand instead of waiting for the timer; the button changes its text in
        // the tick.
        overlay->CountdownTick();
        QPushButton* expire = child<QPushButton>(overlay, "expireButton_");
        QCOMPARE(expire->text(), QString("Resend"));

        // A new code, and the countdown starts again.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(expire, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(shownTexts().contains("Verification code sent."),
                                  qPrintable(QStringLiteral("shown: ") + shownTexts().join(QStringLiteral(" | "))),
                                  15000);
        QCOMPARE(overlay->RemainingSeconds(), 180);
        QVERIFY(overlay->CountdownRunning());

        // The code typed before is still in the field and is sent again unchanged. The demo
        // service accepts it after the resend, so nothing has to be typed here.
        QTest::mouseClick(confirm, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        QTRY_VERIFY(!overlay);
        QTRY_VERIFY(login->EnterActionEnabled());
        QCOMPARE(GlobalConfig::instance()->GetId(), kTwoStep);
    }

    void twoStepBackClearsPassword()
    {
        Fixture::signIn(kTwoStep, kTwoStepPassword);
        LoginDlg* login = LoginDlg::instance();
        QTRY_VERIFY_WITH_TIMEOUT(login->TwoFactor(), 15000);
        QPointer<TwoFactorAuthWidget> overlay = login->TwoFactor();
        QVERIFY(overlay->HoldsPassword());
        overlay->close(); // the back button's action
        // The password has to be gone as soon as close() returns, even if the overlay object
        // itself is destroyed later. Either state passes: already deleted, or alive without the
        // password.
        QVERIFY(!overlay || !overlay->HoldsPassword());
        QTRY_VERIFY(!overlay);
        QTRY_VERIFY(passwordEdit()->isEnabled());
        QVERIFY(login->EnterActionEnabled());
    }

    void expiredPasswordChangedThenSignIn()
    {
        AppConfig::instance()->customType = 6; // the edition that changes it in place
        MsgBox::AnswerNext(QMessageBox::Ok);
        Fixture::signIn("expired@zentro.example", "zentro-demo-4");
        LoginDlg* login = LoginDlg::instance();
        QTRY_VERIFY_WITH_TIMEOUT(login->PasswordChange(), 15000);
        QPointer<PasswordChangeWidget> form = login->PasswordChange();
        QTest::keyClicks(child<QLineEdit>(form, "pwLineEdit_"), "brand-new-9");
        QTest::keyClicks(child<QLineEdit>(form, "pwAgainLineEdit_"), "brand-new-9");
        // Queued only now, after the first answer was used up by the box that announced the
        // change. This one is for the box that confirms it.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(child<QSkinButton>(form, "changeButton_"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains("Your password has been changed."), 15000);
        QTRY_VERIFY(!form);
        QTRY_VERIFY(passwordEdit()->isEnabled());
        QVERIFY(passwordEdit()->text().isEmpty());
        // Signing in with the new password shows that the service took the change, and not merely
        // that the form said so.
        Fixture::signIn("expired@zentro.example", "brand-new-9");
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
    }

    void agreementAnswered_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("agreed") << "/privacy/answer?agree=true"
                                << "Thank you. Please sign in again.";
        QTest::newRow("refused") << "/privacy/answer?agree=false"
                                 << "Without your consent you cannot sign in.";
        // With both parameters present the refusal wins: the user reads the text about consent,
        // not the one about an unknown error.
        QTest::newRow("refused and error") << "/privacy/answer?agree=false&error=true"
                                           << "Without your consent you cannot sign in.";
        QTest::newRow("error") << "/privacy/answer?error=true"
                               << "An unknown error occurred.";
    }

    void agreementAnswered()
    {
        QFETCH(QString, address);
        QFETCH(QString, text);
        Fixture::signIn("agreement@zentro.example", "zentro-demo-5");
        LoginDlg* login = LoginDlg::instance();
        QTRY_VERIFY_WITH_TIMEOUT(login->Agreement(), 15000);
        QPointer<WebView> page = login->Agreement();
        MsgBox::AnswerNext(QMessageBox::Ok);
        // The answer's address is given straight to the slot the page's navigation would reach, so
        // the test does not depend on the page being loaded or clicked.
        login->OnAgreementLinkChanged(QUrl(f_.service->url("/enterprise" + address)));
        // Checked without waiting, as the box is shown and answered within the call above. Only
        // the closing of the page takes further turns of the event loop.
        QVERIFY(shownTexts().contains(text));
        QTRY_VERIFY(!page);
        QTRY_VERIFY(passwordEdit()->isEnabled());
    }

    void automaticSignInWithStoredToken()
    {
        // Signing in with the box ticked keeps the refresh token.
        Fixture::showForm();
        MsgBox::AnswerNext(QMessageBox::Ok); // the privacy note of the box
        QTest::mouseClick(child<QSkinCheckButton>(LoginDlg::instance(), "autoCheckBox_"), Qt::LeftButton,
                          Qt::NoModifier, QPoint(5, 5));
        QTRY_VERIFY(shownTexts().contains(
            "For your privacy, use this only on your own computer, not on a shared one."));
        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        GlobalConfig* settings = GlobalConfig::instance();
        QVERIFY(settings->GetAutoLogin());
        const QString token = settings->GetAutoLoginToken();
        QVERIFY(!token.isEmpty());

        // Signed out without dropping the saved sign-in: the automatic state.
        Fixture::signOut();
        // With a saved sign-in the form comes up without its password field and with the account
        // fixed. The test checks this state before it starts the automatic sign-in.
        Fixture::showForm();
        QVERIFY(!passwordEdit()->isVisible());
        QVERIFY(!emailEdit()->isEnabled());
        QCOMPARE(emailEdit()->text(), kDemo);
        LoginDlg::instance()->TryAutoLogin();
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        QVERIFY(settings->GetAutoLoginToken() != token); // the refresh handed out a new one
        // The one box is the privacy note from ticking the check at the start. The automatic
        // sign-in must not add another.
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
    }

    void unreadableTokenFallsBackToPasswordForm()
    {
        GlobalConfig* settings = GlobalConfig::instance();
        settings->SetId(kDemo);
        settings->SetAutoLogin(true);
        // Written on another machine, or damaged: it cannot be deciphered here.
        settings->Save_ConfigVal("Option", "Token", QByteArray("6162636465"));
        // A stored token that cannot be deciphered reads as an empty one. The form therefore
        // treats it as no saved sign-in, although automatic sign-in is still switched on.
        QVERIFY(settings->GetAutoLoginToken().isEmpty());
        LoginDlg* login = LoginDlg::instance();
        login->SetLockMode(false);
        Fixture::showForm();
        QVERIFY(passwordEdit()->isVisible());
        QVERIFY(emailEdit()->isEnabled());
        login->TryAutoLogin();
        QVERIFY(testkit::settle(*f_.service));
        // Without a usable token TryAutoLogin() has to end quietly: no box for the user and no
        // request left waiting.
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
        QCOMPARE(login->Client().PendingRequestCount(), 0);
        // The stored format is left alone for a machine that can read it.
        QByteArray stored;
        settings->Load_ConfigVal("Option", "Token", stored);
        QCOMPARE(stored, QByteArray("6162636465"));
        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
    }

    void lockScreen()
    {
        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        // Locking keeps the session: the main window is hidden and the login form comes up in lock
        // mode with the account fixed, but nobody is signed out. The last checks of this test rely
        // on that.
        MainWindow::instance()->ShowLockScreen();
        LoginDlg* login = LoginDlg::instance();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        QVERIFY(login->LockMode());
        QVERIFY(MainWindow::AppLocked());
        QVERIFY(!MainWindow::instance()->isVisible());
        QVERIFY(!emailEdit()->isEnabled());
        QCOMPARE(emailEdit()->text(), kDemo);
        QCOMPARE(child<QSkinButton>(login, "loginButton_")->text(), QString("Unlock"));
        QVERIFY(!child<QSkinButton>(login, "accountButton_")->isVisible());
        QVERIFY(!child<QSkinCheckButton>(login, "autoCheckBox_")->isVisible());

        // Escape, the close button, the window's close and Alt+F4 leave it up.
        QTest::keyClick(login, Qt::Key_Escape);
        // Sent to the password field as well as to the window, since a focused field gets the key
        // before the window does.
        QTest::keyClick(passwordEdit(), Qt::Key_Escape);
        QTest::mouseClick(child<QSkinButton>(login, "closeButton_"), Qt::LeftButton);
        login->close();
        QTest::keyClick(login, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(testkit::settle(*f_.service));
        QVERIFY(login->isVisible());
        QVERIFY(login->LockMode());

        // Nothing of the session shows: only the fixed texts and the account.
        const QStringList allowed { "",
                                    "The application is locked",
                                    "Unlock",
                                    kDemo,
                                    "|",
                                    "Reset password",
                                    "Zentro_qel Home page",
                                    "Use another account",
                                    "Sign in automatically",
                                    "Sign in",
                                    "Sign in with SSO",
                                    "Sign in with ID" };
        for (QLabel* label : login->findChildren<QLabel*>())
            QVERIFY2(!label->isVisible() || allowed.contains(label->text()), qPrintable(label->text()));
        for (QAbstractButton* button : login->findChildren<QAbstractButton*>())
            QVERIFY2(!button->isVisible() || allowed.contains(button->text()), qPrintable(button->text()));
        QCOMPARE(login->windowTitle(), QString("Sign in to Zentro"));

        // A wrong password keeps the lock and the account.
        MsgBox::AnswerNext(QMessageBox::Ok);
        Fixture::signIn(kDemo, "wrong");
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains("The email address or password is incorrect."), 15000);
        // Waits for the road to end before checking the lock, so that a late reply cannot lift it
        // unnoticed.
        waitIdle();
        QVERIFY(login->LockMode());
        QVERIFY(!emailEdit()->isEnabled());

        // The right one unlocks by validation.
        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::AppLocked(), 15000);
        QTRY_VERIFY(!login->isVisible());
        QVERIFY(MainWindow::instance()->isVisible());
        QVERIFY(MainWindow::SignedIn());
    }

    void signOutFromLockScreen()
    {
        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        MainWindow::instance()->ShowLockScreen();
        LoginDlg* login = LoginDlg::instance();
        QVERIFY(login->LockMode());
        // The question opens inside OnLogOutAction(), so its answer has to be waiting before the
        // call.
        MsgBox::AnswerNext(QMessageBox::Yes);
        HeadWidget::instance()->OnLogOutAction();
        QTRY_VERIFY(!MainWindow::SignedIn());
        QVERIFY(shownTexts().contains("Are you sure you want to sign out?"));
        // Signing out must also end the lock. Otherwise the form would stay bound to the old
        // account, with its field disabled and the button still reading "Unlock".
        QVERIFY(!login->LockMode());
        QVERIFY(login->isVisible());
        QTRY_VERIFY(emailEdit()->isEnabled());
        QVERIFY(passwordEdit()->isVisible());
        QCOMPARE(child<QSkinButton>(login, "loginButton_")->text(), QString("Sign in"));
    }

    void noSecretLeaves()
    {
        Fixture::showForm();
        QLineEdit* pw = passwordEdit();
        pw->clear();
        QTest::keyClicks(pw, kTwoStepPassword);
        // A password field gives nothing to the clipboard.
        QApplication::clipboard()->setText("before");
        // Without a selection copy() would have nothing to take, and the unchanged clipboard would
        // prove nothing.
        pw->selectAll();
        pw->copy();
        QTest::keyClick(pw, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));
        // The menu is handed to the caller, so the smart pointer deletes it at the end of the
        // test. The cast holds because both fields of the form are ContextEdit objects.
        std::unique_ptr<QMenu> menu(static_cast<ContextEdit*>(pw)->CreateEditedMenu());
        for (QAction* action : menu->actions()) {
            // Action texts contain the & that marks the shortcut letter, so Cut is looked for as
            // "Cu&t".
            if (action->text().contains("Copy") || action->text().contains("Cu&t"))
                QVERIFY(!action->isEnabled());
        }

        emailEdit()->clear();
        QTest::keyClicks(emailEdit(), kTwoStep);
        QTest::keyClick(pw, Qt::Key_Return);
        LoginDlg* login = LoginDlg::instance();
        QTRY_VERIFY_WITH_TIMEOUT(login->TwoFactor(), 15000);
        QLineEdit* code = child<QLineEdit>(login->TwoFactor(), "codeEdit_");
        QTest::keyClicks(code, kTwoStepCode);
        QTest::keyClick(code, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);

        for (QWidget* w : QApplication::allWidgets()) {
            QVERIFY(!w->toolTip().contains(kTwoStepPassword));
            QVERIFY(!w->toolTip().contains(kTwoStepCode));
        }
        QFile log(TraceLogFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        // Shows that the log really covers a sign-in. In an empty log the checks for absent
        // secrets below would pass without meaning anything.
        QVERIFY(text.contains("LoginDlg::OnAfterLogin"));
        QVERIFY(!text.contains(kTwoStepPassword.toUtf8()));
        QVERIFY(!text.contains(kTwoStepCode.toUtf8()));
        // Needs the session still open: an empty token counts as contained in any text, so after a
        // sign-out this check would fail.
        QVERIFY(!text.contains(Zentroapi::AccessToken().toUtf8()));
        QVERIFY(!text.contains(Zentroapi::RefreshToken().toUtf8()));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included in this
// same file, below the class.
ZENTRO_TEST_MAIN(TestSignInRoad)
#include "tst_signinroad.moc"
