// The side buttons of the QB, rosbi and Morv editions: tips, what shows,
// badges, what each click opens (recorded, nothing reaches the desktop), the
// groupware counts over a local service and the login gate's value.

#include "RefusedPort.h"
#include "TestMain.h"
#include "TestService.h"

#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "common/CryptoHelper.h"
#include "customer/HCustomBtnController_morvtalk.h"
#include "customer/HCustomBtnController_qbmessenger.h"
#include "customer/HCustomBtnController_rosbi.h"
#include "customer/user_extra.h"
#include "image/DpiScale.h"
#include "login/OnPremiseCheck.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonObject>
#include <QTcpServer>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace {

// The header as the controllers reach it, recording what they ask of it.
class RecordingHeader : public HeaderLink
{
public:
    user_extra extra;
    int notices = 0;
    QStringList calls;
    std::function<void()> onNoticeCount;

    const user_extra* MyProfileInfo() const override { return &extra; }
    void ShowUserShortcut(qint64 team, const QString& first, const QString& second, const QPoint&) override
    {
        calls << QStringLiteral("shortcut %1 %2 %3").arg(team).arg(first, second);
    }
    void ShowUrlShortcuts(const QPoint&) override { calls << QStringLiteral("url shortcuts"); }
    int NoticeNewCount() const override { return notices; }
    void RequestNoticeCount() override
    {
        calls << QStringLiteral("notice count");
        if (onNoticeCount)
            onNoticeCount();
    }
    void OnNoticeAction() override { calls << QStringLiteral("notices"); }
    void ShowArimiWidgetAt(const QPoint& at) override
    {
        calls << QStringLiteral("notification centre %1,%2").arg(at.x()).arg(at.y());
    }
};

QByteArray countReply(const QJsonValue& data)
{
    return QJsonDocument(QJsonObject { { "data", data } }).toJson();
}

// Saves the next message box as it is shown into ZENTRO_SCREENSHOT_DIR.
class BoxPhotographer : public QObject
{
public:
    explicit BoxPhotographer(const QString& name)
        : path_(name.isEmpty() || qEnvironmentVariableIsEmpty("ZENTRO_SCREENSHOT_DIR")
                    ? QString()
                    : QDir(qEnvironmentVariable("ZENTRO_SCREENSHOT_DIR")).filePath(name))
    {
        if (!path_.isEmpty())
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<MsgBox*>(watched)) {
            qApp->removeEventFilter(this);
            static_cast<QWidget*>(watched)->grab().save(path_);
        }
        return false;
    }

private:
    QString path_;
};

} // namespace

class TestSideButtons : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    RecordingHeader header_;
    QWidget bar_;
    QVector<QPushButton*> buttons_;
    QList<platform::ShellRequest> opened_;

    QVector<QPushButton*> buttons(int count) const { return buttons_.mid(0, count); }

    QStringList openedUrls() const
    {
        QStringList urls;
        for (const platform::ShellRequest& r : opened_)
            urls << r.target;
        return urls;
    }

