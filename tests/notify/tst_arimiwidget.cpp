// The notification centre in a session against the demo service: its pages
// (first, older, newer: no overlaps, a newest-first page kept whole), a late
// reply after a filter change, the filters' queries, search (one character
// refused, the query sent as typed), a new notice while the panel is
// active, silenced, hidden, searching or the program locked, marks and
// deletes only once the service agreed, the badge after a delete that no
// event follows, the sign-on of password links with and without a token,
// refused schemes, logout's new panel, and the notification-centre toast:
// its count, its locked form and its click by display type.

#include "../login/LoginFixture.h"
#include "TestMain.h"
#include "api/ResponseEventThread.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/ShellHelpers.h"
#include "customer/QBMessengerUtil.h"
#include "demo/DemoNoteRoutes.h"
#include "demo/DemoNoteStore.h"
#include "demo/DemoSeed.h"
#include "main/MainHeaderLink.h"
#include "notify/ArimiListItem.h"
#include "notify/ArimiListWidget.h"
#include "notify/ArimiNotifyDlg.h"
#include "notify/ArimiWidget.h"
#include "notify/NotificationCenter.h"
#include "platform/Shell.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QUrlQuery>
#include <QtTest>

using namespace login_test;

namespace {

// Owner of the notices that the helpers add and the user the store is asked about, so it has to be
// the account that signInToDemoSession signs in; with another id a new notice would not reach the
// panel under test.
const qint64 kMe = 1001;

// Catches what would go to the desktop shell for as long as the object lives. The recorder lambda
// holds this, so the object must stay where it was built, and the destructor takes the recorder
// out before the memory goes. It leaves no recorder behind rather than an earlier one, so two of
// these must not overlap.
struct ShellLog
{
    // In the order of opening and with repeats kept, so comparing the whole list also shows a link
    // that was opened twice.
    QStringList urls;
    ShellLog()
    {
        platform::SetShellRecorder([this](const platform::ShellRequest& r) {
            if (r.action == platform::ShellRequest::OpenUrl)
                urls << r.target;
            return true;
        });
    }
    ~ShellLog() { platform::SetShellRecorder({}); }
};

// Counts the lock screen calls. HeaderLink::Install is given the address of a local object, so a
// test has to install the program's own link again before this one leaves its scope.
class LockRecorder : public HeaderLink
{
public:
    int lockScreens = 0;
    void ShowLockScreen() override { ++lockScreens; }
};

// Reads the rows from top to bottom, so one comparison with range() finds a wrong order, a gap and
// a duplicate alike.
QVector<qint64> ids(const ArimiListWidget* list)
{
    QVector<qint64> out;
    for (int row = 0; row < list->count(); ++row)
        out << list->ItemAt(row)->NoticeId();
    return out;
}

// Counts down with both ends included: range(48, 29) holds 20 ids, the size of one page. It is
// empty when from is below downTo.
QVector<qint64> range(qint64 from, qint64 downTo)
{
    QVector<qint64> out;
    for (qint64 id = from; id >= downTo; --id)
        out << id;
    return out;
}

// Gives an empty array while the log cannot be opened, so a test that polls for a line goes on
// waiting instead of stopping there.
QByteArray readLog()
{
    QFile f(TraceLogFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Finds the first notification-centre toast and passes over live toasts of other kinds; null when
// there is none. The pointer is borrowed: a test that lets the event loop run has to hold it in a
// QPointer, because a toast can close and delete itself meanwhile.
ArimiNotifyDlg* liveToast()
{
    for (NotifyDlg* toast : NotificationCenter::instance()->LiveToasts()) {
        if (auto* t = qobject_cast<ArimiNotifyDlg*>(toast))
            return t;
    }
    return nullptr;
}

} // namespace

// The helpers fetch the panel, its list and the store anew at each call instead of keeping
// pointers, because a logout deletes the panel. Cases work on two sides: the panel, which learns
// of changes by replies and events, and the store, which a case can change behind the panel's
// back.
class TestArimiWidget : public QObject
{
    Q_OBJECT
    Fixture f_;
    // This can create the panel: after a logout has deleted it, the next call yields a new one.
    // Code that must know whether one is there has to ask ArimiWidget::existing() instead.
    ArimiWidget* panel() { return ArimiWidget::instance(); }
    ArimiListWidget* list() { return panel()->ListWidget(); }
    DemoNoteStore& store() { return f_.demo->findChild<DemoNoteRoutes*>()->store(); }

    QList<TestRequest> requests(const QByteArray& method, const QString& pattern)
    {
        return f_.service->requests(method, pattern);
    }
    // The page requests in order of arrival. In 20/1/29 the count is 20, way 1 asks for older
    // notices and 29 is the pivot, the oldest id the list holds; the first page is 20/0/0.
    QList<TestRequest> pages() { return requests("GET", "/v3/system/notices/{count}/{way}/{pivot}"); }

    // Showing the panel is what makes it ask for its first page, so settle() has to follow the
    // show. Afterwards the list holds 20 rows, the state from which the cases count.
    void showLoaded()
    {
        panel()->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel()));
        QVERIFY(f_.settle());
        QCOMPARE(list()->count(), 20);
    }

