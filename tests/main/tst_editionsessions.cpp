// The customer editions' sessions against the demo service: the QB
// edition's mode switch in the tray, in either mode and however the session
// began; its colleague search by a first name; rosbi's notices button with
// the service's count of new notices.

#include "../login/LoginFixture.h"
#include "RunAddresses.h"
#include "TestMain.h"

#include "app/UserConfig.h"
#include "customer/ArimiSelectModeDlg.h"
#include "customer/EditionObjects.h"
#include "customer/user_extra.h"
#include "demo/DemoRecords.h"
#include "main/HeadWidget.h"
#include "main/HeadWidgetForm.h"
#include "main/TrayManager.h"
#include "notify/ArimiWidget.h"
#include "org/DepartmentDlg.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListWidget.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinRadioButton.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>

using namespace login_test;

namespace {

constexpr qint64 kKenji = 1011; // in the demo user's own department

} // namespace

class TestEditionSessions : public QObject
{
    Q_OBJECT
    Fixture f_;
    QTimer modeAnswer_;
    bool chooseNotificationsOnly_ = false;

    // The edition from the start of the program: a new main window builds
    // its tray for it, as at a start.
    void startEdition(int edition)
    {
        AppConfig* config = AppConfig::instance();
        config->customType = edition;
        CreateEditionObjects(*config);
        restart();
    }

    // The program quits and starts again: a new main window and tray.
    void restart()
    {
        Fixture::signOut();
        ArimiWidget::DestroyInstance();
        delete MainWindow::existingInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindow::instance()->SetConnectionTarget(QStringLiteral("127.0.0.1"), f_.service->port());
    }

    // The QB sign-in to its session: in notifications-only use no main
    // window shows, so the session is the signed-in flag and the held poll.
    // In full use the main window warns of the demo account's expiry.
    void signInQb(bool full)
    {
        if (full)
            MsgBox::AnswerNext(QMessageBox::Ok);
        f_.signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        const qint64 user = f_.demo->store().userIdByAccount(kDemo);
        QTRY_VERIFY_WITH_TIMEOUT(f_.service->heldCount(DemoEvents::holdKey(user)) == 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::PendingAnswers(), 0, 15000);
    }

    // The tray's menu as the user opens it: the visible entries' texts.
    static QStringList openTrayMenu()
    {
        QMenu* menu = TrayManager::instance()->Menu();
        menu->popup(QPoint(20, 20));
        QStringList shown;
        if (QTest::qWaitFor([menu] { return menu->isVisible(); })) {
            for (QAction* action : menu->actions()) {
                if (action->isVisible() && !action->isSeparator())
                    shown << action->text();
            }
        }
        menu->hide();
        return shown;
    }

