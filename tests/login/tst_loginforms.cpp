// The sign-in window's forms on their own: the two-step panel's countdown
// and guards, the password change form's checks and failures, and the QB
// edition's reset dialog.

#include "LoginFixture.h"
#include "Settle.h"
#include "TestMain.h"

#include "login/PasswordChangeWidget.h"
#include "login/PasswordResetDlg.h"
#include "login/PasswordResetResultDlg.h"
#include "image/DpiScale.h"
#include "login/TwoFactorAuthWidget.h"
#include "widgets/QSkinButton.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>

using namespace login_test;

namespace {

// What answerResult saw of the last result dialog. The contents are copied because the dialog is
// closed right afterwards; the pointer only tells that a dialog came and is not to be followed.
// Tests set it to nullptr before the request so that an earlier dialog does not satisfy their
// wait.
PasswordResetResultDlg* lastResult = nullptr;
QString lastResultContents;
bool lastResultComment = false;

void answerResult(PasswordResetResultDlg* dlg)
{
    lastResult = dlg;
    lastResultContents = dlg->Contents();
    lastResultComment = dlg->CommentShown();
    // Queued instead of called directly, so the dialog is rejected from an event loop after this
    // hook has returned.
    QTimer::singleShot(0, dlg, &QDialog::reject); // closed with its close button
}

// Destroys the widget from inside the loop of the next message box, as a
// logout or a window closing under the box would.
class DestroyAtNextBox : public QObject
{
public:
    // Installed on the application, the filter sees the events of every widget on the GUI thread,
    // so the box need not be known beforehand. The destructor takes it out again when the test's
    // scope ends.
    explicit DestroyAtNextBox(QWidget* victim) : victim_(victim) { qApp->installEventFilter(this); }
    ~DestroyAtNextBox() override { qApp->removeEventFilter(this); }
    // Limits the destruction to the first box, and lets a test tell that the widget went this way
    // and did not simply close itself.
    bool fired = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The Show event arrives while the box is still being opened. The deletion is queued so
        // that it happens once the box's loop turns, not within the show call. The copied QPointer
        // keeps it harmless if the widget has gone by then, and returning false lets the box
        // appear as usual.
        if (!fired && event->type() == QEvent::Show && qobject_cast<MsgBox*>(watched)) {
            fired = true;
            const QPointer<QWidget> victim = victim_;
            QTimer::singleShot(0, [victim] { delete victim.data(); });
        }
        return false;
    }

private:
    QPointer<QWidget> victim_;
};

} // namespace

