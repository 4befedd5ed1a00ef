// The QB edition's steps after sign-in: the mode question, the expiry
// warning counted in calendar days, and the service's pop-up notice with the
// user's choices not to see it again, and the administration page of the
// configured server or of a development one. The service is a scripted
// local one.

#include "TestMain.h"
#include "TestService.h"

#include "api/EdgeConfig.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/GlobalConfig.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "customer/ArimiSelectModeDlg.h"
#include "customer/PopupNoticeDlg.h"
#include "customer/QBMessengerUtil.h"
#include "image/DpiScale.h"
#include "login/OnPremiseCheck.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/QSkinRadioButton.h"

#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// Noon leaves room on both sides within one calendar day: an hour later is 13:00 on the same date,
// which the "today" row of the expiry test counts on. It is both the starting value of now_ and
// the Date of most replies.
const QDateTime kNow(QDate(2026, 12, 20), QTime(12, 0), Qt::UTC);

// Runs the action on the mode dialog as soon as it is shown modally.
void onModeDialog(const std::function<void(ArimiSelectModeDlg*)>& action)
{
    // The call under test blocks in the dialog's own event loop, so the click has to come from a
    // timer running inside that loop. The timer must therefore be armed before the call.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<ArimiSelectModeDlg*>(w);
            if (dialog && dialog->isVisible()) {
                // Stopped before the action runs, so that a further tick cannot repeat it if the
                // action lets events through. The deletion is deferred because this lambda belongs
                // to the timer that is emitting right now.
                timer->stop();
                timer->deleteLater();
                action(dialog);
                return;
            }
        }
    });
    timer->start();
}

// Gives a scripted reply the service's own clock, separate from now_. A test can thus move the
// user's clock and leave the service's time where it was. The reply is taken by value, so the
// caller's copy stays undated.
TestReply dated(TestReply reply, const QDateTime& date)
{
    reply.headers.append({ "Date", date.toUTC().toString(Qt::RFC2822Date).toLatin1() });
    return reply;
}

// Builds a /v3/config body. By default the notice runs from a minute before kNow to an hour after
// it, so a reply dated kNow falls inside. These dates are in seconds, while expires_time in the
// expiry tests is in milliseconds.
QJsonObject noticeObject(qint64 updateDate, int viewType, bool show = true, const QString& contents = "Hello",
                         qint64 start = kNow.toSecsSinceEpoch() - 60, qint64 end = kNow.toSecsSinceEpoch() + 3600)
{
    return QJsonObject { { "data",
                           QJsonObject { { "popup_notice",
                                           QJsonObject { { "is_show", show },
                                                         { "start_date", double(start) },
                                                         { "end_date", double(end) },
                                                         { "title", "Maintenance" },
                                                         { "contents", contents },
                                                         { "update_date", double(updateDate) },
                                                         { "view_type", viewType } } } } } };
}