    static void forgetMode()
    {
        if (UserConfig* settings = UserConfig::instance())
            settings->remove(QStringLiteral("MainConfig/UseOnlyArimi"));
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        // The mode question of a first QB sign-in, answered as the row chose.
        connect(&modeAnswer_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* mode = qobject_cast<ArimiSelectModeDlg*>(w);
                if (!mode || !mode->isVisible())
                    continue;
                if (chooseNotificationsOnly_)
                    mode->ArimiServiceButton()->click();
                mode->OkButton()->click();
            }
        });
        modeAnswer_.start(10);
    }

    void init()
    {
        f_.startSignedOut();
        AppConfig* config = AppConfig::instance();
        config->servicePort = 300; // plain HTTP, as on the run builds
        config->SetWebBases(RunWebBases(f_.service->url().toString(), f_.service->url().toString()));
        forgetMode();
    }

    void cleanup()
    {
        MsgBox::ClearPendingAnswers();
        forgetMode();
        f_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
        AppConfig* config = AppConfig::instance();
        config->SetButtonController(nullptr);
        if (config->customType != 0) {
            // The next test's main window is the standard edition's again.
            config->customType = 0;
            ArimiWidget::DestroyInstance();
            delete MainWindow::existingInstance();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The mode switch is the way from either mode to the other: in the
    // tray's menu whenever the user is signed in, whether the mode was
    // chosen at this sign-in or stored by an earlier one, and after a start.
    void qbModeSwitchInTheTray_data()
    {
        QTest::addColumn<bool>("notificationsOnly");
        QTest::addColumn<QString>("session"); // how the checked session began
        for (bool only : { false, true }) {
            for (const char* session : { "first sign-in", "sign-out and in", "restart" }) {
                QTest::addRow("%s, %s", only ? "notifications only" : "full", session)
                    << only << QString::fromLatin1(session);
            }
        }
    }

    void qbModeSwitchInTheTray()
    {
        QFETCH(bool, notificationsOnly);
        QFETCH(QString, session);
        chooseNotificationsOnly_ = notificationsOnly;
        startEdition(4);
        signInQb(!notificationsOnly);
        QCOMPARE(UserConfig::instance()->GetUseOnlyArimi(), int(notificationsOnly));
        if (session != QLatin1String("first sign-in")) {
            if (session == QLatin1String("restart"))
                restart();
            else
                Fixture::signOut();
            QVERIFY(!openTrayMenu().contains(TrayManager::tr("Switch to QBArimi User")));
            signInQb(!notificationsOnly);
        }
        const QString toOther = notificationsOnly ? TrayManager::tr("Switch to QBMessenger User")
                                                  : TrayManager::tr("Switch to QBArimi User");
        const QStringList signedIn = openTrayMenu();
        QVERIFY2(signedIn.contains(toOther), qPrintable(signedIn.join(", ")));
        QCOMPARE(MainWindow::instance()->isVisible(), !notificationsOnly);

        // Chosen and confirmed, it stores the other mode and signs out.
        MsgBox::AnswerNext(QMessageBox::Yes);
        TrayManager::instance()->SwitchUserAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 15000);
        QCOMPARE(UserConfig::instance()->GetUseOnlyArimi(), int(!notificationsOnly));
        const QStringList signedOut = openTrayMenu();
        QVERIFY(!signedOut.contains(TrayManager::tr("Switch to QBMessenger User")));
        QVERIFY(!signedOut.contains(TrayManager::tr("Switch to QBArimi User")));
    }

    // The QB profile's flag lets its user find a colleague by the start of
    // the name; without it only the whole name finds him.
    void qbColleagueSearch_data()
    {
        QTest::addColumn<bool>("startFlag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("found");
        QTest::newRow("first name") << true << "Kenji"
                                    << "start" << true;
        QTest::newRow("whole name") << true << "Kenji Tanaka"
                                    << "start" << true;
        QTest::newRow("first name, no flag") << false << "Kenji"
                                             << "exact" << false;
        QTest::newRow("whole name, no flag") << false << "Kenji Tanaka"
                                             << "exact" << true;
    }

    void qbColleagueSearch()
    {
        QFETCH(bool, startFlag);
        QFETCH(QString, text);
        QFETCH(QString, type);
        QFETCH(bool, found);
        const qint64 me = f_.demo->store().userIdByAccount(kDemo);
        QVERIFY(f_.demo->store().changeMembership(me, 1, [startFlag](DemoUser& user, DemoMembership&) {
            QJsonObject qb = user.extra.value(QLatin1String("qb")).toObject();
            qb.insert(QStringLiteral("cu"), startFlag ? 1 : 0);
            user.extra.insert(QStringLiteral("qb"), qb);
            return true;
        }));
        chooseNotificationsOnly_ = false;
        startEdition(4);
        signInQb(true);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->isVisible(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(HeadWidget::instance()->MyProfileInfo()->loaded, 15000);
        DepartmentDlg* panel = HeadWidget::instance()->GetDepartmentDlg();
        QVERIFY(panel);
        QTRY_VERIFY_WITH_TIMEOUT(panel->GetSearchEdit()->isEnabled(), 15000);
        f_.service->clearRequests();
        // Nothing found is said in a box.
        if (!found)
            MsgBox::AnswerNext(QMessageBox::Ok);
        SearchEdit* field = panel->GetSearchEdit();
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(
            f_.service->requests("GET", QStringLiteral("/v3/search/{team}/{limit}")).size(), 1, 15000);
        QVERIFY(f_.settle());
        const TestRequest asked
            = f_.service->requests("GET", QStringLiteral("/v3/search/{team}/{limit}")).first();
        QCOMPARE(asked.query.queryItemValue(QStringLiteral("type")), type);
        bool listed = false;
        QuickChatListWidget* list = panel->SearchList();
        for (int i = 0; list->isVisible() && i < list->count(); ++i) {
            const QuickChatListItem* row = QuickChatListItem::From(list->item(i));
            listed = listed || (row && row->kind == QuickChatListItem::User && row->user.index == kKenji);
        }
        QCOMPARE(listed, found);
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    // rosbi's notices button shows the service's count of new notices as
    // soon as the buttons are there; the notices page, once opened, leaves
    // none new.
    void rosbiNoticesBadge()
    {
        QStringList opened;
        platform::SetShellRecorder([&opened](const platform::ShellRequest& request) {
            if (request.action == platform::ShellRequest::OpenUrl)
                opened << request.target;
            return true;
        });
        auto recorder = qScopeGuard([] { platform::SetShellRecorder({}); });
        startEdition(1);
        f_.signInToDemoSession();
        QSkinButton* notices = HeadWidget::instance()->Form().customerBtn5_;
        QTRY_VERIFY_WITH_TIMEOUT(notices->isVisible(), 15000);
        const int published = f_.demo->store().serviceNotices().size();
        QVERIFY(published > 0);
        QTRY_COMPARE_WITH_TIMEOUT(notices->count, published, 15000);
        QCOMPARE(HeadWidget::instance()->NoticeNewCount(), published);

        QTest::mouseClick(notices, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 15000);
        QCOMPARE(QUrl(opened.first()).path(), QStringLiteral("/web/notice"));
        QCOMPARE(notices->count, 0);
        // Asked again, the service has nothing new since.
        QTest::mouseClick(HeadWidget::instance()->Form().customerBtn1_, Qt::LeftButton);
        QVERIFY(f_.settle());
        QCOMPARE(notices->count, 0);
        QCOMPARE(HeadWidget::instance()->NoticeNewCount(), 0);

        // A count asked before the notices are opened and answered after
        // counts from the check before: it must not bring the badge back.
        for (const char* path : { "/web/notice/new", "/home/notice/new" }) {
            f_.demo->route("GET", QLatin1String(path), [published](const TestRequest&) {
                const TestReply stale = TestReply::json(QJsonObject { { "count", published } });
                return TestReply::held(
                    QStringLiteral("notice-count"), 2500, stale, [stale] { return stale; },
                    [] { return false; });
            });
        }
        QTest::mouseClick(HeadWidget::instance()->Form().customerBtn1_, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(f_.demo->service().heldCount(QStringLiteral("notice-count")), 1, 15000);
        QTest::mouseClick(notices, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, 15000);
        QCOMPARE(notices->count, 0);
        QVERIFY(f_.demo->service().wake(QStringLiteral("notice-count")));
        QVERIFY(f_.settle());
        QCOMPARE(notices->count, 0);
        QCOMPARE(HeadWidget::instance()->NoticeNewCount(), 0);

        // A count that comes after the buttons' own counts (their refresh
        // asks it last, and it answers on its own) reaches the badge then.
        for (const char* path : { "/web/notice/new", "/home/notice/new" }) {
            f_.demo->route("GET", QLatin1String(path), [](const TestRequest&) {
                const TestReply later = TestReply::json(QJsonObject { { "count", 5 } });
                return TestReply::held(
                    QStringLiteral("notice-count"), 2500, later, [later] { return later; },
                    [] { return false; });
            });
        }
        QTest::mouseClick(HeadWidget::instance()->Form().customerBtn1_, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(f_.demo->service().heldCount(QStringLiteral("notice-count")), 1, 15000);
        QCOMPARE(notices->count, 0);
        QVERIFY(f_.demo->service().wake(QStringLiteral("notice-count")));
        QTRY_COMPARE_WITH_TIMEOUT(HeadWidget::instance()->NoticeNewCount(), 5, 5000);
        QCOMPARE(notices->count, 5);
    }
};

ZENTRO_TEST_MAIN(TestEditionSessions)
#include "tst_editionsessions.moc"
