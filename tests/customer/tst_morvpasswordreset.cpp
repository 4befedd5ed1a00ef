// The Morv edition's password re-issue: the fields' rules, the code request
// and its countdown, the confirmation's answers, the result window and the
// clipboard, against a scripted local service.

#include "TestMain.h"
#include "TestService.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/TraceLog.h"
#include "customer/MorvPasswordResetDlg.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

class TrayHeader : public HeaderLink
{
public:
    QStringList messages;
    void ShowTrayMessage(const QString&, const QString& text) override { messages << text; }
};

QStringList shownTexts()
{
    QStringList texts;
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
        texts << box.text;
    return texts;
}

} // namespace

class TestMorvPasswordReset : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestService> service_;
    TrayHeader header_;

    // Fills the fields and asks for a code answered by the reply; waits for
    // the answer's message.
    void requestCode(MorvPasswordResetDlg& dlg, const TestReply& reply)
    {
        service_->route("GET", "/v1/password_proxy/otp", reply);
        QTest::keyClicks(dlg.IdEdit(), "kim");
        QTest::keyClicks(dlg.PhoneNumberEdit(), "01012345678");
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg.RequestButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::PendingAnswers(), 0, 10000);
    }

private slots:
    void initTestCase()
    {
        auto* config = new AppConfig(this);
        config->customType = 6;
        HeaderLink::Install(&header_, {});
        SetTraceLevel(3);
    }

    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        header_.messages.clear();
        QFile::remove(TraceLogFilePath());
        service_ = std::make_unique<TestService>();
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
    }

    void cleanup() { service_.reset(); }

    void blanksCountAsEmpty_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("phone");
        QTest::newRow("blank id") << "   " << "0101234";
        QTest::newRow("empty number") << " kim " << "";
    }

    void blanksCountAsEmpty()
    {
        QFETCH(QString, id);
        QFETCH(QString, phone);
        MorvPasswordResetDlg dlg;
        dlg.IdEdit()->setText(id);
        dlg.PhoneNumberEdit()->setText(phone);
        MsgBox::AnswerNext(QMessageBox::Ok);
        dlg.OnRequestButtonClicked();
        QCOMPARE(shownTexts(), QStringList { "Please enter your ID and mobile phone number." });
        QCOMPARE(dlg.IdEdit()->text(), id.trimmed());
        QCOMPARE(service_->requests().size(), 0);
    }

    void numberFieldTakesElevenDigits()
    {
        MorvPasswordResetDlg dlg;
        dlg.show();
        QTest::keyClicks(dlg.PhoneNumberEdit(), "010ab-1234 56789999");
        QCOMPARE(dlg.PhoneNumberEdit()->text(), QString("01012345678"));
    }

    void codeRequestReplies_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds"); // 0: no countdown
        QTest::newRow("sent") << TestReply::json(QJsonObject { { "otp_expire", "180" } })
                              << "A verification code has been sent to your phone." << 180;
        QTest::newRow("zero") << TestReply::json(QJsonObject { { "otp_expire", "0" } })
                              << "An unknown error occurred." << 0;
        QTest::newRow("not a number")
            << TestReply::json(QJsonObject { { "otp_expire", "soon" } }) << "An unknown error occurred." << 0;
        QTest::newRow("no such user") << TestReply::json(QJsonObject { { "otp_expire", "user note found" } })
                                      << "The ID and mobile number do not match." << 0;
        QTest::newRow("number differs")
            << TestReply::json(QJsonObject { { "otp_expire", "phone number not match" } })
            << "The ID and mobile number do not match." << 0;
        QTest::newRow("server error") << TestReply::empty(500) << "An unknown error occurred." << 0;
    }

    void codeRequestReplies()
    {
        QFETCH(TestReply, reply);
        QFETCH(QString, text);
        QFETCH(int, seconds);
        MorvPasswordResetDlg dlg;
        dlg.show();
        requestCode(dlg, reply);
        QCOMPARE(shownTexts(), QStringList { text });
        QCOMPARE(dlg.IsCountingDown(), seconds != 0);
        QCOMPARE(dlg.RemainingSeconds(), seconds);
        QCOMPARE(dlg.CodeEdit()->isEnabled(), seconds != 0);
        QCOMPARE(dlg.RequestButton()->isEnabled(), seconds == 0);
        const TestRequest sent = service_->requests().first();
        QCOMPARE(sent.query.queryItemValue("account"), QString("kim"));
        QCOMPARE(sent.query.queryItemValue("phoneNumber"), QString("01012345678"));
    }

    void expiryTexts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("3700") << 3700 << "Expires in 61:40";
        QTest::newRow("180") << 180 << "Expires in 03:00";
        QTest::newRow("59") << 59 << "Expires in 00:59";
        QTest::newRow("1") << 1 << "Expires in 00:01";
        QTest::newRow("0") << 0 << "";
    }

    void expiryTexts()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(MorvPasswordResetDlg::ExpiryText(seconds), text);
    }

    void countdownOfThreeSeconds()
    {
        MorvPasswordResetDlg dlg;
        dlg.show();
        requestCode(dlg, TestReply::json(QJsonObject { { "otp_expire", "3" } }));
        QStringList seen { dlg.ExpireButton()->text() };
        for (int i = 0; i < 3; ++i) {
            dlg.Tick();
            seen << dlg.ExpireButton()->text();
        }
        QCOMPARE(seen, QStringList({ "Expires in 00:03", "Expires in 00:02", "Expires in 00:01", "" }));
        // The last second: the code has run out and is refused here.
        QVERIFY(dlg.ExpireButton()->isVisible());
        QTest::keyClicks(dlg.CodeEdit(), "123456");
        MsgBox::AnswerNext(QMessageBox::Ok);
        dlg.OnConfirmButtonClicked();
        QCOMPARE(shownTexts().last(),
                 QString("The verification code has expired.\nPlease request a new one."));
        dlg.Tick();
        QVERIFY(!dlg.IsCountingDown());
        QVERIFY(!dlg.ExpireButton()->isVisible());
        QVERIFY(dlg.RequestButton()->isEnabled() && dlg.IdEdit()->isEnabled());
        QVERIFY(!dlg.CodeEdit()->isEnabled() && !dlg.ConfirmButton()->isEnabled());
        QCOMPARE(service_->requests().size(), 1);
    }

    void confirmationFailures_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("user") << "user note found"
                              << "The ID and mobile number do not match.";
        QTest::newRow("no code") << "otp info not found" << "The verification code is incorrect.";
        QTest::newRow("wrong code") << "otp auth fail" << "The verification code is incorrect.";
        QTest::newRow("expired") << "otp expired"
                                 << "The verification code has expired.\nPlease request a new one.";
        QTest::newRow("other") << "busy"
                               << "An unknown error occurred.";
        QTest::newRow("success without password") << "success"
                                                  << "An unknown error occurred.";
    }

    void confirmationFailures()
    {
        QFETCH(QString, status);
        QFETCH(QString, text);
        MorvPasswordResetDlg dlg;
        dlg.show();
        requestCode(dlg, TestReply::json(QJsonObject { { "otp_expire", "180" } }));
        service_->route("GET", "/v1/password_proxy/otp/{account}/{code}",
                        TestReply::json(QJsonObject { { "status", status } }));
        MsgBox::ClearShownBoxes();
        QTest::keyClicks(dlg.CodeEdit(), " 123456 ");
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg.ConfirmButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts(), QStringList { text }, 10000);
        // The countdown goes on.
        QVERIFY(dlg.IsCountingDown());
        QCOMPARE(service_->requests().last().path, QString("/v1/password_proxy/otp/kim/123456"));
    }

    void emptyCodeIsRefused()
    {
        MorvPasswordResetDlg dlg;
        dlg.show();
        requestCode(dlg, TestReply::json(QJsonObject { { "otp_expire", "180" } }));
        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Ok);
        dlg.CodeEdit()->setText("   ");
        dlg.OnConfirmButtonClicked();
        QCOMPARE(shownTexts(), QStringList { "Please enter the verification code." });
        QCOMPARE(service_->requests().size(), 1);
    }

    void successShowsThePasswordAndCopiesIt()
    {
        const QString password = "temp-Xy7#pQ2";
        MorvPasswordResetDlg dlg;
        dlg.show();
        requestCode(dlg, TestReply::json(QJsonObject { { "otp_expire", "180" } }));
        service_->route("GET", "/v1/password_proxy/otp/{account}/{code}",
                        TestReply::json(QJsonObject { { "status", "success" }, { "temp_password", password } }));
        QApplication::clipboard()->setText("something else");
        QTest::keyClicks(dlg.CodeEdit(), "123456");
        QString shownPassword;
        QStringList labels;
        bool copiedBeforeCopy = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QDialog* result = dlg.ResultDialog();
            if (!result || !result->isVisible())
                return;
            poll.stop();
            copiedBeforeCopy = QApplication::clipboard()->text() == password;
            shownPassword = result->findChild<QLineEdit*>("passwordEdit_")->text();
            for (const QLabel* label : result->findChildren<QLabel*>())
                labels << label->text();
            QApplication::clipboard()->setText("overwritten");
            result->findChild<QPushButton*>("copyButton_")->click();
            result->accept();
        });
        poll.start(10);
        QTest::mouseClick(dlg.ConfirmButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), 10000);
        QVERIFY(copiedBeforeCopy);
        QCOMPARE(shownPassword, password);
        QVERIFY2(labels.contains(QStringLiteral("Temporary password:")), qPrintable(labels.join('|')));
        QCOMPARE(QApplication::clipboard()->text(), password);
        QCOMPARE(header_.messages, QStringList { "Copied to clipboard." });
        QVERIFY(!dlg.IsCountingDown());
        // Neither the code's answer nor the log holds the password.
        QFile log(TraceLogFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(!log.readAll().contains(password.toUtf8()));
    }
};

ZENTRO_TEST_MAIN(TestMorvPasswordReset)
#include "tst_morvpasswordreset.moc"