    // Category 3 is named Security and any other id Service, which matters because the toast's
    // headline is built from the name. No notice id is set here: addNotice hands it out and
    // returns it.
    DemoNotice colleagueNotice(qint64 category, int displayType = 0)
    {
        DemoNotice n;
        n.user = kMe;
        n.category = category;
        n.categoryName = category == 3 ? QStringLiteral("Security") : QStringLiteral("Service");
        n.title = QStringLiteral("A fresh notice");
        n.content = QStringLiteral("Secret content of the notice");
        n.sender = 1002;
        n.senderName = QStringLiteral("Mina Park");
        n.displayType = displayType;
        return n;
    }

    // The seed's notices and more, loaded without an event.
    void reseedWithNewer(int extra)
    {
        // The seed's newest notice is 48, so the added ones run from 49: with extra at 25 they are
        // 49 to 73. The panel hears nothing of them and has to ask.
        QJsonObject root = QJsonDocument::fromJson(DemoSeed::builtIn()).object();
        QJsonObject part = root.value("notes_votes_notices").toObject();
        QJsonArray notices = part.value("notices").toArray();
        for (int i = 1; i <= extra; ++i)
            notices.append(QJsonObject { { "notice", 48 + i },
                                         { "user", kMe },
                                         { "category", 1 },
                                         { "categoryname", "Service" },
                                         { "title", QStringLiteral("Newer %1").arg(i) },
                                         { "minutes_ago", 5 } });
        // The JSON values are copies, so the longer array must go back into its part and the part
        // into the root; without both steps loadSeed would get the unchanged seed.
        part.insert("notices", notices);
        root.insert("notes_votes_notices", part);
        QString error;
        QVERIFY2(f_.demo->findChild<DemoNoteRoutes*>()->loadSeed(root, &error), qPrintable(error));
    }

private slots:
    // Runs once for all cases. Both configuration objects are children of the test object and go
    // with it. The trace level matters to the cases that read the log, such as newNotice, which
    // waits for a line in it.
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(3);
        ResponseEventThread::SetPauses(50, 50);
    }

    void init()
    {
        f_.startSignedOut();
        f_.signInToDemoSession();
        // Settings can outlast a session. The silenced row of newNotice leaves category 3 in this
        // set, and without the reset a later case would wait for a toast that never comes.
        UserConfig::instance()->SetArimiInactiveCategoryAlarm({});
        UserConfig::instance()->SetArimiAutoHideAlarm(false);
        NotificationCenter::ClearShownToasts();
        MsgBox::ClearShownBoxes();
        QVERIFY(f_.settle());
        // This comes last, after settle(), so the requests of the sign-in are gone and
        // pages().first() is the first page the panel itself asked for.
        f_.service->clearRequests();
    }

    // A failed check leaves its test at once, before any reset further down in it, so the edition
    // is put back here as well. The wait keeps the next init() from starting while the old session
    // is still signing out.
    void cleanup()
    {
        AppConfig::instance()->customType = 0;
        f_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
    }

    // ---- pages

    void firstAndOlderPages()
    {
        showLoaded();
        QCOMPARE(ids(list()), range(48, 29));
        QCOMPARE(pages().first().rawPath, QByteArray("/v3/system/notices/20/0/0"));
        QVERIFY(pages().first().rawQuery.isEmpty());
        panel()->OnLoadPastNotices();
        QVERIFY(f_.settle());
        QCOMPARE(pages().last().rawPath, QByteArray("/v3/system/notices/20/1/29"));
        // Two calls in a row, with no reply handled in between. If both asked from pivot 9 and
        // both answers were added, 8 to 1 would stand in the list twice.
        panel()->OnLoadPastNotices();
        panel()->OnLoadPastNotices();
        QVERIFY(f_.settle());
        // 48 to 29, then 28 to 9, then the last 8: three pages make up all 48 notices without an
        // overlap.
        QCOMPARE(ids(list()), range(48, 1));
        // The category summary follows every page.
        QVERIFY(!requests("GET", "/v3/system/notice/news/").isEmpty());
        QCOMPARE(panel()->Categories().size(), 3);
        QVERIFY(panel()->UnreadTotal() > 0);
    }

    // The service answers a newer page newest first and only a page's
    // worth: every one of them comes in, in order, and the rest after.
    void newerPagesComeWhole()
    {
        showLoaded();
        // 25 newer notices do not fit one page of 20, so a single answer leaves a gap between its
        // oldest id and 48. Closing it takes a second newer request, which with the first page
        // makes at least three.
        reseedWithNewer(25);
        panel()->RequestNewerNotices();
        QVERIFY(f_.settle());
        QCOMPARE(ids(list()), range(73, 29));
        QVERIFY(pages().size() >= 3);
    }

    void newerPageAfterTheListWasEmptiedInsertsNothing()
    {
        showLoaded();
        reseedWithNewer(2);
        panel()->RequestNewerNotices();
        // The request is out but its reply cannot be handled before settle() runs the event loop,
        // so the list is empty when the two newer notices arrive.
        list()->clear();
        QVERIFY(f_.settle());
        QCOMPARE(list()->count(), 0);
    }

    // A reply to what was asked before a filter changed is not shown.
    void lateReplyAfterAFilterChange()
    {
        showLoaded();
        // Asks for the unfiltered page and changes the filter before the event loop runs, so the
        // first reply comes in under a filter it was not asked for. A read row in the list
        // afterwards could only stem from that reply.
        panel()->ReloadNotices();
        panel()->OnFilterUnreadNotice();
        QVERIFY(f_.settle());
        QVERIFY(list()->count() > 0);
        for (int row = 0; row < list()->count(); ++row)
            QVERIFY2(!list()->ItemAt(row)->IsRead(),
                     qPrintable(QString::number(list()->ItemAt(row)->NoticeId())));
        QCOMPARE(pages().last().query.queryItemValue("type"), QString("0"));
    }

    void lateReplyAfterACategoryChange()
    {
        showLoaded();
        QAction* security = panel()->Categories().value(3).menuAction;
        QVERIFY(security);
        // The text carries the category's count, for example "Security (4)". The pattern accepts
        // any number, so only the form is fixed here.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^Security \\(\\d+\\)$")).match(security->text()).hasMatch(),
            qPrintable(security->text()));
        panel()->ReloadNotices();
        security->trigger();
        QVERIFY(f_.settle());
        QCOMPARE(panel()->Category(), quint64(3));
        // 15 is less than a page, so this is the whole category and not a first part of it.
        QCOMPARE(list()->count(), 15);
        for (int row = 0; row < list()->count(); ++row)
            QCOMPARE(list()->ItemAt(row)->Notice().category, qint64(3));
        QCOMPARE(pages().last().query.queryItemValue("category"), QString("3"));
        // Back to category 0, which stands for no category filter; the list then has to equal the
        // first page again, not the category's rows with others added.
        panel()->AllAction()->trigger();
        QVERIFY(f_.settle());
        QCOMPARE(panel()->Category(), quint64(0));
        QCOMPARE(ids(list()), range(48, 29));
    }

    void filterQueries()
    {
        showLoaded();
        panel()->ViewReadAction()->trigger();
        QVERIFY(f_.settle());
        QCOMPARE(pages().last().query.queryItemValue("type"), QString("1"));
        for (int row = 0; row < list()->count(); ++row)
            QVERIFY(list()->ItemAt(row)->IsRead());
        panel()->ActionOnlyAction()->trigger();
        QVERIFY(f_.settle());
        QCOMPARE(pages().last().query.queryItemValue("displaytype"), QString("1"));
        // View all lifts only the read filter. The action filter set before it stays on, which is
        // why type is gone from the query while every row must still be an action notice.
        panel()->ViewAllAction()->trigger();
        QVERIFY(f_.settle());
        QVERIFY(!pages().last().query.hasQueryItem("type"));
        for (int row = 0; row < list()->count(); ++row)
            QVERIFY(list()->ItemAt(row)->IsActionNotice());
    }

    // ---- search

    void searchRefusesOneCharacter()
    {
        showLoaded();
        // The answer has to be queued before the key press, because the box opens and closes
        // within keyClick.
        MsgBox::AnswerNext(QMessageBox::Ok);
        // Four characters typed, but one after trimming: the length that counts is that of the
        // trimmed text.
        panel()->SearchEdit()->setText(QStringLiteral("  q "));
        QTest::keyClick(panel()->SearchEdit(), Qt::Key_Return);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 ArimiWidget::tr("One character searches are not supported."));
        // Lets any request reach the service first; checked at once, an empty request list would
        // prove nothing.
        QVERIFY(f_.settle());
        QVERIFY(requests("GET", "/v3/system/notice/search/{count}/{pivot}").isEmpty());
        QCOMPARE(panel()->ListMode(), 0);
        QCOMPARE(list()->count(), 20);
    }

    void searchSendsTheQueryAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("hits");
        QTest::newRow("words") << " quarterly report " << 3;
        // Each of these characters has a meaning in a URL. Left unescaped, & would end the value
        // after "R" and # would cut off the rest of the query. The seed has no match, so the
        // search yields 0 rows and the test rests on the query sent.
        QTest::newRow("delimiters") << "R&D #1+2=3?" << 0;
    }

    void searchSendsTheQueryAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, hits);
        showLoaded();
        panel()->SearchEdit()->setText(typed);
        QTest::keyClick(panel()->SearchEdit(), Qt::Key_Return);
        QVERIFY(f_.settle());
        const QList<TestRequest> searches = requests("GET", "/v3/system/notice/search/{count}/{pivot}");
        QCOMPARE(searches.size(), 1);
        // Fully decoded, so %26 reads as & again and the value can be compared with the typed
        // text. Only the outer spaces may be missing.
        QCOMPARE(searches.first().query.queryItemValue("query", QUrl::FullyDecoded), typed.trimmed());
        QCOMPARE(panel()->ListMode(), 1);
        QCOMPARE(list()->count(), hits);
        QCOMPARE(list()->SearchKeyword(), typed.trimmed());
        // Emptied, the box goes back to browsing.
        panel()->SearchEdit()->clear();
        QVERIFY(f_.settle());
        QCOMPARE(panel()->ListMode(), 0);
        QCOMPARE(list()->count(), 20);
        QCOMPARE(list()->SearchKeyword(), QString());
    }

    // ---- a new notice

    void newNotice_data()
    {
        // The state picks the preparation in newNotice; toast tells whether one must be live
        // afterwards, and listed whether the notice must head the list. While searching, the list
        // shows search results, so the notice brings a toast but no row.
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("toast");
        QTest::addColumn<bool>("listed");
        QTest::newRow("hidden") << "hidden" << true << true;
        QTest::newRow("active") << "active" << false << true;
        QTest::newRow("silenced") << "silenced" << false << true;
        QTest::newRow("searching") << "searching" << true << false;
        QTest::newRow("locked") << "locked" << true << true;
    }

    void newNotice()
    {
        QFETCH(QString, state);
        QFETCH(bool, toast);
        QFETCH(bool, listed);
        // In the hidden case the panel has never been shown and its list has not been loaded. The
        // others load first, and all but the active one hide the panel again.
        if (state != "hidden") {
            showLoaded();
            if (state == "active") {
                panel()->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(panel()));
            } else {
                panel()->hide();
            }
        }
        if (state == "silenced")
            UserConfig::instance()->SetArimiInactiveCategoryAlarm({ 3 });
        if (state == "searching") {
            panel()->SearchEdit()->setText(QStringLiteral("report"));
            QTest::keyClick(panel()->SearchEdit(), Qt::Key_Return);
            QVERIFY(f_.settle());
        }
        if (state == "locked")
            MainWindow::instance()->OnStartAppLock();
        // Taken before the notice is added, since its event may change the list at any turn of the
        // event loop from then on.
        const QVector<qint64> before = ids(list());
        const qint64 id = store().addNotice(colleagueNotice(3));
        // The event comes in by its own thread, so the test waits for the trace line with exactly
        // this id; only then does settle() cover the requests that the event set off.
        QTRY_VERIFY(readLog().contains(QByteArray("ArimiWidget::OnEventNewNotice : [notice:")
                                       + QByteArray::number(id) + "]"));
        QVERIFY(f_.settle());
        ArimiNotifyDlg* shown = liveToast();
        // This check also guards the lines below: when a toast is expected but missing, the test
        // ends here, before shown is used.
        QCOMPARE(bool(shown), toast);
        if (state == "locked") {
            QCOMPARE(shown->Headline(), ArimiNotifyDlg::tr("There is new notification."));
            QCOMPARE(shown->SenderLine(), QString());
            // Nothing of the notices over the lock screen.
            QVERIFY(!panel()->isVisible());
        } else if (toast) {
            QCOMPARE(shown->Headline(), QString("Security: a new notification has arrived."));
        }
        // A notice brings up a panel that was never shown, but minimized, so it does not cover
        // what the user is doing.
        if (state == "hidden") {
            QVERIFY(panel()->isVisible());
            QVERIFY(panel()->isMinimized());
        }
        if (listed)
            QCOMPARE(list()->FirstNoticeId(), id);
        else
            QCOMPARE(ids(list()), before);
    }

    // ---- marks and deletes

    void marksAndDeletesOnlyOnSuccess()
    {
        showLoaded();
        // A row the service has never heard of. Both the mark and the delete are refused, so the
        // row has to stay, and stay unread; a panel that changed the list before the answer would
        // fail here.
        system_notice_info ghost;
        ghost.notice = 9999;
        ghost.type = 0;
        ghost.title = QStringLiteral("Not on the service");
        list()->PrependNotice(ghost);
        panel()->ReadNotice(9999);
        panel()->DeleteNotice(9999);
        QVERIFY(f_.settle());
        QCOMPARE(list()->FirstNoticeId(), qint64(9999));
        QVERIFY(!list()->ItemAt(0)->IsRead());

        ArimiListItem* unread = nullptr;
        // Starts below row 0, because the ghost there is unread too and would be picked first.
        for (int row = 1; row < list()->count() && !unread; ++row) {
            if (!list()->ItemAt(row)->IsRead())
                unread = list()->ItemAt(row);
        }
        QVERIFY(unread);
        // The id is copied because the row, and with it the unread pointer, is gone after the
        // delete further down.
        const qint64 id = unread->NoticeId();
        panel()->ReadNotice(quint64(id));
        QVERIFY(f_.settle());
        QVERIFY(list()->FindNotice(id)->IsRead());
        // Asks the service's side as well: the row alone could look read although the mark was
        // never stored.
        DemoNotice kept;
        QVERIFY(store().notice(id, kMe, &kept));
        QCOMPARE(kept.readType, 2);
        panel()->UnreadNotice(quint64(id));
        QVERIFY(f_.settle());
        QVERIFY(!list()->FindNotice(id)->IsRead());
        panel()->DeleteNotice(quint64(id));
        QVERIFY(f_.settle());
        QVERIFY(!list()->FindNotice(id));
        QVERIFY(!store().notice(id, kMe, &kept));

        const QList<TestRequest> removals = requests("DELETE", "/v3/system/notice/{notice}");
        QVERIFY(!removals.isEmpty());
        QVERIFY(!removals.last().query.hasQueryItem("category"));
        // Category 0 means all of them and is left out of the query, while 2 goes out as type and
        // removes the read notices. What remains in the list must therefore be unread.
        panel()->DeleteNotices(0, 2);
        QVERIFY(f_.settle());
        const TestRequest bulk = requests("DELETE", "/v3/system/notice").last();
        QCOMPARE(bulk.query.queryItemValue("type"), QString("2"));
        QVERIFY(!bulk.query.hasQueryItem("category"));
        for (int row = 0; row < list()->count(); ++row)
            QVERIFY(!list()->ItemAt(row)->IsRead());
    }

    // The badge after a delete follows the service's answer alone: here the
    // notice leaves the service without its removal event.
    void aDeleteRefreshesTheBadgeWithoutTheEvent()
    {
        showLoaded();
        ArimiListItem* unread = nullptr;
        for (int row = 0; row < list()->count() && !unread; ++row) {
            if (!list()->ItemAt(row)->IsRead())
                unread = list()->ItemAt(row);
        }
        QVERIFY(unread);
        const qint64 id = unread->NoticeId();
        const int before = panel()->UnreadTotal();
        QVERIFY(before > 0);
        QJsonObject root = QJsonDocument::fromJson(DemoSeed::builtIn()).object();
        QJsonObject part = root.value("notes_votes_notices").toObject();
        QJsonArray notices;
        for (const QJsonValue& notice : part.value("notices").toArray()) {
            // JSON numbers are doubles, so the id is converted back before it is compared.
            if (qint64(notice.toObject().value("notice").toDouble()) != id)
                notices.append(notice);
        }
        // Makes sure the notice really was dropped; otherwise the store would still count it and
        // the badge would prove nothing.
        QVERIFY(notices.size() < part.value("notices").toArray().size());
        part.insert("notices", notices);
        root.insert("notes_votes_notices", part);
        QString error;
        QVERIFY2(f_.demo->findChild<DemoNoteRoutes*>()->loadSeed(root, &error), qPrintable(error));
        // The store no longer knows the notice and could not confirm its delete, so fixed 204
        // replies stand in for it. Both forms are covered, DELETE itself and POST under the
        // /delete prefix, whichever the client sends.
        for (const char* path : { "/v3/system/notice/{notice}", "/delete/v3/system/notice/{notice}" })
            f_.service->route(QByteArray(path).startsWith("/delete") ? "POST" : "DELETE", QLatin1String(path),
                              TestReply::empty(204));
        panel()->DeleteNotice(quint64(id));
        QVERIFY(f_.settle());
        QVERIFY(!list()->FindNotice(id));
        // The service counts one unread notice less since the reload of the seed, and the panel
        // can learn of it only by asking again after the delete.
        QCOMPARE(panel()->UnreadTotal(), before - 1);
    }

    // ---- links

    void signOnWithAndWithoutToken()
    {
        const QString link = QStringLiteral("https://zentro.example/password/reset?account=alex&step=1");
        {
            // The inner block takes this recorder out before the second half, which watches the
            // edition's launcher instead.
            ShellLog shell;
            panel()->OpenSsoLink(link);
            QVERIFY(f_.settle());
            QCOMPARE(shell.urls, QStringList { link });
            QVERIFY(requests("GET", "/v3/auth/sso_token").isEmpty());
        }
        AppConfig::instance()->customType = 4;
        GlobalConfig::instance()->SetCHost(QStringLiteral("qb.example"));
        GlobalConfig::instance()->SetCPort(8443);
        // The edition's own launcher takes its addresses.
        static QStringList launched;
        // The launcher lambda captures nothing, so its list has to be static, and a static list
        // keeps its entries between runs unless it is cleared.
        launched.clear();
        SetEditionUrlLauncher([](const QString& address) { launched << address; });
        panel()->OpenSsoLink(link);
        QVERIFY(f_.settle());
        // Launcher and edition are put back before the checks, because a failed check returns at
        // once and would leave the recording lambda in place for later cases.
        SetEditionUrlLauncher(&QBMessengerUtil::OpenUrlInIeMode);
        AppConfig::instance()->customType = 0;
        QCOMPARE(requests("GET", "/v3/auth/sso_token").size(), 1);
        QCOMPARE(launched.size(), 1);
        const QUrl opened(launched.first());
        QCOMPARE(opened.host(), QString("qb.example"));
        QCOMPARE(opened.port(), 8443);
        QVERIFY(opened.path().startsWith("/admin/sso/demo-sso-"));
        // The link has its own ? and &. It has to come back whole: if it were not escaped, step=1
        // would become a parameter of the outer address.
        QCOMPARE(QUrlQuery(opened).queryItemValue("redirect_to", QUrl::FullyDecoded), link);
        const QString token = opened.path().mid(QStringLiteral("/admin/sso/").size());
        // The token is what follows the prefix in the path. It must not turn up in the trace log.
        QVERIFY(!readLog().contains(token.toUtf8()));
    }

    void listLinksBySchemeAndKind()
    {
        showLoaded();
        // Notices 21 and below 29 in general are not on the first page of 48 to 29, so a second
        // page is needed before their rows can be clicked.
        panel()->OnLoadPastNotices();
        QVERIFY(f_.settle());
        ShellLog shell;
        const auto open = [this](qint64 id) {
            ArimiListItem* row = list()->FindNotice(id);
            QVERIFY(row);
            // The click position is in viewport coordinates, so a row that is scrolled out of view
            // could not be hit.
            list()->scrollToItem(row);
            const QPoint middle = list()->visualItemRect(row).center();
            // A single and a double click in a row; the expected list below still has one entry
            // for each link.
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
        };
        open(35); // an approval with its link
        open(21); // "Suspicious link reported": a script, refused
        open(33); // "Password reset requested": plainly, outside the QB edition
        QVERIFY(f_.settle());
        // The order is that of the clicks, and nothing stands for 21. The extra parentheses are
        // needed because the macro would take the comma inside the braces as one between its
        // arguments.
        QCOMPARE(shell.urls,
                 (QStringList { "https://zentro.example/approvals/35",
                                "https://zentro.example/password/reset?account=alex.morgan&step=1" }));
        QVERIFY(requests("GET", "/v3/auth/sso_token").isEmpty());
    }

    // ---- logout

    void logoutDeletesThePanel()
    {
        showLoaded();
        // Gives the old panel a filter, so that the -1 below proves the new panel starts afresh.
        panel()->OnFilterReadNotice();
        QPointer<ArimiWidget> old = panel();
        Fixture::signOut();
        // deleteLater only posts an event. Delivering it here makes the panel's end certain before
        // the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        // Has to come before the next panel() call, which creates a new panel.
        QVERIFY(!ArimiWidget::existing());
        QCOMPARE(panel()->ReadFilter(), -1);
        QCOMPARE(panel()->Category(), quint64(0));
        QCOMPARE(panel()->ListMode(), 0);
        QVERIFY(panel()->Categories().isEmpty());
    }

    // ---- the toast

    void toastCountsItsEntries()
    {
        system_notice_info first;
        first.notice = 46;
        first.categoryname = QStringLiteral("Service");
        first.sender = 1002;
        first.sendername = QStringLiteral("Mina Park");
        first.created = 1766080800;
        NotificationCenter::instance()->showArimiNotify(first);
        // Guarded: it is kept across turns of the event loop.
        QPointer<ArimiNotifyDlg> toast = liveToast();
        QVERIFY(toast);
        QCOMPARE(toast->Count(), 1);
        QVERIFY(toast->CloseButton()->isVisible());
        // Once slid in, its close button stands in its top-right corner.
        QTRY_VERIFY(!toast || toast->width() == 380);
        // The wait above also ends when the toast has gone, so it never reads a null pointer; this
        // line then tells the two endings apart.
        QVERIFY(toast);
        QVERIFY(toast->rect().contains(toast->CloseButton()->geometry()));
        QVERIFY(toast->CloseButton()->geometry().right() > 340);
        QCOMPARE(toast->Headline(), QString("Service: a new notification has arrived."));
        QVERIFY(toast->SenderLine().startsWith("Sender: Mina Park ("));
        QVERIFY(toast->DateLine().startsWith("Sent: "));
        system_notice_info second = first;
        second.notice = 47;
        second.created = 1766167200;
        NotificationCenter::instance()->showArimiNotify(second);
        // The second notice joins the live toast. With two entries the headline names no category
        // and the sender line is empty, as neither would hold for both, while Notice() gives the
        // latest, 47.
        QCOMPARE(liveToast(), toast.data());
        QCOMPARE(toast->Count(), 2);
        QCOMPARE(toast->Headline(), QString("A new notification has arrived."));
        QCOMPARE(toast->SenderLine(), QString());
        QCOMPARE(toast->Notice().notice, qint64(47));
        QVERIFY(!toast->AutoClose());
        // Closed, the next entry starts a new toast from 1.
        QPointer<ArimiNotifyDlg> gone = toast;
        toast->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        NotificationCenter::instance()->showArimiNotify(first);
        QCOMPARE(liveToast()->Count(), 1);
    }

    // The link is set in every row, so the rows show what keeps it from opening: a display type
    // other than 1, more than one entry, or the lock. reads is the number of marks sent to the
    // service, and only a toast for a single notice, clicked while unlocked, sends one.
    void toastClick_data()
    {
        QTest::addColumn<int>("displaytype");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<int>("reads");
        QTest::newRow("action notice")
            << 1 << 1 << false << QStringList { "https://zentro.example/approvals/35" } << 1;
        QTest::newRow("display type 2") << 2 << 1 << false << QStringList() << 1;
        QTest::newRow("plain notice") << 0 << 1 << false << QStringList() << 1;
        QTest::newRow("two entries") << 1 << 2 << false << QStringList() << 0;
        QTest::newRow("locked") << 1 << 1 << true << QStringList() << 0;
    }

    void toastClick()
    {
        QFETCH(int, displaytype);
        QFETCH(int, entries);
        QFETCH(bool, locked);
        QFETCH(QStringList, opened);
        QFETCH(int, reads);
        system_notice_info n;
        n.notice = 35;
        n.categoryname = QStringLiteral("Approvals");
        n.displaytype = displaytype;
        n.url = { { QStringLiteral("Open"), QStringLiteral("https://zentro.example/approvals/35") } };
        // The same notice twice still makes two entries, as the count goes by calls and not by
        // ids.
        for (int i = 0; i < entries; ++i)
            NotificationCenter::instance()->showArimiNotify(n);
        if (locked)
            MainWindow::instance()->OnStartAppLock();
        QPointer<ArimiNotifyDlg> toast = liveToast();
        QVERIFY(toast);
        ShellLog shell;
        LockRecorder recorder;
        if (locked)
            HeaderLink::Install(&recorder, {});
        // Two presses (a double click): the link opens once.
        QTest::mouseClick(toast, Qt::LeftButton);
        // The first click may already have closed and deleted the toast; the QPointer is then null
        // and the second press is left out.
        if (toast)
            QTest::mouseDClick(toast, Qt::LeftButton);
        // Before settle() and the checks, as a failed check would leave the test with the link
        // still pointing to the local recorder.
        if (locked)
            MainHeaderLink::InstallForProgram();
        QVERIFY(f_.settle());
        QCOMPARE(shell.urls, opened);
        QCOMPARE(requests("PUT", "/v3/system/notice/{notice}/{state}").size(), reads);
        QCOMPARE(recorder.lockScreens, locked ? 1 : 0);
        QCOMPARE(panel()->isVisible(), !locked);
        // The panel, once active, closes the toast.
        if (!locked)
            QTRY_VERIFY(!toast);
    }
};

// The test class is declared in a .cpp file, so the generated .moc file has to be included after
// it; without that line its signal and slot tables would be missing at link time.
ZENTRO_TEST_MAIN(TestArimiWidget)
#include "tst_arimiwidget.moc"