// The forms are mostly built directly, without the sign-in window, and talk to the fixture's
// service, which is started and stopped around each test. Answers to message boxes are queued with
// MsgBox::AnswerNext before the call that raises the box, and shownTexts tells afterwards what was
// shown. A QPointer observes whether a form has been destroyed.
class TestLoginForms : public QObject
{
    Q_OBJECT
    Fixture f_;

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
    }

    void init() { f_.start(); }
    void cleanup()
    {
        // The QB edition's tests set 4. Resetting it here also covers a test that a failed check
        // ended early.
        AppConfig::instance()->customType = 0;
        f_.stop();
    }

    void remainingTimeText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00:00";
        QTest::newRow("125") << 125 << "02:05";
        // Minutes do not roll over into hours: 3725 is 62 * 60 + 5, so 62:05, and 6000 gives three
        // digits of minutes.
        QTest::newRow("3725") << 3725 << "62:05";
        QTest::newRow("6000") << 6000 << "100:00";
    }

    void remainingTimeText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TwoFactorAuthWidget::RemainingTimeText(seconds), text);
    }

    void countdown()
    {
        QWidget host;
        // The panel is a child of the host, which deletes it at the end of the test. Showing the
        // host is also what shows the panel and starts the countdown.
        auto* overlay = new TwoFactorAuthWidget(&host);
        overlay->SetOtpInfo(kTwoStep, kTwoStepPassword, "010-****-2468", 180);
        QPushButton* expire = child<QPushButton>(overlay, "expireButton_");
        QCOMPARE(expire->text(), QString("Expires in 03:00"));
        QVERIFY(!overlay->CountdownRunning()); // starts at the first show
        host.show();
        QVERIFY(overlay->CountdownRunning());
        // The ticks are called directly, so no real time passes, and the panel's own timer cannot
        // add one because no event loop turns in between. 180 ticks lead from 03:00 to 00:00,
        // where the code already counts as expired. Only the tick after that turns the button into
        // Resend and stops the countdown.
        for (int i = 0; i < 180; ++i)
            overlay->CountdownTick();
        QCOMPARE(expire->text(), QString("Expires in 00:00"));
        QVERIFY(overlay->CodeExpired());
        overlay->CountdownTick();
        QCOMPARE(expire->text(), QString("Resend"));
        QVERIFY(!overlay->CountdownRunning());
    }

    void expiredCodeIsNotSent()
    {
        QWidget host;
        auto* overlay = new TwoFactorAuthWidget(&host);
        // With one second of validity a single tick reaches 00:00. The button does not say Resend
        // yet at that point, but the code must already be refused.
        overlay->SetOtpInfo(kTwoStep, kTwoStepPassword, QString(), 1);
        host.show();
        overlay->CountdownTick();
        QTest::keyClicks(child<QLineEdit>(overlay, "codeEdit_"), kTwoStepCode);
        MsgBox::AnswerNext(QMessageBox::Ok);
        overlay->OnConfirmButtonClicked();
        QCOMPARE(shownTexts().last(),
                 QString("The verification code has expired.\nPress [Resend] to get a new one."));
        QCOMPARE(f_.service->requests().size(), 0);
    }

    void resendOnlyWhenExpired()
    {
        QWidget host;
        auto* overlay = new TwoFactorAuthWidget(&host);
        overlay->SetOtpInfo(kTwoStep, kTwoStepPassword, "010-****-2468", 180);
        host.show();
        QTest::mouseClick(child<QPushButton>(overlay, "expireButton_"), Qt::LeftButton);
        // Settling gives a request sent by mistake the time to arrive; counting straight after the
        // click could miss it. The code field staying enabled shows that no resend was begun.
        QVERIFY(testkit::settle(*f_.service));
        QCOMPARE(f_.service->requests().size(), 0);
        QVERIFY(child<QLineEdit>(overlay, "codeEdit_")->isEnabled());
    }

    void noValidity()
    {
        QWidget host;
        auto* overlay = new TwoFactorAuthWidget(&host);
        // A validity of 0 means that no limit is known, not that the code has run out: the
        // countdown button is hidden and the code does not expire. The empty phone number leaves
        // the general prompt.
        overlay->SetOtpInfo(kTwoStep, kTwoStepPassword, QString(), 0);
        host.show();
        QVERIFY(child<QPushButton>(overlay, "expireButton_")->isHidden());
        QCOMPARE(child<QLabel>(overlay, "infoLabel_")->text(), QString("Please enter the verification code."));
        QVERIFY(!overlay->CodeExpired());
        // The code can still be sent, and is accepted.
        QSignalSpy done(overlay, &TwoFactorAuthWidget::sig_otpComplete);
        QPointer<TwoFactorAuthWidget> alive = overlay;
        // Makes the panel's closing after success visible as its destruction. The spy keeps copies
        // of the signal's arguments, so they can be read whatever has become of the panel.
        overlay->setAttribute(Qt::WA_DeleteOnClose);
        QTest::keyClicks(child<QLineEdit>(overlay, "codeEdit_"), kTwoStepCode);
        overlay->OnConfirmButtonClicked();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 15000);
        QCOMPARE(done.first().at(1).toString(), kTwoStepPassword); // clear text again
        QVERIFY(!done.first().at(2).toString().isEmpty());
        QTRY_VERIFY(!alive);
    }

    // A box of the two-step panel is the last thing it does: the panel may
    // go while the box is up, and the sign-in it hands on to may take it.
    void panelGoneDuringItsBox()
    {
        QWidget host;
        auto* overlay = new TwoFactorAuthWidget(&host);
        QPointer<TwoFactorAuthWidget> alive = overlay;
        overlay->SetOtpInfo(kTwoStep, kTwoStepPassword, QString(), 0);
        host.show();
        // Set up before the code is sent, because the box appears only with the service's answer
        // to the wrong code.
        DestroyAtNextBox killer(overlay);
        QTest::keyClicks(child<QLineEdit>(overlay, "codeEdit_"), QStringLiteral("111111"));
        overlay->OnConfirmButtonClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 15000);
        QVERIFY(killer.fired);
        QCOMPARE(shownTexts().last(), QString("The verification code is incorrect."));
    }

    void panelTakenByTheSignIn()
    {
        QWidget host;
        auto* overlay = new TwoFactorAuthWidget(&host);
        QPointer<TwoFactorAuthWidget> alive = overlay;
        overlay->SetOtpInfo(kTwoStep, kTwoStepPassword, QString(), 0);
        host.show();
        int completed = 0;
        // The receiver deletes the sender in the middle of the signal, so the panel must not touch
        // its members after emitting it. The lambda holds its own QPointer to the panel.
        connect(overlay, &TwoFactorAuthWidget::sig_otpComplete, this, [&completed, alive] {
            ++completed;
            delete alive.data();
        });
        QTest::keyClicks(child<QLineEdit>(overlay, "codeEdit_"), kTwoStepCode);
        overlay->OnConfirmButtonClicked();
        QTRY_COMPARE_WITH_TIMEOUT(completed, 1, 15000);
        // No waiting is needed: the handler deletes the panel before it returns, and the count has
        // already gone up.
        QVERIFY(!alive);
    }

    void passwordChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << ""
                               << ""
                               << "Please enter the new password.";
        // A missing repetition is reported as a missing password, not as a mismatch; the mismatch
        // text needs both fields filled. The comparison minds upper and lower case.
        QTest::newRow("repetition empty") << "new-pass-1"
                                          << ""
                                          << "Please enter the new password.";
        QTest::newRow("case differs") << "New-pass-1"
                                      << "new-pass-1"
                                      << "The passwords do not match. Please enter them again.";
    }

    void passwordChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, again);
        QFETCH(QString, text);
        PasswordChangeWidget form(1);
        form.SetAccount("expired@zentro.example");
        form.SetCurrentPassword("zentro-demo-4");
        QTest::keyClicks(child<QLineEdit>(&form, "pwLineEdit_"), typed);
        QTest::keyClicks(child<QLineEdit>(&form, "pwAgainLineEdit_"), again);
        MsgBox::AnswerNext(QMessageBox::Ok);
        form.onClickedChangeButton();
        QCOMPARE(shownTexts().last(), text);
        QCOMPARE(child<QLineEdit>(&form, "pwLineEdit_")->text(), typed); // kept
        // These checks are made before sending, so nothing may reach the service even after it has
        // had time to settle.
        QVERIFY(testkit::settle(*f_.service));
        QCOMPARE(f_.service->requests().size(), 0);
    }

    void descriptions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        // The constructor's number selects the reason for the change: 0 for a temporary password,
        // 1 for an expired one, 2 for a user who is signed in and needs no explanation. The other
        // tests use the same numbers.
        QTest::newRow("temporary")
            << 0
            << "You cannot sign in with a temporary password.\nPlease change your password "
               "and sign in again.";
        QTest::newRow("expired")
            << 1
            << "You cannot sign in with an expired password.\nPlease change your password and "
               "sign in again.";
        QTest::newRow("signed in") << 2 << "";
    }

    void descriptions()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        PasswordChangeWidget form(mode);
        QCOMPARE(child<QLabel>(&form, "descriptionLabel_")->text(), text);
        QCOMPARE(form.windowTitle(), QString("Change account password"));
    }

    void changeFailures_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused by the policy") << false << "The password does not meet the password rules.";
        QTest::newRow("connection lost") << true
                                         << "The password could not be changed because the server could not be "
                                            "reached.\nPlease check your network and try again.";
    }

    void changeFailures()
    {
        QFETCH(bool, dropped);
        QFETCH(QString, text);
        // Replaces the service's usual answer for this row only. The other row is refused because
        // its current password is wrong, while this one sends the right password so that the lost
        // connection is the sole cause of failure.
        if (dropped)
            f_.service->route("POST", "/v1/enterprise/password", TestReply::dropped());
        PasswordChangeWidget form(1);
        form.SetAccount("expired@zentro.example");
        form.SetCurrentPassword(dropped ? "zentro-demo-4" : "not-the-current-one");
        QTest::keyClicks(child<QLineEdit>(&form, "pwLineEdit_"), "brand-new-9");
        QTest::keyClicks(child<QLineEdit>(&form, "pwAgainLineEdit_"), "brand-new-9");
        MsgBox::AnswerNext(QMessageBox::Ok);
        form.onClickedChangeButton();
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains(text), 20000);
        // Once a request has failed both fields are emptied, unlike after the checks before
        // sending, which keep what was typed.
        QVERIFY(child<QLineEdit>(&form, "pwLineEdit_")->text().isEmpty());
        QVERIFY(child<QLineEdit>(&form, "pwAgainLineEdit_")->text().isEmpty());
    }

    // The form may go while one of its boxes is up (its parent window
    // closing, a logout): nothing touches it afterwards, nothing is sent.
    void formGoneDuringItsBox_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("text");
        // The rows cover the points at which a box can be up: after a refusal, after a success,
        // and in mode 2 before the request has been sent at all.
        QTest::newRow("refused") << 1 << "not-the-current-one"
                                 << "The password does not meet the password rules.";
        QTest::newRow("changed") << 1 << "zentro-demo-4"
                                 << "Your password has been changed.";
        QTest::newRow("question before sending")
            << 2 << "zentro-demo-4"
            << "You will be signed out when you change your password.\nDo you want to change it?";
    }

    void formGoneDuringItsBox()
    {
        QFETCH(int, mode);
        QFETCH(QString, current);
        QFETCH(QString, text);
        f_.service->setRecording(true);
        Zentroapi::SetTokens("Bearer", "access-x", "refresh-x", 600);
        auto* form = new PasswordChangeWidget(mode);
        QPointer<PasswordChangeWidget> alive = form;
        form->SetAccount("expired@zentro.example");
        form->SetCurrentPassword(current);
        QTest::keyClicks(child<QLineEdit>(form, "pwLineEdit_"), "brand-new-9");
        QTest::keyClicks(child<QLineEdit>(form, "pwAgainLineEdit_"), "brand-new-9");
        // The form is on the heap and belongs to the killer from here on; deleting it here as well
        // would destroy it twice.
        DestroyAtNextBox killer(form);
        form->onClickedChangeButton();
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 20000);
        QVERIFY(killer.fired);
        QCOMPARE(shownTexts().last(), text);
        // In the other rows the request has gone out before the box appears. In mode 2 the form
        // vanished under the question, which must not count as consent.
        if (mode == 2)
            QCOMPARE(f_.service->requests().size(), 0);
    }

    void signedInChangeSendsOnlyTheNewPassword()
    {
        f_.service->setRecording(true);
        // The change may arrive as a PUT or as a POST below /put. Both are answered alike, and the
        // count of one request below holds for either way.
        f_.service->route("PUT", "/v1/enterprise/user/password", TestReply::raw("1", 200, "text/plain"));
        f_.service->route("POST", "/put/v1/enterprise/user/password", TestReply::raw("1", 200, "text/plain"));
        Zentroapi::SetTokens("Bearer", "access-x", "refresh-x", 600);
        auto* form = new PasswordChangeWidget(2);
        form->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<PasswordChangeWidget> alive = form;
        form->SetAccount(kDemo);
        // A marker that is searched for in the body sent: in mode 2 the current password must not
        // travel along.
        form->SetCurrentPassword("never-sent");
        // Two blanks are a password like any other here. They pass the check for empty fields and
        // must arrive untrimmed, whereas the partner number of partnerReset is trimmed.
        QTest::keyClicks(child<QLineEdit>(form, "pwLineEdit_"), "  ");
        QTest::keyClicks(child<QLineEdit>(form, "pwAgainLineEdit_"), "  ");
        // The answers are used in the order of the boxes: Yes to the question about being signed
        // out, then Ok to the notice of success.
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        form->onClickedChangeButton();
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().contains("Your password has been changed."), 15000);
        QTRY_VERIFY(!alive);
        const QList<TestRequest> sent = f_.service->requests();
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent.first().body.contains("never-sent"));
        QCOMPARE(QJsonDocument::fromJson(sent.first().body).object().value("password").toString(), QString("  "));
    }

    void escapeClosesTheForm()
    {
        auto* form = new PasswordChangeWidget(0);
        form->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<PasswordChangeWidget> alive = form;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The key goes to the line edit, where the focus would be, and still has to close the form
        // around it. Deletion on close lets the QPointer tell that it did.
        QTest::keyClick(child<QLineEdit>(form, "pwLineEdit_"), Qt::Key_Escape);
        QTRY_VERIFY(!alive);
    }

    void partnerReset_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("sent");
        // Blanks around the number are removed before it is checked and sent. The prefixes CS and
        // NM are accepted, in capitals only.
        QTest::newRow("CS, blanks around") << "  CS123456  " << true;
        QTest::newRow("NM") << "NM42" << true;
        QTest::newRow("lower-case cs") << "cs123456" << false;
        QTest::newRow("empty") << "" << false;
    }

    void partnerReset()
    {
        QFETCH(QString, number);
        QFETCH(bool, sent);
        AppConfig::instance()->customType = 4;
        f_.service->setRecording(true);
        // The answer names CS123456 for every row, also for NM42. The result's contents are
        // therefore compared with the answer, and the number typed with the account in the
        // request.
        f_.service->route("POST", "/user/password/reset/req",
                          TestReply::json(QJsonObject { { "result", 0 },
                                                        { "account", "CS123456" },
                                                        { "password", "pw123456" },
                                                        { "oa",
                                                          QJsonObject { { "name", "Ada" },
                                                                        { "department", "Supply" },
                                                                        { "position", "Lead" } } } }));
        PasswordResetDlg dlg;
        dlg.show();
        QTest::keyClicks(child<QLineEdit>(&dlg, "accountEdit_"), number);
        lastResult = nullptr;
        PasswordResetDlg::SetResultHook(&answerResult);
        // Only a refused number raises a box, so an answer is queued for those rows alone; the
        // accepted ones end in the result dialog, which the hook closes.
        if (!sent)
            MsgBox::AnswerNext(QMessageBox::Ok);
        dlg.RequestPartnerReset();
        if (!sent) {
            QCOMPARE(shownTexts().last(),
                     QString("The partner's personal number is incorrect.\nPlease enter it again."));
            QCOMPARE(f_.service->requests().size(), 0);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(lastResult, 15000);
        // The hook runs while the result dialog is still open, so lastResult is set before the
        // reset dialog has been accepted. This needs a wait of its own.
        QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(QJsonDocument::fromJson(f_.service->requests().first().body).object().value("account").toString(),
                 number.trimmed());
        QVERIFY(lastResultContents.contains("Personal number: CS123456\n  Password: pw123456"));
        QVERIFY(lastResultContents.contains("Department: Supply\n  Name/title: Ada Lead"));
        QVERIFY(lastResultComment);
    }

    // The QB edition's Korean sign-in texts stand whole: the links at the
    // form's foot (no bar beside a lone link, as on the SSO tab) and every
    // line of the partner-password guide.
    void qbKoreanTextsWhole()
    {
        Q_INIT_RESOURCE(zentro);
        QTranslator korean;
        QVERIFY(korean.load(QStringLiteral(":/Zentro/Zentro_ko.qm")));
        QVERIFY(QCoreApplication::installTranslator(&korean));
        // The window may be left from earlier, with English texts and another edition's layout. It
        // is deleted so that instance() builds it anew with the translator and the edition already
        // in place.
        delete LoginDlg::existingInstance();
        AppConfig::instance()->customType = 4;
        // Runs on every way out, including a failed check, which returns at once. Declared after
        // the translator, it removes it before the translator is destroyed, and the next test gets
        // a freshly built window.
        auto english = qScopeGuard([&korean] {
            QCoreApplication::removeTranslator(&korean);
            delete LoginDlg::existingInstance();
        });
        LoginDlg* login = LoginDlg::instance();
        login->show();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        const QStringList tabs { "loginStyleIDBtn_", "loginStyleSSOBtn_" };
        for (const QString& tab : tabs) {
            login->findChild<QPushButton*>(tab)->click();
            int shown = 0;
            for (const char* name : { "homepageLinkButton_", "passwordLinkButton_" }) {
                auto* link = child<QSkinButton>(login, name);
                if (link->isHidden())
                    continue;
                ++shown;
                // The link's position is relative to its own parent, so it is mapped to the window
                // before being compared with the window's area.
                const QRect place(link->mapTo(login, QPoint(0, 0)), link->size());
                QVERIFY2(login->rect().contains(place), qPrintable(tab + ' ' + link->text()));
                // Lying inside the window is not enough, since a button can be narrower than its
                // text; the text is measured in the link's own font.
                QVERIFY2(QFontMetrics(link->font()).horizontalAdvance(link->text()) <= link->width(),
                         qPrintable(tab + ' ' + link->text()));
            }
            // The bar separates two links. With one link shown the count is 1 and the bar has to
            // be hidden.
            QCOMPARE(!child<QWidget>(login, "bottomBtnBar_")->isHidden(), shown == 2);
        }
        PasswordResetDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* guide = child<QTextBrowser>(&dlg, "comment1_");
        QVERIFY(!guide->toPlainText().isEmpty());
        // Wraps the text at the visible width, so the document's height is that of the lines as
        // displayed. If it is no more than the viewport's height, the guide can be read without
        // scrolling.
        guide->document()->setTextWidth(guide->viewport()->width());
        QVERIFY2(guide->document()->size().height() <= guide->viewport()->height(),
                 qPrintable(guide->toPlainText()));
        QVERIFY(dlg.rect().contains(guide->geometry()));
    }

    void unlockRequest()
    {
        AppConfig::instance()->customType = 4;
        // The unlock form takes its account from the stored id and shows it in a disabled field,
        // so the request is for that account.
        GlobalConfig::instance()->SetId(kDemo);
        PasswordResetDlg dlg;
        // Set before the dialog is shown; the checks right after show expect the guide hidden and
        // the dialog at the height of this mode.
        dlg.unlockMode_ = true;
        dlg.show();
        QVERIFY(!child<QLineEdit>(&dlg, "accountEdit_")->isEnabled());
        QCOMPARE(child<QLineEdit>(&dlg, "accountEdit_")->text(), kDemo);
        QVERIFY(child<QWidget>(&dlg, "comment1_")->isHidden());
        // The height is given at normal scale and converted, so the check also holds on a scaled
        // display.
        QCOMPARE(dlg.height(), DpiScaled(167));
        lastResult = nullptr;
        PasswordResetDlg::SetResultHook(&answerResult);
        dlg.RequestUnlock();
        QTRY_VERIFY_WITH_TIMEOUT(lastResult, 15000);
        // Tells the unlock result from that of a password reset, which goes through the same hook
        // but shows the comment.
        QVERIFY(!lastResultComment);
        QVERIFY(lastResultContents.startsWith("1. The manager in charge"));
    }
};

ZENTRO_TEST_MAIN(TestLoginForms)
#include "tst_loginforms.moc"