// Counts from the start of the service, so a test that asks three times expects 1, 2 and then 3.
// The query is kept apart from the path: "/v3/config" also matches the request that carries
// type=notice.
int requestsTo(const TestService& service, const QString& path)
{
    int n = 0;
    for (const TestRequest& r : service.requests())
        n += r.path == path ? 1 : 0;
    return n;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so each row gets its own service,
// client and owner window. The configuration objects and the now source live for the whole run,
// and init() has to put back what a row may have changed in them.
class TestQbSignIn : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    // The window passed to the checks as their owner. It has to be visible for the expiry check to
    // send its request, which expiryNotWhileHidden() shows by hiding it.
    std::unique_ptr<QWidget> owner_;
    // Read afresh by the now source set in initTestCase(), so assigning to it moves the user's
    // clock at once.
    QDateTime now_ = kNow;

    // Starts a new sign-in in the middle of a test. Ending the old session comes first and clears
    // what was already handled, so the warning and the notice may appear again. The stored skip
    // dates in UserConfig are left alone, which noticeSkipDates() relies on.
    void signIn()
    {
        QBMessengerUtil::EndSession();
        SessionState::MainWindowValues().signedIn = true;
        SessionState::MainWindowValues().appLocked = false;
        SetEdgeConfig(edge_config_info());
    }

    PopupNoticeDlg* notice() const { return qobject_cast<PopupNoticeDlg*>(QBMessengerUtil::PopupNotice()); }

    // Waits until the service has seen count requests of the path and the
    // client has none left, so that every callback has run.
    void settle(const QString& path, int count)
    {
        // The last comparison catches a request too many that arrived while the client was
        // draining. With a count of 0 the first wait passes at once, and the second still waits
        // for anything in flight. A failed comparison returns from settle() alone: the calling
        // test is marked failed but runs on.
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(*service_, path), count, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(client_->PendingRequestCount(), 0, 10000);
        QCOMPARE(requestsTo(*service_, path), count);
    }

    // Reuses an existing instance, and one made here belongs to the test object and outlives the
    // row. Host and port therefore stay set between rows, and each test using it sets both.
    GlobalConfig* globalConfig()
    {
        return GlobalConfig::instance() ? GlobalConfig::instance() : new GlobalConfig(this);
    }

private slots:
    void initTestCase()
    {
        // Registers the compiled-in resources by hand, which Qt needs when they are linked from a
        // static library. The translations and the logo are loaded from there.
        Q_INIT_RESOURCE(zentro);
        // Fixes local time to UTC before any date is worked out, so midnight and the calendar days
        // fall in the same place on every machine.
        qputenv("TZ", "UTC");
        config_ = new AppConfig(this);
        UserConfig::Create(QStringLiteral("qb@zentro.example"), this);
        QBMessengerUtil::SetNowSource([this] { return now_; });
    }

    void init()
    {
        // Puts back the edition under test, since otherEditionsAskNothing() and some rows of
        // adminPage() switch it to 0.
        config_->customType = 4;
        now_ = kNow;
        // Shown boxes are counted per test, and some tests queue more answers than they use.
        // Without both calls a leftover box or answer would leak into the next row.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        UserConfig* settings = UserConfig::instance();
        // With the key gone the setting reads as -1, not answered, which the "cancelled" row
        // expects to find afterwards as well.
        settings->remove(QStringLiteral("MainConfig/UseOnlyArimi"));
        settings->SetPopupNoticeSkipDate(0);
        settings->SetPopupNoticeUpdateDate(0);
        service_ = std::make_unique<TestService>();
        QVERIFY(service_->listen());
        // The same local address stands in every server slot, so a request reaches the scripted
        // service whichever server the client picks for it.
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        client_ = std::make_unique<Zentroapi>();
        owner_ = std::make_unique<QWidget>();
        owner_->resize(200, 100);
        owner_->show();
        signIn();
    }

    void cleanup()
    {
        // An open notice is closed first, while its session, client and owner still exist.
        if (PopupNoticeDlg* dialog = notice())
            dialog->done(0);
        // One pass of the event loop lets deferred work from the closing, such as a deletion, run
        // before the objects below go away.
        QTest::qWait(0);
        QBMessengerUtil::EndSession();
        // The client goes before the service, so it is not left talking to a server that has gone.
        client_.reset();
        service_.reset();
        owner_.reset();
    }

    // ---- the mode dialog on its own

    void modeDialog_data()
    {
        QTest::addColumn<bool>("chooseArimi");
        QTest::addColumn<QString>("finish"); // ok, cancel, escape
        QTest::addColumn<int>("result");
        // The dialog's modes are 1 for the full service and 0 for notifications only. The stored
        // UseOnlyArimi value in selectServiceMode() runs the other way round: 0 for full, 1 for
        // notifications only.
        QTest::addColumn<int>("mode");
        QTest::newRow("default confirmed") << false << "ok" << 1 << 1;
        QTest::newRow("notifications only") << true << "ok" << 1 << 0;
        QTest::newRow("switched, cancelled") << true << "cancel" << 0 << 1;
        QTest::newRow("escape") << true << "escape" << 0 << 1;
    }

    void modeDialog()
    {
        QFETCH(bool, chooseArimi);
        QFETCH(QString, finish);
        QFETCH(int, result);
        QFETCH(int, mode);
        ArimiSelectModeDlg dialog;
        // The design's size, larger where its texts need more: never cut.
        const QSize needed = dialog.layout()->totalMinimumSize();
        QVERIFY(dialog.width() >= 330 && dialog.height() >= 350);
        QVERIFY(dialog.width() >= needed.width() && dialog.height() >= needed.height());
        QVERIFY(dialog.FullServiceButton()->isChecked());
        // A value that is neither dialog result, so the wait below cannot succeed before
        // finished() has arrived. Escape and Cancel both give 0.
        int answered = -1;
        connect(&dialog, &QDialog::finished, this, [&](int r) { answered = r; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (chooseArimi) {
            QTest::mouseClick(dialog.ArimiServiceButton(), Qt::LeftButton);
            QVERIFY(dialog.ArimiServiceButton()->isChecked());
            QVERIFY(!dialog.FullServiceButton()->isChecked());
        }
        if (finish == "ok")
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        else if (finish == "cancel")
            QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QTRY_COMPARE(answered, result);
        // The choice counts only when confirmed: in the "switched, cancelled" row the other button
        // is checked, yet the mode still reads 1. The dialog is a local object, so it can be asked
        // after it has closed.
        QCOMPARE(dialog.GetSelectMode(), mode);
    }

    // At a larger text size (a Text size setting or a screen of more dots
    // per inch) the dialog grows with its words: each mode's text whole in
    // its button, the note's lines in their label, the logo in its place
    // and the two buttons inside the window. The edition speaks Korean.
    void modeDialogAtScale_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("language");
        for (int percent : { 100, 150, 200 })
            QTest::addRow("at %d %%", percent) << percent << QStringLiteral("ko");
    }

    void modeDialogAtScale()
    {
        QFETCH(int, percent);
        QFETCH(QString, language);
        QTranslator words;
        QVERIFY(words.load(QStringLiteral(":/Zentro/Zentro_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&words);
        // The program's font as a desktop without one of its own gives it
        // (9 points), grown with the scale as the screen grows it.
        const QFont font = QApplication::font();
        // A copy, so that just the family and the size change. The untouched font is kept for the
        // guard to put back.
        QFont grown = font;
        const QString family = Application::PreferredFontFamily();
        if (!family.isEmpty())
            grown.setFamily(family);
        // 9 points become 13.5 at 150 % and 18 at 200 %.
        grown.setPointSizeF(9.0 * percent / 100.0);
        QApplication::setFont(grown);
        SetDpiScaleFactor(float(percent) / 100.0f);
        AppFont::SetTextScale(percent);
        // Runs on every way out, including the early return of a failed QVERIFY, so the scale,
        // font and language do not reach later tests. The dialog is declared after the guard and
        // is destroyed before it, while those settings still hold. The translator is declared
        // earlier, so it is removed while it still exists.
        auto restore = qScopeGuard([&] {
            AppFont::SetTextScale(100);
            SetDpiScaleFactor(1.0f);
            QApplication::setFont(font);
            QCoreApplication::removeTranslator(&words);
        });
        // Built after the translator, font and scale are in place, so that its first layout
        // already uses them.
        ArimiSelectModeDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QSkinRadioButton* mode : { dialog.FullServiceButton(), dialog.ArimiServiceButton() })
            QVERIFY2(mode->sizeHint().width() <= mode->width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                                    .arg(mode->text())
                                    .arg(mode->sizeHint().width())
                                    .arg(mode->width())));
        const auto* note = dialog.findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(note);
        // The height the wrapped lines need at the label's actual width, compared with the height
        // the layout gave it.
        QVERIFY(note->heightForWidth(note->width()) <= note->height());
        const QPixmap logo = ResourcePixmap(QStringLiteral("img_logo.png"));
        // A pixmap's height is in device pixels and a widget's in logical ones. A 200 pixel image
        // at a ratio of 2 takes up 100.
        QVERIFY(logo.height() / logo.devicePixelRatio() <= dialog.LogoWidget()->height());
        // A button's own position is relative to its parent, which need not be the dialog, so its
        // corner is mapped to the dialog before the rectangles are compared.
        for (QWidget* button :
             { static_cast<QWidget*>(dialog.OkButton()), static_cast<QWidget*>(dialog.CancelButton()) })
            QVERIFY(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())));
    }

    void modeDialogReturnIsInert()
    {
        ArimiSelectModeDlg dialog;
        // Both flags must be off. In a QDialog, Return presses the default button, and an
        // auto-default button takes that role when it has the focus.
        QVERIFY(!dialog.OkButton()->autoDefault() && !dialog.OkButton()->isDefault());
        QVERIFY(!dialog.CancelButton()->autoDefault() && !dialog.CancelButton()->isDefault());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Focus on OK is the case in which Return would most likely press it.
        dialog.OkButton()->setFocus();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        // Escape after them: when it is handled the Return keys were too.
        int answered = -1;
        connect(&dialog, &QDialog::finished, this, [&](int r) { answered = r; });
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTRY_COMPARE(answered, 0);
        QCOMPARE(dialog.GetSelectMode(), 1);
    }

    // ---- the mode question after sign-in

    void selectServiceMode_data()
    {
        QTest::addColumn<QString>("action"); // full, arimi, cancel
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("stored"); // -1 absent
        QTest::newRow("full service") << "full" << true << 0;
        QTest::newRow("notifications only") << "arimi" << true << 1;
        QTest::newRow("cancelled") << "cancel" << false << -1;
    }

    void selectServiceMode()
    {
        QFETCH(QString, action);
        QFETCH(bool, answer);
        QFETCH(int, stored);
        service_->route("POST", "/enterprise/log/notice", TestReply::empty(204));
        // Armed before the question is asked, because SelectServiceMode() does not return until
        // the dialog has been answered.
        onModeDialog([action](ArimiSelectModeDlg* dialog) {
            // The three actions share one path: "arimi" switches the mode and then falls through
            // to OK, "full" presses OK on the preset mode, and "cancel" presses Cancel without
            // switching.
            if (action == "arimi")
                dialog->ArimiServiceButton()->click();
            (action == "cancel" ? dialog->CancelButton() : dialog->OkButton())->click();
        });
        QCOMPARE(QBMessengerUtil::SelectServiceMode(client_.get(), nullptr), answer);
        // A cancelled question stores nothing, so it reads -1. That row also skips the repeated
        // call at the end, which would open the dialog again with no timer left to answer it.
        QCOMPARE(UserConfig::instance()->GetUseOnlyArimi(), stored);
        // The report may still be on its way when the question returns, hence the wait. It is
        // expected just for the choice of notifications only.
        if (stored == 1)
            QTRY_COMPARE(requestsTo(*service_, "/enterprise/log/notice"), 1);
        // Asked once: a stored answer asks nothing more.
        if (stored >= 0)
            QVERIFY(QBMessengerUtil::SelectServiceMode(client_.get(), nullptr));
    }

    void otherEditionsAskNothing()
    {
        config_->customType = 0;
        QVERIFY(QBMessengerUtil::SelectServiceMode(client_.get(), nullptr));
        QVERIFY(CheckConnectAddress({ { QStringLiteral("127.0.0.1"), 1 } }));
        QVERIFY(QBMessengerUtil::AdminPageUrl().isEmpty());
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        // Waits until the client has nothing pending. The check after it covers every path, so an
        // expiry request would fail it too.
        settle("/v3/config", 0);
        QVERIFY(service_->requests().isEmpty());
        QVERIFY(!notice());
    }

    // ---- the administration page

    void adminPage_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("page");
        const QString first = QStringLiteral("https://first.dev.example/admin");
        const QString second = QStringLiteral("https://second.dev.example/admin");
        QTest::newRow("configured server") << 4 << "qb.example" << 9443 << "https://qb.example:9443/admin";
        // adminPage() sets "dev-a" for the first page and "dev-" for the second. A matching prefix
        // replaces the whole address, so port 1 does not appear in it. "dev-b.qb.example" fails
        // the first pair and is caught by the second.
        QTest::newRow("first prefix, any port") << 4 << "dev-a.qb.example" << 1 << first;
        QTest::newRow("second prefix") << 4 << "dev-b.qb.example" << 9443 << second;
        // Both prefixes begin the host: the first pair is tried first.
        QTest::newRow("both prefixes") << 4 << "dev-ab.qb.example" << 9443 << first;
        QTest::newRow("prefix inside the host")
            << 4 << "qb.dev-a.example" << 9443 << "https://qb.dev-a.example:9443/admin";
        // The prefix is matched with its case, and the host goes into the address as it was
        // written.
        QTest::newRow("prefix case differs")
            << 4 << "DEV-A.qb.example" << 9443 << "https://DEV-A.qb.example:9443/admin";
        QTest::newRow("no host") << 4 << "" << 9443 << "";
        QTest::newRow("other edition, prefix") << 0 << "dev-a.qb.example" << 9443 << "";
    }

    void adminPage()
    {
        QFETCH(int, edition);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, page);
        GlobalConfig* global = globalConfig();
        const auto builtIn = QBMessengerUtil::AdminPageOverridesInUse();
        QBMessengerUtil::SetAdminPageOverrides(
            { { QStringLiteral("dev-a"), QStringLiteral("https://first.dev.example/admin") },
              { QStringLiteral("dev-"), QStringLiteral("https://second.dev.example/admin") } });
        config_->customType = edition;
        global->SetCHost(host);
        global->SetCPort(quint16(port));
        const QString got = QBMessengerUtil::AdminPageUrl();
        // The built-in pairs are put back before the comparison, because a failing QCOMPARE
        // returns at once and would leave the test's pairs in use for later tests.
        QBMessengerUtil::SetAdminPageOverrides(builtIn);
        QCOMPARE(got, page);
    }

    void adminPageIgnoresAnEmptyPrefix()
    {
        GlobalConfig* global = globalConfig();
        const auto builtIn = QBMessengerUtil::AdminPageOverridesInUse();
        // Every string begins with the empty string, so a plain prefix test would send each host
        // to this page.
        QBMessengerUtil::SetAdminPageOverrides(
            { { QString(), QStringLiteral("https://anywhere.example/admin") } });
        global->SetCHost(QStringLiteral("qb.example"));
        global->SetCPort(443);
        const QString got = QBMessengerUtil::AdminPageUrl();
        QBMessengerUtil::SetAdminPageOverrides(builtIn);
        // The port is written out even when it is 443, the default of https.
        QCOMPARE(got, QString("https://qb.example:443/admin"));
    }

    // ---- the expiry warning

    void expiry_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expires");
        QTest::addColumn<QString>("text"); // empty: no box
        const QString tail = "\nTo extend it, please ask your administrator.";
        // 12:00 to 13:00 on the same date is zero calendar days, which has a wording of its own in
        // place of a number.
        QTest::newRow("today") << kNow << kNow.addSecs(3600) << "Your account expires today." + tail;
        QTest::newRow("tomorrow") << kNow << kNow.addDays(1) << "Days until your account expires: 1." + tail;
        QTest::newRow("in 7 days") << kNow << kNow.addDays(7) << "Days until your account expires: 7." + tail;
        // Seven days is the last distance that warns. Eight days ahead and a date already past
        // both stay silent.
        QTest::newRow("in 8 days") << kNow << kNow.addDays(8) << QString();
        QTest::newRow("yesterday") << kNow << kNow.addDays(-1) << QString();
        const QDateTime lateEvening(QDate(2026, 12, 20), QTime(23, 50), Qt::UTC);
        // Just 40 minutes, but midnight lies between them: 20 to 21 December counts as 1 day.
        // Counting in full 24 hour periods would give 0 and the text for today.
        QTest::newRow("23:50 to 00:30")
            << lateEvening << lateEvening.addSecs(40 * 60) << "Days until your account expires: 1." + tail;
    }

    void expiry()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expires);
        QFETCH(QString, text);
        const QString path = "/v1/enterprise/user/expires";
        // The row's moment travels as the Date of the reply, while now_ stays at kNow.
        service_->route("GET", path,
                        dated(TestReply::json(QJsonObject { { "expires_time", double(expires.toMSecsSinceEpoch()) } }),
                              now));
        // Queued ahead, because the box opens in the reply's callback while settle() is waiting.
        // Rows that expect no box queue nothing.
        if (!text.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        settle(path, 1);
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        if (text.isEmpty()) {
            QVERIFY(boxes.isEmpty());
        } else {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first().text, text);
        }
        // Handled for this sign-in: no second request.
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        settle(path, 1);
    }

    void expiryOncePerSignInAndAgainAfter()
    {
        const QString path = "/v1/enterprise/user/expires";
        service_->route(
            "GET", path,
            dated(TestReply::json(QJsonObject { { "expires_time", double(kNow.addDays(3).toMSecsSinceEpoch()) } }),
                  kNow));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        settle(path, 1);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        // The new sign-in allows a second request and a second box. It does not clear the recorded
        // boxes, so their number goes on to 2.
        signIn();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        settle(path, 2);
        QCOMPARE(MsgBox::ShownBoxes().size(), 2);
    }

    void expiryFailureOrNoExpiryAsksAgain_data()
    {
        QTest::addColumn<TestReply>("reply");
        // An expiry of 0 means there is none, and it does not count as handled, so the next check
        // asks again. An expiry 8 days away shows no box either, but it does count as handled.
        QTest::newRow("no expiry") << dated(TestReply::json(QJsonObject { { "expires_time", 0 } }), kNow);
        QTest::newRow("server error") << TestReply::empty(500);
    }

    void expiryFailureOrNoExpiryAsksAgain()
    {
        QFETCH(TestReply, reply);
        const QString path = "/v1/enterprise/user/expires";
        service_->route("GET", path, reply);
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        settle(path, 1);
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        settle(path, 2);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void expiryNotWhileHidden()
    {
        owner_->hide();
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        settle("/v3/config", 0);
        QCOMPARE(requestsTo(*service_, "/v1/enterprise/user/expires"), 0);
    }

    void expiryChecksInFlightWarnOnce()
    {
        const QString path = "/v1/enterprise/user/expires";
        TestReply reply
            = dated(TestReply::json(QJsonObject { { "expires_time", double(kNow.addDays(2).toMSecsSinceEpoch()) } }),
                    kNow);
        // Holds the reply back long enough for the second check to start while the first is still
        // unanswered.
        reply.delayMs = 300;
        service_->route("GET", path, reply);
        MsgBox::AnswerNext(QMessageBox::Ok);
        // A second answer, so that a wrongly repeated box would be answered and counted instead of
        // waiting for a click.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        settle(path, 1);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
    }

    void expiryReplyOfEndedSignInDropped()
    {
        const QString path = "/v1/enterprise/user/expires";
        TestReply reply
            = dated(TestReply::json(QJsonObject { { "expires_time", double(kNow.addDays(2).toMSecsSinceEpoch()) } }),
                    kNow);
        reply.delayMs = 300;
        service_->route("GET", path, reply);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        // The request must have reached the service before the session ends, so that what gets
        // dropped is its reply, still held back by 300 ms. The answer queued above stays unused
        // then and serves the box of the new sign-in.
        QTRY_COMPARE(requestsTo(*service_, path), 1);
        signIn();
        settle(path, 1);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        // The new sign-in asks for itself.
        QBMessengerUtil::CheckExpiredAccount(client_.get(), owner_.get());
        settle(path, 2);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
    }

    // ---- the pop-up notice

    void noticeConditions_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<bool>("shown");
        // Both ends of the period belong to it: a notice from t to t + 100 and one from t - 100 to
        // t are both shown at t.
        const qint64 t = kNow.toSecsSinceEpoch();
        QTest::newRow("due") << noticeObject(5, 1) << true;
        QTest::newRow("not to show") << noticeObject(5, 1, false) << false;
        QTest::newRow("empty body") << noticeObject(5, 1, true, "") << false;
        QTest::newRow("before its dates") << noticeObject(5, 1, true, "x", t + 10, t + 100) << false;
        QTest::newRow("after its dates") << noticeObject(5, 1, true, "x", t - 100, t - 10) << false;
        QTest::newRow("on its first second") << noticeObject(5, 1, true, "x", t, t + 100) << true;
        QTest::newRow("on its last second") << noticeObject(5, 1, true, "x", t - 100, t) << true;
        QTest::newRow("update date 0") << noticeObject(0, 1) << false;
    }

    void noticeConditions()
    {
        QFETCH(QJsonObject, body);
        QFETCH(bool, shown);
        service_->route("GET", "/v3/config", dated(TestReply::json(body), kNow));
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        settle("/v3/config", 1);
        QCOMPARE(notice() != nullptr, shown);
        if (shown)
            QCOMPARE(service_->requests().first().query.queryItemValue("type"), QStringLiteral("notice"));
    }

    void noticeNotWhileSignedOutOrLocked()
    {
        service_->route("GET", "/v3/config", dated(TestReply::json(noticeObject(5, 1)), kNow));
        // The lock does not hold back the request, since settle() expects one. It is the notice in
        // the reply that must not open.
        SessionState::MainWindowValues().appLocked = true;
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        settle("/v3/config", 1);
        QVERIFY(!notice());
    }

    void noticeShownOncePerSignIn()
    {
        service_->route("GET", "/v3/config", dated(TestReply::json(noticeObject(5, 1)), kNow));
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        settle("/v3/config", 1);
        QVERIFY(notice());
        // While it is open nothing more is asked.
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        settle("/v3/config", 1);
        notice()->done(0);
        QTRY_VERIFY(!notice());
        // The next tick: the same notice was handled this sign-in.
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        // The request does go out again. The notice is held back when its reply is looked at, by
        // the mark from this sign-in.
        settle("/v3/config", 2);
        QVERIFY(!notice());
        // A new sign-in shows it again.
        signIn();
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        settle("/v3/config", 3);
        QVERIFY(notice());
    }

    void noticeSkipDates_data()
    {
        QTest::addColumn<int>("viewType");
        QTest::addColumn<QDateTime>("closedAt");
        QTest::addColumn<QDateTime>("skipUntil");
        const QDateTime late(QDate(2026, 12, 20), QTime(23, 59), Qt::UTC);
        // View type 1 skips until the next midnight, here one minute after closing, and not for 24
        // hours. View type 2 skips ten calendar years, to 20 December 2036 at 12:00.
        QTest::newRow("not today at 23:59") << 1 << late << QDateTime(QDate(2026, 12, 21), QTime(0, 0), Qt::UTC);
        QTest::newRow("never again") << 2 << kNow << kNow.addYears(10);
    }

    void noticeSkipDates()
    {
        QFETCH(int, viewType);
        QFETCH(QDateTime, closedAt);
        QFETCH(QDateTime, skipUntil);
        service_->route("GET", "/v3/config", dated(TestReply::json(noticeObject(5, viewType)), kNow));
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        settle("/v3/config", 1);
        QVERIFY(notice());
        // The clock moves between showing and closing, so the expected skip date follows from the
        // moment of closing. The box must be ticked before done() for the choice to be stored.
        now_ = closedAt;
        notice()->CheckBox()->setChecked(true);
        notice()->done(0);
        QTRY_VERIFY(!notice());
        UserConfig* settings = UserConfig::instance();
        QCOMPARE(settings->GetPopupNoticeSkipDate(), skipUntil.toSecsSinceEpoch());
        QCOMPARE(settings->GetPopupNoticeUpdateDate(), qint64(5));

        // Not before the skip date, even after a new sign-in...
        signIn();
        // The skip date itself still belongs to the skip, and the notice returns one second later.
        // The replies keep the Date of kNow, so the notice's own period still holds though now_
        // may be ten years on.
        now_ = skipUntil;
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        settle("/v3/config", 2);
        QVERIFY(!notice());
        // ...but after it.
        now_ = skipUntil.addSecs(1);
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        settle("/v3/config", 3);
        QVERIFY(notice());
    }

    void newNoticeClearsTheSkip()
    {
        UserConfig* settings = UserConfig::instance();
        // Stored as if the user had refused notice 5 for ten years, so the first reply, which
        // carries the same update date, opens nothing.
        settings->SetPopupNoticeUpdateDate(5);
        settings->SetPopupNoticeSkipDate(kNow.addYears(10).toSecsSinceEpoch());
        service_->route("GET", "/v3/config", dated(TestReply::json(noticeObject(5, 2)), kNow));
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        settle("/v3/config", 1);
        QVERIFY(!notice());
        // Replaces the scripted reply. Update date 6 differs from the stored 5, which ends the
        // skip although its date is still ten years away. No new sign-in is needed, as the first
        // notice was not shown.
        service_->route("GET", "/v3/config", dated(TestReply::json(noticeObject(6, 2)), kNow));
        QBMessengerUtil::RequestPopupNotice(client_.get(), owner_.get());
        settle("/v3/config", 2);
        QVERIFY(notice());
        QCOMPARE(settings->GetPopupNoticeUpdateDate(), qint64(6));
        QCOMPARE(GetEdgeConfig().popup_notice.update_date, qint64(6));
    }
};

// The moc file included after this is needed because the Q_OBJECT class is defined in a source
// file and not in a header.
ZENTRO_TEST_MAIN(TestQbSignIn)
#include "tst_qbsignin.moc"