private slots:
    void initTestCase()
    {
        config_ = new AppConfig(this);
        new GlobalConfig(this);
        HeaderLink::Install(&header_, {});
        for (int i = 0; i < 6; ++i) {
            auto* button = new QSkinButton(&bar_);
            button->hide();
            buttons_ << button;
        }
        bar_.show();
        platform::SetShellRecorder([this](const platform::ShellRequest& r) {
            opened_ << r;
            return true;
        });
    }

    void cleanupTestCase() { platform::SetShellRecorder(nullptr); }

    void init()
    {
        opened_.clear();
        header_.calls.clear();
        header_.extra = user_extra();
        header_.notices = 0;
        header_.onNoticeCount = nullptr;
        SessionState::MainWindowValues().signedIn = true;
        for (QPushButton* b : buttons_) {
            b->hide();
            b->setToolTip(QString());
            b->setShortcut(QKeySequence());
            static_cast<QSkinButton*>(b)->count = 0;
        }
        GlobalConfig::instance()->SetId(QStringLiteral("E1234"));
        GlobalConfig::instance()->SetData(QStringLiteral("pw&?=1"));
    }

    // ---- QB

    // The first button of both editions opens the notification centre just
    // below the button's bottom right corner.
    void notificationCentreBelowTheFirstButton_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("QB") << 4;
        QTest::newRow("Morv") << 6;
    }

    void notificationCentreBelowTheFirstButton()
    {
        QFETCH(int, edition);
        config_->customType = edition;
        std::unique_ptr<HCustomBtnController_base> controller;
        if (edition == 4)
            controller.reset(new HCustomBtnController_qbmessenger);
        else
            controller.reset(new HCustomBtnController_morvtalk);
        controller->SetButtons(buttons(6));
        controller->ShowButtons();
        controller->OnClickButton(0);
        const QPoint corner = buttons_[0]->mapToGlobal(buttons_[0]->rect().bottomRight());
        QCOMPARE(header_.calls,
                 QStringList { QStringLiteral("notification centre %1,%2")
                                   .arg(corner.x())
                                   .arg(corner.y() + DpiScaled(10)) });
        QVERIFY(opened_.isEmpty());
    }

    void qbTipsAndShown()
    {
        config_->customType = 4;
        HCustomBtnController_qbmessenger controller;
        controller.SetButtons(buttons(6));
        controller.ShowButtons();
        QCOMPARE(buttons_[0]->toolTip(), QString("WensoTalk notifications"));
        QCOMPARE(buttons_[1]->toolTip(), QString("Open the chatbot"));
        QCOMPARE(buttons_[2]->toolTip(), QString("Video conference"));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(buttons_[i]->isVisible(), i < 3);
    }

    void twoButtonsOrFewerChangeNothing()
    {
        HCustomBtnController_qbmessenger qb;
        qb.SetButtons(buttons(2));
        qb.ShowButtons();
        HCustomBtnController_morvtalk morv;
        morv.SetButtons(buttons(2));
        morv.ShowButtons();
        for (QPushButton* b : buttons_)
            QVERIFY(!b->isVisible() && b->toolTip().isEmpty());
        // Indexes of buttons not held do nothing.
        qb.OnClickButton(2);
        morv.OnClickButton(2);
        qb.OnClickButton(-1);
        QVERIFY(opened_.isEmpty());
        QVERIFY(header_.calls.isEmpty());
    }

    void qbChatbotCard()
    {
        HCustomBtnController_qbmessenger controller;
        controller.SetButtons(buttons(6));
        controller.OnClickButton(1);
        QCOMPARE(header_.calls, QStringList { "shortcut 1 I5100067 I9999999" });
    }

    void qbVideoMeetingOfTheConnectedServer_data()
    {
        QTest::addColumn<int>("server");
        QTest::addColumn<int>("opens"); // index into the list, -1 none
        QTest::newRow("no server answered") << -1 << -1;
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("third") << 2 << 2;
        QTest::newRow("beyond the list") << 99 << -1;
    }

    void qbVideoMeetingOfTheConnectedServer()
    {
        QFETCH(int, server);
        QFETCH(int, opens);
        config_->customType = 0; // no edition launcher: the browser is recorded
        config_->serverIndex = server;
        HCustomBtnController_qbmessenger controller;
        controller.SetButtons(buttons(6));
        controller.OnClickButton(2);
        const QStringList urls = config_->QbMeetingUrls();
        QCOMPARE(urls.size(), 4);
        QCOMPARE(openedUrls(), opens < 0 ? QStringList() : QStringList { urls.at(opens) });
        config_->serverIndex = -1;
    }

    // The start-up of a build with on-premise servers: the splash finds the
    // one that answers, and "Video Meeting" opens that server's page.
    void qbStartUpWithConfiguredServers()
    {
        const quint16 closedPort = testkit::refusedPort();
        QVERIFY(closedPort != 0);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QList<ServerAddress> configured
            = AppConfig::ParseServerAddresses({ QStringLiteral("127.0.0.1:%1").arg(closedPort),
                                                QStringLiteral("127.0.0.1:%1").arg(server.serverPort()) });
        QCOMPARE(configured.size(), 2);
        const QList<ServerAddress> built = config_->OnPremiseAddresses();
        config_->customType = 4;
        config_->SetOnPremiseAddressList(configured);
        config_->serverIndex = -1;
        QVERIFY(CheckOnPremiseServers(config_->OnPremiseAddresses()));
        QCOMPARE(config_->serverIndex, 1);
        QCOMPARE(config_->AuthServer(), QStringLiteral("127.0.0.1:%1/auth").arg(server.serverPort()));
        config_->customType = 0; // no edition launcher: the browser is recorded
        HCustomBtnController_qbmessenger controller;
        controller.SetButtons(buttons(6));
        controller.OnClickButton(2);
        QCOMPARE(openedUrls(), QStringList { config_->QbMeetingUrls().at(1) });
        config_->SetOnPremiseAddressList(built);
        config_->serverIndex = -1;
    }

    // ---- Morv

    void morvTipsAndShortcut()
    {
        HCustomBtnController_morvtalk controller;
        controller.SetButtons(buttons(6));
        controller.ShowButtons();
        QCOMPARE(buttons_[0]->toolTip(), QString("Notifications"));
        QCOMPARE(buttons_[1]->toolTip(), QString("Video office"));
        QCOMPARE(buttons_[2]->toolTip(), QString("Shortcuts (Ctrl+U)"));
        QCOMPARE(buttons_[2]->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_U));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(buttons_[i]->isVisible(), i < 3);
        controller.OnClickButton(2);
        QCOMPARE(header_.calls, QStringList { "url shortcuts" });
    }

    void morvLoginGate_data()
    {
        QTest::addColumn<QString>("account");
        QTest::newRow("account") << "kim.minho@morv.example";
        QTest::newRow("non-ASCII") << QString::fromUtf8("김민호");
        QTest::newRow("empty") << "";
    }

    void morvLoginGate()
    {
        QFETCH(QString, account);
        config_->customType = 0;
        GlobalConfig::instance()->SetId(account);
        HCustomBtnController_morvtalk controller;
        controller.SetButtons(buttons(6));
        controller.OnClickButton(1);
        QCOMPARE(opened_.size(), 1);
        const QUrl url(opened_.first().target);
        QCOMPARE(url.toString(QUrl::RemoveQuery), config_->MorvServer() + "/_api/login_gate.php");
        const QString value = QUrlQuery(url).queryItemValue("userId", QUrl::FullyDecoded);
        if (account.isEmpty()) {
            QVERIFY(value.isEmpty());
            return;
        }
        // The gate deciphers the id with the digest of the pass phrase.
        const QByteArray key
            = QCryptographicHash::hash(config_->MorvGatePassphrase().toUtf8(), QCryptographicHash::Sha256);
        QCOMPARE(QString::fromUtf8(CryptoHelper().DecryptCbc(QByteArray::fromBase64(value.toLatin1()), key, 1)),
                 account);
    }

    // ---- rosbi

    void rosbiShown_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("messenger");
        QTest::addColumn<QString>("visible"); // one digit per shown button
        QTest::newRow("all") << "C01" << "https://talk.vesk.example" << "012345";
        QTest::newRow("no messenger link") << "C01" << "" << "01234";
        QTest::newRow("016") << "016" << "https://talk.vesk.example" << "45";
        QTest::newRow("016, no link") << "016" << "" << "4";
    }

    void rosbiShown()
    {
        QFETCH(QString, company);
        QFETCH(QString, messenger);
        QFETCH(QString, visible);
        header_.extra.companyCode = company;
        header_.extra.messengerLink = messenger;
        HCustomBtnController_rosbi controller;
        controller.SetButtons(buttons(6));
        QString shown;
        for (int i = 0; i < 6; ++i) {
            if (buttons_[i]->isVisible())
                shown += QString::number(i);
        }
        QCOMPARE(shown, visible);
        QCOMPARE(buttons_[0]->toolTip(), QString("Refresh"));
        QCOMPARE(buttons_[4]->toolTip(), QString("Notices"));
        QCOMPARE(buttons_[5]->toolTip(), messenger.isEmpty() ? QString() : QString("Vesk Feyla Talk"));
    }

    void rosbiFewerThanSixButtons()
    {
        HCustomBtnController_rosbi controller;
        controller.SetButtons(buttons(5));
        for (QPushButton* b : buttons_)
            QVERIFY(!b->isVisible());
        controller.ShowButtons();
        for (QPushButton* b : buttons_)
            QCOMPARE(static_cast<QSkinButton*>(b)->count, 0);
        controller.OnClickButton(5);
        QVERIFY(opened_.isEmpty());
    }

    void rosbiGroupwareHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("taken");
        QTest::newRow("https") << "https://gw.vesk.example" << "https://gw.vesk.example";
        QTest::newRow("http with port, slash") << "http://gw.vesk.example:8080/" << "http://gw.vesk.example:8080";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no scheme") << "gw.vesk.example" << "";
        QTest::newRow("file") << "file:///etc" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("no host") << "https://" << "";
        QTest::newRow("with a query") << "https://gw.vesk.example/?x=" << "";
    }

    void rosbiGroupwareHost()
    {
        QFETCH(QString, host);
        QFETCH(QString, taken);
        header_.extra.companyHost = host;
        QCOMPARE(HCustomBtnController_rosbi::GroupwareHost(), taken);
        header_.extra.companyCode = "C01";
        HCustomBtnController_rosbi controller;
        controller.SetButtons(buttons(6));
        MsgBox::ClearShownBoxes();
        if (taken.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        // The box, photographed as it shows, where screenshots are asked for.
        BoxPhotographer photographer(host == QLatin1String("gw.vesk.example")
                                         ? QStringLiteral("edition-rosbi-no-address.png")
                                         : QString());
        controller.OnClickButton(1);
        QCOMPARE(opened_.size(), taken.isEmpty() ? 0 : 1);
        // Nothing opened: a box says why.
        QStringList boxes;
        for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
            boxes << box.text;
        QCOMPARE(boxes, taken.isEmpty() ? QStringList { QObject::tr("This page cannot be opened: its address is "
                                                                    "missing or not a web address.") }
                                        : QStringList());
    }

    void rosbiCountReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("text") << countReply("3") << 3;
        QTest::newRow("number") << countReply(3) << 0;
        QTest::newRow("not a number") << countReply("three") << 0;
        QTest::newRow("no data") << QByteArray("{}") << 0;
        QTest::newRow("not JSON") << QByteArray("<html>") << 0;
        QTest::newRow("negative text") << countReply("-2") << -2;
    }

    void rosbiCountReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QCOMPARE(HCustomBtnController_rosbi::ReadCount(body), count);
    }

    void rosbiRefreshOverTheService()
    {
        TestService service;
        QVERIFY(service.listen());
        service.route("GET", "/ekp/service/openapi/vesk/IF_MSG_GW_003_unReadMailCount", TestReply::raw(countReply("3")));
        service.route("GET", "/ekp/service/openapi/vesk/IF_MSG_GW_003_unReadNoteCount", TestReply::raw(countReply(5)));
        service.route("GET", "/ekp/service/openapi/vesk/IF_MSG_GW_003_SyncCount", TestReply::empty(500));
        header_.extra.companyHost = service.url().toString();
        header_.extra.companyCode = "C01";
        header_.notices = 4;
        HCustomBtnController_rosbi controller;
        controller.SetButtons(buttons(6));
        controller.ShowButtons();
        // Asked without waiting: the counts come to callbacks.
        QVERIFY(controller.Refreshing());
        QCOMPARE(controller.MailCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!controller.Refreshing(), 15000);
        QCOMPARE(controller.MailCount(), 3);
        QCOMPARE(controller.NoteCount(), 0);
        QCOMPARE(controller.ApprovalCount(), 0); // a failure keeps the count
        const int badges[] = { 3, 0, 0, 4 };
        for (int i = 0; i < 4; ++i)
            QCOMPARE(static_cast<QSkinButton*>(buttons_[i + 1])->count, badges[i]);
        QCOMPARE(header_.calls, QStringList { "notice count" });
        const QList<TestRequest> requests = service.requests();
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.first().query.queryItemValue("emp_no", QUrl::FullyDecoded),
                 QString::fromLatin1(QByteArray("E1234").toBase64()));
        QCOMPARE(requests.first().query.queryItemValue("cmp_id", QUrl::FullyDecoded),
                 QString::fromLatin1(QByteArray("C01").toBase64()));
    }

    void rosbiNestedRefreshAndEndedSessionDuringTheWait()
    {
        TestService service;
        QVERIFY(service.listen());
        TestReply slow = TestReply::raw(countReply("7"));
        slow.delayMs = 300;
        for (const char* path : { "unReadMailCount", "unReadNoteCount", "SyncCount" })
            service.route("GET", QStringLiteral("/ekp/service/openapi/vesk/IF_MSG_GW_003_%1").arg(path), slow);
        header_.extra.companyHost = service.url().toString();
        HCustomBtnController_rosbi controller;
        controller.SetButtons(buttons(6));
        // A click on Refresh while the first count comes starts nothing.
        controller.ShowButtons();
        QVERIFY(controller.Refreshing());
        controller.OnClickButton(0);
        QTRY_VERIFY_WITH_TIMEOUT(!controller.Refreshing(), 15000);
        QCOMPARE(service.requests().size(), 3);
        QCOMPARE(header_.calls, QStringList { "notice count" });

        // The session ends while the first count comes: nothing more is
        // asked and the badges are not touched.
        header_.calls.clear();
        static_cast<QSkinButton*>(buttons_[1])->count = -5;
        controller.ShowButtons();
        SessionState::MainWindowValues().signedIn = false;
        QTRY_VERIFY_WITH_TIMEOUT(!controller.Refreshing(), 15000);
        QCOMPARE(service.requests().size(), 4);
        QVERIFY(header_.calls.isEmpty());
        QCOMPARE(static_cast<QSkinButton*>(buttons_[1])->count, -5);
    }

    void rosbiLinkPages()
    {
        header_.extra.companyHost = "https://gw.vesk.example";
        header_.extra.companyCode = "C01";
        header_.extra.messengerLink = "https://talk.vesk.example/start";
        HCustomBtnController_rosbi controller;
        controller.SetButtons(buttons(6));
        controller.OnClickButton(3);
        controller.OnClickButton(5);
        controller.OnClickButton(4);
        QCOMPARE(opened_.size(), 2);
        const QUrl link(opened_.at(0).target);
        QCOMPARE(link.toString(QUrl::RemoveQuery),
                 QString("https://gw.vesk.example/ekp/service/openapi/vesk/IF_MSG_GW_004_LinkPageSSO"));
        const QUrlQuery query(link);
        QCOMPARE(query.queryItemValue("page", QUrl::FullyDecoded), QString::fromLatin1(QByteArray("PA").toBase64()));
        // The groupware deciphers the password with the link key.
        const QByteArray cipher = QByteArray::fromBase64(query.queryItemValue("pwd", QUrl::FullyDecoded).toLatin1());
        QCOMPARE(QString::fromUtf8(CryptoHelper().Decrypt(cipher, config_->RosbiLinkKey().toUtf8(), 0, 0)),
                 QString("pw&?=1"));
        QCOMPARE(opened_.at(1).target, QString("https://talk.vesk.example/start"));
        QCOMPARE(header_.calls, QStringList { "notices" });
    }
};

ZENTRO_TEST_MAIN(TestSideButtons)
#include "tst_sidebuttons.moc"
